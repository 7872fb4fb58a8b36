#include "tests/e2e/drive_steps.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/save_file.h"
#include "app/screen_layout.h"
#include "app/showcase_screen.h"
#include "app/title_menu.h"
#include "engine/compressed_file.h"
#include "engine/input_state.h"
#include "engine/lzss_codec.h"
#include "engine/option_pages.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/e2e/match_play.h"
#include "tests/e2e/pixel_checks.h"

namespace zeq::e2e {

using platform::MouseButton;

namespace {

// The character's first picture played full screen from its start, its messages clicked on as a
// player reads them, until it ends on the click-to-continue pointer; one frame of it saved on the
// way.
void WatchThePicture(Drive& d, int32_t character, const std::function<bool()>& playing,
                     const std::string& screen) {
  ASSERT_TRUE(d.StepUntil(playing, 400, true)) << "the picture never began";
  CharacterRegistry& registry = *GetCharacterRegistry();
  for (int step = 0; step < 20000; ++step) {
    ASSERT_TRUE(playing()) << "the picture ended before its click-to-continue";
    // Read only while it plays: it is loaded then.
    if (registry.IsPictureFinished(1, character) != 0) {
      // Late, so the cursor read is the one the update asks for: the drawing of the picture
      // puts the normal pointer back.
      d.Step(false);
      EXPECT_EQ(GetInputState()->cursorKind, kCursorClickToContinue);
      return;
    }
    if (step == 40) {
      d.Step();
      d.SaveScreen(screen);
    } else if (step % 8 == 7) {
      d.Click(400, 300);
    } else {
      d.Step(false);
    }
  }
  FAIL() << "the picture never ended";
}

// The colours of a caption row's drawn text, told from the dark bar behind it.
struct CaptionPixels {
  int yellow = 0;
  int white = 0;
};
CaptionPixels CountCaptionPixels(const platform::Image& frame, int row) {
  CaptionPixels count;
  const RectF r = ListRow(row);
  for (int y = static_cast<int>(r.top) + 1; y < static_cast<int>(r.bottom) && y < frame.height; ++y) {
    for (int x = static_cast<int>(r.left) + 1; x < static_cast<int>(r.right) && x < frame.width; ++x) {
      const uint32_t p = frame.At(x, y);
      const uint32_t red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
      if (red > 180 && green > 180 && blue < 90) ++count.yellow;
      if (red > 170 && green > 170 && blue > 170) ++count.white;
    }
  }
  return count;
}

const OptionRow& OptionRowOf(int tab, uint32_t mask) {
  const OptionPage& page = *FindOptionPage(tab);
  return *std::find_if(page.rows.begin(), page.rows.end(),
                       [&](const OptionRow& r) { return r.mask == mask; });
}

// A seen list: number, NUL-terminated file name, size, entry after entry.
std::optional<std::vector<SeenPicture>> ReadSeenList(platform::ByteReader list) {
  std::vector<SeenPicture> entries;
  while (list.Ok() && !list.AtEnd()) {
    SeenPicture& entry = entries.emplace_back();
    entry.number = list.I32();
    for (uint8_t c = list.U8(); list.Ok() && c != 0; c = list.U8()) entry.fileName += static_cast<char>(c);
    entry.size = list.I32();
  }
  if (!list.Ok()) return std::nullopt;
  return entries;
}

}  // namespace

std::optional<SaveContent> ReadSave(const std::filesystem::path& folder) {
  std::optional<std::vector<uint8_t>> file = platform::ReadWholeFile(folder / kSaveFileName);
  if (!file || file->size() < kCompressedFileHeaderSize) return std::nullopt;
  SaveContent content;
  content.containerName.assign(reinterpret_cast<const char*>(file->data()),
                               strnlen(reinterpret_cast<const char*>(file->data()), kCompressedFileNameSize));
  LzssCodec codec;
  std::optional<std::vector<uint8_t>> payload = UnpackCompressedFile(codec, *file);
  if (!payload || payload->size() < kSaveWordsSize + kSeenBlobHeaderSize) return std::nullopt;
  platform::ByteReader reader(*payload);
  for (uint32_t& word : content.words) word = reader.U32();
  const size_t blobStart = kSaveWordsSize;
  reader.Seek(blobStart);
  const uint32_t directory = reader.U32();
  const uint32_t count = reader.U32();
  if (directory != kSeenBlobHeaderSize || !reader.Ok()) return std::nullopt;
  // The lists follow the directory back to back, in its order.
  platform::ByteReader lists(*payload);
  lists.Seek(blobStart + kSeenBlobHeaderSize + uint64_t{count} * kSeenBlobEntrySize);
  for (uint32_t i = 0; i < count; ++i) {
    reader.Seek(blobStart + kSeenBlobHeaderSize + uint64_t{i} * kSeenBlobEntrySize);
    const uint32_t length = reader.U32();
    if (!reader.Ok() || length >= kSeenBlobKeySize || !reader.Has(length)) return std::nullopt;
    std::string key(length, '\0');
    for (char& c : key) c = static_cast<char>(reader.U8());
    content.keys.push_back(key);
    reader.Seek(blobStart + kSeenBlobHeaderSize + uint64_t{i} * kSeenBlobEntrySize + 4 + kSeenBlobKeySize);
    const uint32_t size = reader.U32();
    if (!reader.Ok() || !lists.Has(size)) return std::nullopt;
    std::optional<std::vector<SeenPicture>> seen = ReadSeenList(lists.Sub(size));
    if (!seen) return std::nullopt;
    content.seen.push_back(std::move(*seen));
  }
  if (!reader.Ok()) return std::nullopt;
  return content;
}

// The program started in the game folder; the test ends when it cannot make its window.
bool DriveTest::StartDrive() {
  drive_ = std::make_unique<Drive>(game_.Path());
  return drive_->Start();
}

// From the opening scene to the title's buttons.
void DriveTest::ReachTitleButtons() {
  Drive& d = *drive_;
  // The opening scene moves on by drawn frames.
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 3000, true))
      << "the opening never ended";
  TitleMenu& title = *GetTitleMenu();
  ASSERT_EQ(title.state, kTitlePressToStart);
  // Press to start once the fade-in is over, then the rise of the buttons, drawn.
  ASSERT_TRUE(d.StepUntil([&] { return title.fade >= 1.0f; }, 200));
  d.Click(400, 300);
  ASSERT_TRUE(d.StepUntil([&] { return title.state == kTitleInput; }, 200, true)) << "the menu never rose";
  ASSERT_TRUE(d.StepUntil([&] { return title.fade >= 1.0f; }, 200, true));
  d.SaveScreen("03-title");
}

// Hovers a title button, then clicks it.
void DriveTest::ChooseOnTitle(int choice) {
  Drive& d = *drive_;
  const Point button = FindPoint(TitleButtonAt, choice);
  ASSERT_GE(button.x, 0) << "no title button " << choice;
  d.MoveTo(button.x, button.y);
  d.Step();
  EXPECT_EQ(GetTitleMenu()->hoveredChoice, choice);
  d.Click(button.x, button.y);
}

// The loading scene's last frame, the opening card, then the title's buttons.
void DriveTest::WatchTheOpening() {
  Drive& d = *drive_;
  d.SaveScreen("01-loading");
  ASSERT_EQ(d.Screen(), ScreenId::Credit);
  for (int i = 0; i < 45; ++i) d.Step();
  d.SaveScreen("02-opening");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
}

// Whatever screen the last choice opened, back at the title's buttons.
void DriveTest::BackToTitleButtons() {
  Drive& d = *drive_;
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 3000)) << "the screen never closed";
  EXPECT_EQ(GetTitleMenu()->state, kTitleInput);
  ASSERT_TRUE(d.StepUntil([&] { return GetTitleMenu()->fade >= 1.0f; }, 200));
}

// The first four of the roster picked, each pointed at first; then every wind tile and roll
// of the seating hurried by a click.
void DriveTest::PickFourAndSeat() {
  Drive& d = *drive_;
  CharacterSelect& select = *GetCharacterSelect();
  ASSERT_TRUE(d.StepUntil([&] { return select.state == kSelectChoosing; }, 400, true))
      << "the select never opened";
  // The roster scrolled one down by its arrow and back up, where the drawing puts them.
  const auto arrow = [](const float* triangle) {
    return FindPoint([triangle](int x, int y) { return IsOnTriangle(triangle, x, y) ? 1 : 0; }, 1);
  };
  const Point down = arrow(kColumnDownArrow), up = arrow(kColumnUpArrow);
  d.MoveTo(down.x, down.y);
  d.Step();
  d.Click(down.x, down.y);
  EXPECT_EQ(select.rosterScroll, 1);
  d.MoveTo(up.x, up.y);
  d.Step();
  d.Click(up.x, up.y);
  EXPECT_EQ(select.rosterScroll, 0);
  // The third pick is dropped by a right click and picked again.
  const platform::Image nobody = d.Frame();
  platform::Image first;
  for (int k : {0, 1, 2, -1, 2, 3}) {
    if (k < 0) {
      d.RightClick(400, 560);
      EXPECT_EQ(select.chosen.size(), 2u);
      continue;
    }
    const Point slot = FindPoint(ColumnSlotAt, k);
    d.MoveTo(slot.x, slot.y);
    d.Step();
    EXPECT_EQ(select.hoveredCharacter, k + 1);
    if (k == 0 && readFrames_) {
      EXPECT_EQ(CheckProfilePanel(first = d.Frame(), nobody), "");
    } else if (k == 1 && readFrames_) {
      EXPECT_EQ(CheckProfilesDiffer(d.Frame(), first), "");
    }
    if (k == kPicks - 1) d.SaveScreen("05-select");
    d.Click(slot.x, slot.y);
  }
  ASSERT_EQ(select.state, kSelectSeatingState) << "four picks did not start the seating";
  for (int i = 0; i < 40 && select.state == kSelectSeatingState; ++i) {
    if (select.seatingStep == 10) d.SaveScreen("06-seating");
    d.Click(400, 300);
    if (select.state == kSelectSeatingState && readFrames_) {
      EXPECT_EQ(CheckDiceFaces(d.Frame(), select.die1, select.die2), "");
    }
  }
  ASSERT_NE(select.state, kSelectSeatingState) << "the seating never ended";
  // The outro moves with the drawn frames.
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Match; }, 400, true)) << "no match began";
}

void DriveTest::PlayUntilRewarded() {
  Drive& d = *drive_;
  for (matches_ = 1; matches_ <= 3; ++matches_) {
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
    ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
    ASSERT_NO_FATAL_FAILURE(PlayTheMatch(kWholeMatch));
    if (d.Screen() == ScreenId::Match && GetTable()->state == TableState::kReward) return;
    // No reward: fourth, or no opponent placed below the human has pictures.
    const Table& table = *GetTable();
    for (int r = 1; r < 4; ++r) {
      const Player& opponent = table.players[static_cast<size_t>(r)];
      if (opponent.placing > table.Human().placing) {
        EXPECT_LE(GetCharacterRegistry()->GetPictureCount(opponent.characterId), 0)
            << "placed " << table.Human().placing << " above a character with pictures, and no reward";
      }
    }
    // The match hands the title back at its first state.
    ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  }
  FAIL() << "three matches and never in the top three";
}

void DriveTest::UnlockOnTheReward() {
  Drive& d = *drive_;
  ASSERT_EQ(GetTable()->state, TableState::kReward);
  ShowcaseScreen& reward = *GetShowcaseScreen();
  ASSERT_TRUE(d.StepUntil([&] { return reward.state == 2; }, 400, true)) << "the reward screen never opened";
  ASSERT_GE(reward.count, 1);
  const Point icon = FindPoint(ColumnSlotAt, 0);
  d.MoveTo(icon.x, icon.y);
  d.Step();
  ASSERT_EQ(reward.pointedIcon, 1);
  rewarded_ = reward.SelectedCharacter();
  EXPECT_EQ(rewarded_, reward.ids[0]);
  d.SaveScreen("11-reward");
  // The click shows the balloons; the next one opens the list.
  d.Click(icon.x, icon.y);
  ASSERT_EQ(reward.state, 3) << "the click on the icon showed no balloons";
  d.Click(icon.x, icon.y);
  ASSERT_EQ(reward.state, 4) << "the list never became active";
  const Point row = FindPoint(ListRowAt, 0);
  d.MoveTo(row.x, row.y);
  d.Step();
  EXPECT_EQ(reward.pointedRow, 1);
  ASSERT_EQ(reward.pictureStates[0], kPictureUnlockable) << "the first picture cannot be unlocked";
  d.SaveScreen("12-reward-list");
  // The entry the seen list gains: the file's number, name and size as the folder holds it.
  for (const auto& [key, character] : GetCharacterRegistry()->characters()) {
    if (character->id == rewarded_) rewardedKey_ = key;
  }
  const PictureInfo& picture = *GetCharacterRegistry()->Find(rewarded_)->PictureAt(1);
  unlocked_ = {picture.pictureNumber, picture.fileName, picture.fileSize};
  const std::string folder = rewardedKey_.substr(0, rewardedKey_.find(':'));
  EXPECT_EQ(static_cast<uintmax_t>(unlocked_.size),
            std::filesystem::file_size(game_.Path() / folder / unlocked_.fileName));
  d.Click(row.x, row.y);
  ASSERT_EQ(reward.state, 5) << "the unlockable picture did not start";
  ASSERT_NO_FATAL_FAILURE(WatchThePicture(
      d, rewarded_, [&] { return reward.state == 7; }, "13-picture"));
  d.Click(400, 300);
  // The match ends with the screen; the title starts again.
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 400, true))
      << "the reward never ended";
}

void DriveTest::PlayTheMatch(int quitAfterHands) {
  Drive& d = *drive_;
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Match; }, 3000)) << "no match began";
  const MatchPlay play = PlayMatch(d, quitAfterHands, 200000, readFrames_);
  EXPECT_EQ(play.failure, "");
  EXPECT_GT(play.discards, 0);
  EXPECT_TRUE(play.sawBar);
  EXPECT_GE(play.hands, std::min(quitAfterHands, 1));
}

void DriveTest::VisitTheGallery() {
  Drive& d = *drive_;
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleGallery));
  GalleryScreen& gallery = *GetGalleryScreen();
  ASSERT_TRUE(d.StepUntil([&] { return gallery.state == 2; }, 400, true)) << "the gallery never opened";
  const Point first = FindPoint(ColumnSlotAt, 0);
  d.MoveTo(first.x, first.y);
  d.Step();
  EXPECT_EQ(gallery.pointedSlot, 1);
  d.SaveScreen("14-gallery");
  ASSERT_NO_FATAL_FAILURE(LeaveTheGallery());
}

void DriveTest::OpenTheGalleryAtTheRewarded() {
  Drive& d = *drive_;
  ASSERT_GE(rewarded_, 0) << "nothing was rewarded";
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleGallery));
  GalleryScreen& gallery = *GetGalleryScreen();
  ASSERT_TRUE(d.StepUntil([&] { return gallery.state == 2; }, 400, true)) << "the gallery never opened";
  // The column scrolled down by its arrow until the character stands in it.
  const Point down = FindPoint([](int x, int y) { return IsOnTriangle(kColumnDownArrow, x, y) ? 1 : 0; }, 1);
  for (int i = 0; i < 40 && rewarded_ >= gallery.columnScroll + kColumnSlots; ++i) {
    d.MoveTo(down.x, down.y);
    d.Step();
    d.Click(down.x, down.y);
  }
  const Point slot = FindPoint(ColumnSlotAt, rewarded_ - gallery.columnScroll);
  ASSERT_GE(slot.x, 0) << "the character is not in the column";
  d.MoveTo(slot.x, slot.y);
  d.Step();
  ASSERT_EQ(gallery.selectedCharacter, rewarded_);
}

void DriveTest::ExpectTheUnlockedCaptionSeen() {
  Drive& d = *drive_;
  GalleryScreen& gallery = *GetGalleryScreen();
  // The list fades in with the pointed character's picture.
  for (int i = 0; i < 12; ++i) d.Step();
  EXPECT_EQ(gallery.seenFlags[0], 1) << "the unlocked picture is not seen";
  const CaptionPixels first = CountCaptionPixels(d.Frame(), 0);
  EXPECT_GT(first.yellow, 20) << "the seen caption is not drawn in its colour";
  EXPECT_EQ(first.white, 0);
  if (gallery.pictureCount >= 2) {
    const CaptionPixels second = CountCaptionPixels(d.Frame(), 1);
    EXPECT_GT(second.white, 20) << "the unseen caption is not drawn in its colour";
    EXPECT_EQ(second.yellow, 0);
  }
}

void DriveTest::ReplayInTheGallery() {
  Drive& d = *drive_;
  GalleryScreen& gallery = *GetGalleryScreen();
  d.SaveScreen("14-gallery");
  const Point slot = FindPoint(ColumnSlotAt, rewarded_ - gallery.columnScroll);
  // The list made active and left by a right click, then made active again.
  d.Click(slot.x, slot.y);
  ASSERT_EQ(gallery.state, 3) << "the click on the character did not open its list";
  d.RightClick(slot.x, slot.y);
  ASSERT_EQ(gallery.state, 2) << "the right click did not go back to the column";
  d.Click(slot.x, slot.y);
  ASSERT_EQ(gallery.state, 3);
  const Point row = FindPoint(ListRowAt, 0);
  d.MoveTo(row.x, row.y);
  d.Step();
  d.Click(row.x, row.y);
  ASSERT_EQ(gallery.state, 4) << "the seen picture did not start";
  ASSERT_NO_FATAL_FAILURE(WatchThePicture(
      d, rewarded_, [&] { return gallery.state == 6; }, "15-gallery-picture"));
  d.Click(400, 300);
  ASSERT_TRUE(d.StepUntil([&] { return gallery.state == 2; }, 400, true))
      << "the replay never went back to the column";
  ASSERT_NO_FATAL_FAILURE(LeaveTheGallery());
}

void DriveTest::LeaveTheGallery() {
  Drive& d = *drive_;
  d.RightClick(400, 300);
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 400, true))
      << "the gallery never closed";
  ASSERT_NO_FATAL_FAILURE(BackToTitleButtons());
}

int DriveTest::ShownChoice(int tab, uint32_t mask) {
  const int word = FindOptionPage(tab)->word;
  return ShownOptionChoice(OptionRowOf(tab, mask), GetGameOptions()->working[static_cast<size_t>(word)]);
}

void DriveTest::OpenOptions() {
  Drive& d = *drive_;
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleOptions));
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Options; }, 10));
  const GameOptions& options = *GetGameOptions();
  ASSERT_TRUE(d.StepUntil([&] { return options.screenState == 2; }, 40, true))
      << "the options never faded in";
}

void DriveTest::ChooseOption(int tab, uint32_t mask, int choice) {
  Drive& d = *drive_;
  const GameOptions& options = *GetGameOptions();
  if (options.currentTab != tab) {
    const Point head = FindPoint(
        [](int x, int y) {
          for (int t = 1; t <= kOptionTabCount; ++t) {
            const platform::RectI r = OptionTabRect(t);
            if (StrictlyInside(x, y, r.left, r.top, r.right, r.bottom)) return t;
          }
          return 0;
        },
        tab);
    d.Click(head.x, head.y);
    ASSERT_EQ(options.currentTab, tab);
  }
  // The page shows whole before it is clicked, as a player waits for it.
  ASSERT_TRUE(
      d.StepUntil([&] { return options.panelValues[static_cast<size_t>(tab - 1)] == 100; }, 40, true));
  const OptionRow& row = OptionRowOf(tab, mask);
  const Point at = FindPoint([&](int x, int y) { return OptionChoiceAt(row, x, y); }, choice);
  ASSERT_GE(at.x, 0);
  d.Click(at.x, at.y);
  const int word = FindOptionPage(tab)->word;
  EXPECT_EQ(ShownOptionChoice(row, options.working[static_cast<size_t>(word)]), choice);
  EXPECT_EQ(CheckOptionMarkers(d.Frame(), *FindOptionPage(tab), options.working[static_cast<size_t>(word)]),
            "");
}

void DriveTest::CloseOptions(int button) {
  Drive& d = *drive_;
  const OptionButtonCell& cell = kOptionButtonCells[static_cast<size_t>(button - 1)];
  const Point at = FindPoint(
      [&](int x, int y) {
        return StrictlyInside(x, y, cell.hitLeft, kOptionButtonTop, cell.hitRight, kOptionButtonBottom) ? 1
                                                                                                        : 0;
      },
      1);
  d.MoveTo(at.x, at.y);
  d.Step();
  EXPECT_EQ(GetGameOptions()->hoveredButton, button);
  d.Click(at.x, at.y);
  ASSERT_NO_FATAL_FAILURE(BackToTitleButtons());
}

void DriveTest::ExitFromTitle() {
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleExit));
  Drive& d = *drive_;
  ASSERT_EQ(d.Screen(), ScreenId::ExitFade);
  EXPECT_TRUE(d.RunToEnd(40)) << "the exit fade did not end the program";
}
}  // namespace zeq::e2e
