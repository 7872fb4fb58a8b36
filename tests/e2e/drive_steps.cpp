#include "tests/e2e/drive_steps.h"

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/save_file.h"
#include "app/screen_layout.h"
#include "app/showcase_screen.h"
#include "app/title_menu.h"
#include "engine/compressed_file.h"
#include "engine/lzss_codec.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/e2e/match_play.h"

namespace zeq::e2e {

using platform::MouseButton;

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
  for (uint32_t i = 0; i < count; ++i) {
    reader.Seek(blobStart + kSeenBlobHeaderSize + i * kSeenBlobEntrySize);
    const uint32_t length = reader.U32();
    if (!reader.Ok() || length >= kSeenBlobKeySize || !reader.Has(length)) return std::nullopt;
    std::string key(length, '\0');
    for (char& c : key) c = static_cast<char>(reader.U8());
    content.keys.push_back(key);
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
  for (int k : {0, 1, 2, -1, 2, 3}) {
    if (k < 0) {
      d.RightClick(400, 560);
      EXPECT_EQ(select.chosen.size(), 2u);
      continue;
    }
    const int y = 88 + 104 * k;
    d.MoveTo(88, y);
    d.Step();
    EXPECT_EQ(select.hoveredCharacter, k + 1);
    if (k == kPicks - 1) d.SaveScreen("05-select");
    d.Click(88, y);
  }
  ASSERT_EQ(select.state, kSelectSeatingState) << "four picks did not start the seating";
  for (int i = 0; i < 40 && select.state == kSelectSeatingState; ++i) {
    if (select.seatingStep == 10) d.SaveScreen("06-seating");
    d.Click(400, 300);
  }
  ASSERT_NE(select.state, kSelectSeatingState) << "the seating never ended";
  // The outro moves with the drawn frames.
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Match; }, 400, true)) << "no match began";
}

// A match that reached the reward screen ends by its exit button.
void DriveTest::LeaveTheReward() {
  Drive& d = *drive_;
  if (d.Screen() != ScreenId::Match || GetTable()->state != TableState::kReward) return;
  ShowcaseScreen& reward = *GetShowcaseScreen();
  ASSERT_TRUE(d.StepUntil([&] { return reward.state == 2; }, 400, true)) << "the reward screen never opened";
  d.SaveScreen("10-reward");
  d.MoveTo(88, 512);
  d.Step();
  d.Click(88, 512);
}

void DriveTest::PlayTheMatch(int quitAfterHands) {
  Drive& d = *drive_;
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Match; }, 3000)) << "no match began";
  const MatchPlay play = PlayMatch(d, quitAfterHands, 200000);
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
  d.MoveTo(88, 88);
  d.Step();
  d.SaveScreen("12-gallery");
  d.RightClick();
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 400, true))
      << "the gallery never closed";
  ASSERT_NO_FATAL_FAILURE(BackToTitleButtons());
}

void DriveTest::ExitFromTitle() {
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleExit));
  Drive& d = *drive_;
  ASSERT_EQ(d.Screen(), ScreenId::ExitFade);
  EXPECT_TRUE(d.RunToEnd(40)) << "the exit fade did not end the program";
}
}  // namespace zeq::e2e
