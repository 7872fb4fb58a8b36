// A person's whole run of the program, start to exit, and the next start in the same folder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "app/app_state.h"
#include "app/save_file.h"
#include "app/title_menu.h"
#include "mahjong/rule_options.h"
#include "tests/e2e/drive_steps.h"
#include "tests/e2e/options_steps.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {
namespace {

constexpr int kOk = 3, kCancel = 4;
// The rows the drive clicks by their masks: the match length on rule page A (one wind round its
// first choice) and the red fives of characters on rule page B.
constexpr uint32_t kMatchLengthRow = kRuleMatchLength & 0x0FFFFFFFu;
constexpr uint32_t kRedFivesRow = kRuleRedFivesCharacters & 0x0FFFFFFFu;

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

  // Options from the title: computer pauses off on the table page, one wind round on rule
  // page A, then OK.
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  // Every page by its tab head and back to the first, each read by its markers and saved.
  for (int tab : {1, 2, 3, 4, 5, 1}) EXPECT_EQ(VisitOptionPage(d, tab), "");
  ASSERT_NO_FATAL_FAILURE(ChooseOption(1, kOptionCpuWait, 1));
  ASSERT_NO_FATAL_FAILURE(ChooseOption(2, kMatchLengthRow, 0));
  ASSERT_NO_FATAL_FAILURE(CloseOptions(kOk));
  std::array<uint32_t, kOptionWordCount> chosen = kDefaultOptionWords;
  chosen[0] &= ~kOptionCpuWait;
  chosen[1] = (chosen[1] & ~kMatchLengthRow) | kMatchLengthEast;
  EXPECT_EQ(GetGameOptions()->committed, chosen);

  // Play until a match places the human in the top three, then the reward's first picture.
  ASSERT_NO_FATAL_FAILURE(PlayUntilRewarded());
  ASSERT_NO_FATAL_FAILURE(UnlockOnTheReward());
  // The match sends the title back to its first state.
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());

  // The gallery shows the picture as seen and plays it again.
  ASSERT_NO_FATAL_FAILURE(OpenTheGalleryAtTheRewarded());
  ASSERT_NO_FATAL_FAILURE(ExpectTheUnlockedCaptionSeen());
  ASSERT_NO_FATAL_FAILURE(ReplayInTheGallery());

  // Options twice: a rule changed and cancelled leaves the words; shadows on and OK keeps it.
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  ASSERT_NO_FATAL_FAILURE(ChooseOption(3, kRedFivesRow, 1 - ShownChoice(3, kRedFivesRow)));
  EXPECT_NE(GetGameOptions()->working, chosen);
  ASSERT_NO_FATAL_FAILURE(CloseOptions(kCancel));
  EXPECT_EQ(GetGameOptions()->committed, chosen);
  EXPECT_EQ(GetGameOptions()->working, chosen);
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  ASSERT_NO_FATAL_FAILURE(ChooseOption(1, kOptionShadows, 0));
  ASSERT_NO_FATAL_FAILURE(CloseOptions(kOk));
  chosen[0] |= kOptionShadows;
  EXPECT_EQ(GetGameOptions()->committed, chosen);

  const std::vector<std::string> folders = CharacterFolders(game_.Path());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_EQ(misses.Names(), std::set<std::string>{}) << "names the demo set does not hold";

  // The save file by its bytes: the container named after the file, the committed words, every
  // character in key order, and the unlocked picture in its character's list alone.
  std::optional<SaveContent> saved = ReadSave(game_.Path());
  ASSERT_TRUE(saved.has_value()) << "no save file that reads";
  EXPECT_EQ(saved->containerName, kSaveFileName);
  EXPECT_EQ(saved->words, chosen);
  EXPECT_EQ(saved->keys.size(), folders.size());
  EXPECT_TRUE(std::is_sorted(saved->keys.begin(), saved->keys.end()));
  for (size_t i = 0; i < saved->keys.size() && i < folders.size(); ++i) {
    EXPECT_EQ(saved->keys[i].substr(0, folders[i].size() + 1), folders[i] + ":");
    const bool rewarded = saved->keys[i] == rewardedKey_;
    EXPECT_EQ(saved->seen[i], rewarded ? std::vector<SeenPicture>{unlocked_} : std::vector<SeenPicture>{})
        << saved->keys[i];
  }
  EXPECT_TRUE(std::count(saved->keys.begin(), saved->keys.end(), rewardedKey_) == 1);

  // Reported, not checked: memory goals live in the benchmarks.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  RecordProperty("peak_rss_kb", static_cast<int>(usage.ru_maxrss));
  std::printf("drive: %d steps, peak RSS %ld kB\n", d.Steps(), usage.ru_maxrss);

  // A second start in the same folder: the options' markers and the gallery show what was
  // saved; the close writes the same file again.
  drive_.reset();
  ASSERT_TRUE(StartDrive());
  EXPECT_EQ(GetGameOptions()->committed, saved->words);
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(OpenOptions());
  for (int tab : {1, 2}) EXPECT_EQ(VisitOptionPage(*drive_, tab), "");
  EXPECT_EQ(ShownChoice(1, kOptionShadows), 0);
  EXPECT_EQ(ShownChoice(1, kOptionCpuWait), 1);
  EXPECT_EQ(ShownChoice(2, kMatchLengthRow), 0);
  ASSERT_NO_FATAL_FAILURE(CloseOptions(kCancel));
  ASSERT_NO_FATAL_FAILURE(OpenTheGalleryAtTheRewarded());
  ASSERT_NO_FATAL_FAILURE(ExpectTheUnlockedCaptionSeen());
  ASSERT_NO_FATAL_FAILURE(LeaveTheGallery());
  ASSERT_TRUE(drive_->Close());
  std::optional<SaveContent> again = ReadSave(game_.Path());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->words, saved->words);
  EXPECT_EQ(again->keys, saved->keys);
  EXPECT_EQ(again->seen, saved->seen);
}

}  // namespace
}  // namespace zeq::e2e
