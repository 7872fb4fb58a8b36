// A person's run of the program, start to exit, and the starts a player meets after it: the
// same folder again, a damaged folder and an empty one.
#include "tests/e2e/drive.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/save_file.h"
#include "app/screen_layout.h"
#include "app/showcase_screen.h"
#include "app/title_menu.h"
#include "engine/compressed_file.h"
#include "engine/game_options.h"
#include "engine/lzss_codec.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/e2e/demo_folder.h"
#include "tests/e2e/match_play.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"

namespace zeq::e2e {
namespace {

using platform::MouseButton;

// Steps whose screens are not built yet, each with what it waits for.
constexpr bool kOptionsScreenBuilt = true;

// Under the sanitizers the whole match is too slow to play: they run the short drive.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// What the save file holds, read back by its bytes.
struct SaveContent {
  std::string containerName;
  std::array<uint32_t, kOptionWordCount> words{};
  std::vector<std::string> keys;  // in the blob's directory order
};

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

class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteDemoGameFolder(game_.Path())); }

  // The program started in the game folder; the test ends when it cannot make its window.
  bool StartDrive() {
    drive_ = std::make_unique<Drive>(game_.Path());
    return drive_->Start();
  }

  // From the opening scene to the title's buttons.
  void ReachTitleButtons() {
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
  void ChooseOnTitle(int choice) {
    Drive& d = *drive_;
    const Point button = FindPoint(TitleButtonAt, choice);
    ASSERT_GE(button.x, 0) << "no title button " << choice;
    d.MoveTo(button.x, button.y);
    d.Step();
    EXPECT_EQ(GetTitleMenu()->hoveredChoice, choice);
    d.Click(button.x, button.y);
  }

  // The loading scene's last frame, the opening card, then the title's buttons.
  void WatchTheOpening() {
    Drive& d = *drive_;
    d.SaveScreen("01-loading");
    ASSERT_EQ(d.Screen(), ScreenId::Credit);
    for (int i = 0; i < 45; ++i) d.Step();
    d.SaveScreen("02-opening");
    ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  }

  // Whatever screen the last choice opened, back at the title's buttons.
  void BackToTitleButtons() {
    Drive& d = *drive_;
    ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 3000))
        << "the screen never closed";
    EXPECT_EQ(GetTitleMenu()->state, kTitleInput);
    ASSERT_TRUE(d.StepUntil([&] { return GetTitleMenu()->fade >= 1.0f; }, 200));
  }

  // The first four of the roster picked, each pointed at first; then every wind tile and roll
  // of the seating hurried by a click.
  void PickFourAndSeat() {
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
  void LeaveTheReward() {
    Drive& d = *drive_;
    if (d.Screen() != ScreenId::Match || GetTable()->state != TableState::kReward) return;
    ShowcaseScreen& reward = *GetShowcaseScreen();
    ASSERT_TRUE(d.StepUntil([&] { return reward.state == 2; }, 400, true))
        << "the reward screen never opened";
    d.SaveScreen("10-reward");
    d.MoveTo(88, 512);
    d.Step();
    d.Click(88, 512);
  }

  // Plays the match the select has seated: `quitAfterHands` hands, then Quit on the bar and
  // Yes, or the whole match for kWholeMatch.
  static constexpr int kWholeMatch = 1000;
  void PlayTheMatch(int quitAfterHands) {
    Drive& d = *drive_;
    ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Match; }, 3000)) << "no match began";
    const MatchPlay play = PlayMatch(d, quitAfterHands, 200000);
    EXPECT_EQ(play.failure, "");
    EXPECT_GT(play.discards, 0);
    EXPECT_TRUE(play.sawBar);
    EXPECT_GE(play.hands, std::min(quitAfterHands, 1));
  }

  void VisitTheGallery() {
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

  void ExitFromTitle() {
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleExit));
    Drive& d = *drive_;
    ASSERT_EQ(d.Screen(), ScreenId::ExitFade);
    EXPECT_TRUE(d.RunToEnd(40)) << "the exit fade did not end the program";
  }

  testing::TempFolder game_;
  std::unique_ptr<Drive> drive_;
};

// The whole drive; the sanitizer builds, too slow for a whole match, play the short one.
class WholeDriveTest : public DriveTest {
 protected:
  void SetUp() override {
    if (kSanitized) GTEST_SKIP() << "the sanitizer builds play the short drive";
    DriveTest::SetUp();
  }
};

TEST_F(WholeDriveTest, APersonPlaysFromTheTitleToTheExitAndTheNextStartKeepsTheSave) {
  LookupMisses misses;
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  Drive& d = *drive_;
  ASSERT_NO_FATAL_FAILURE(WatchTheOpening());

  // Options from the title and back to its buttons.
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleOptions));
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Options; }, 10));
  d.SaveScreen("04-options");
  if (kOptionsScreenBuilt) {
    // Computer pauses off on the table page, one wind round on rule page A, then OK.
    const GameOptions& options = *GetGameOptions();
    ASSERT_TRUE(d.StepUntil([&] { return options.screenState == 2; }, 40, true))
        << "the options never faded in";
    d.Click(268, 132);
    d.Click(232, 36);
    d.Click(220, 84);
    ASSERT_TRUE(d.StepUntil([&] { return options.panelValues[1] == 100; }, 40, true));
    d.SaveScreen("05-options-rules");
    d.Click(560, 564);
  }
  ASSERT_NO_FATAL_FAILURE(BackToTitleButtons());

  // Play: the select, the seating and a whole match.
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
  ASSERT_NO_FATAL_FAILURE(PlayTheMatch(kWholeMatch));
  ASSERT_NO_FATAL_FAILURE(LeaveTheReward());
  // The match sends the title back to its first state.
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());

  // The gallery, then right click out.
  ASSERT_NO_FATAL_FAILURE(VisitTheGallery());

  const std::vector<std::string> folders = CharacterFolders(game_.Path());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_EQ(misses.Names(), std::set<std::string>{}) << "names the demo set does not hold";

  // The save file by its bytes: the container named after the file, the committed words, every
  // character in key order.
  std::optional<SaveContent> saved = ReadSave(game_.Path());
  ASSERT_TRUE(saved.has_value()) << "no save file that reads";
  EXPECT_EQ(saved->containerName, kSaveFileName);
  std::array<uint32_t, kOptionWordCount> chosen = kDefaultOptionWords;
  if (kOptionsScreenBuilt) {
    chosen[0] &= ~kOptionCpuWait;
    chosen[1] = (chosen[1] & ~0xFu) | 1u;
  }
  EXPECT_EQ(saved->words, chosen);
  EXPECT_EQ(saved->keys.size(), folders.size());
  EXPECT_TRUE(std::is_sorted(saved->keys.begin(), saved->keys.end()));
  for (size_t i = 0; i < saved->keys.size() && i < folders.size(); ++i)
    EXPECT_EQ(saved->keys[i].substr(0, folders[i].size() + 1), folders[i] + ":");

  // Reported, not checked: memory goals live in the benchmarks.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  RecordProperty("peak_rss_kb", static_cast<int>(usage.ru_maxrss));
  std::printf("drive: %d steps, peak RSS %ld kB\n", d.Steps(), usage.ru_maxrss);

  // A second start in the same folder reads it; the close writes the same words again.
  drive_.reset();
  ASSERT_TRUE(StartDrive());
  EXPECT_EQ(GetGameOptions()->committed, saved->words);
  ASSERT_TRUE(drive_->Close());
  std::optional<SaveContent> again = ReadSave(game_.Path());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->words, saved->words);
  EXPECT_EQ(again->keys, saved->keys);
}

// The short drive the sanitizer builds and the screenshots' CI run play: one hand, Quit on the
// bar with its confirmation, the gallery, the exit.
TEST_F(DriveTest, AShortDrivePlaysOneHandQuitsAndVisitsTheGallery) {
  LookupMisses misses;
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(WatchTheOpening());
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
  ASSERT_NO_FATAL_FAILURE(PlayTheMatch(1));
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(VisitTheGallery());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_EQ(misses.Names(), std::set<std::string>{}) << "names the demo set does not hold";
  EXPECT_TRUE(ReadSave(game_.Path()).has_value());
}

// A player's folder gone bad: the base archive cut to half, one character file damaged and a
// save file that does not read. The program still reaches the title and ends cleanly, and the
// damaged save is kept aside.
TEST_F(DriveTest, ADamagedFolderStillReachesTheTitleAndExits) {
  const std::vector<std::string> folders = CharacterFolders(game_.Path());
  ASSERT_FALSE(folders.empty());
  CutToHalf(game_ / "zeq1000.pr6");
  for (const platform::FolderEntry& entry : platform::ListFolder(game_ / folders[0]))
    if (entry.name.ends_with(".ce8")) Scramble(game_ / folders[0] / entry.name);
  testing::WriteTestFile(game_ / kSaveFileName, testing::TestBytes("not a save file at all"));
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_TRUE(std::filesystem::exists(game_ / kDamagedSaveFileName));
  EXPECT_TRUE(ReadSave(game_.Path()).has_value()) << "the exit did not write a save file that reads";
}

// No character folder at all: the title still comes, the select is left with a right click, and
// the program ends from the title.
TEST_F(DriveTest, AFolderWithoutCharactersReachesTheTitleAndExits) {
  for (const std::string& folder : CharacterFolders(game_.Path()))
    std::filesystem::remove_all(game_ / folder);
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  // The select has nobody to pick: a right click leaves it.
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_TRUE(drive_->StepUntil([] { return GetCharacterSelect()->state == kSelectChoosing; }, 600, true));
  drive_->RightClick();
  ASSERT_TRUE(drive_->StepUntil([this] { return drive_->Screen() == ScreenId::Title; }, 600, true))
      << "the select was not left";
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  std::optional<SaveContent> saved = ReadSave(game_.Path());
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->keys.empty());
}

}  // namespace
}  // namespace zeq::e2e
