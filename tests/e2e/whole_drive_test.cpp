// A person's whole run of the program, start to exit, and the next start in the same folder.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "app/app_state.h"
#include "app/save_file.h"
#include "app/title_menu.h"
#include "tests/e2e/drive_steps.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {
namespace {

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
  chosen[0] &= ~kOptionCpuWait;
  chosen[1] = (chosen[1] & ~0xFu) | 1u;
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

}  // namespace
}  // namespace zeq::e2e
