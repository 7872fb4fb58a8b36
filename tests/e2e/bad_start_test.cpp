// Starts a player may meet after a bad day: a damaged game folder and one without characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/program.h"
#include "app/save_file.h"
#include "app/title_menu.h"
#include "engine/model_names.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "tests/e2e/drive_steps.h"
#include "tests/e2e/match_play.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {
namespace {

// A player's folder gone bad: the base archive cut to half, one character file damaged and a
// save file that does not read. The half archive loses whatever is stored in its second half:
// pictures, sounds, the cursor, several scenes and the models of the tiles, the dice, the sticks
// and the dealer marker. Every lost picture, sound and model but the tile's is skipped: the
// program reaches the title, lists the damaged character, plays a hand with it in the human's
// seat, quits the match from the bar and ends cleanly, keeping the damaged save aside. Without
// the tile model no tile can be shown or picked, so that start is played with the model put
// back beside the program; the next start, without it, still runs to the human's turn and is
// left by the bar.
TEST_F(DriveTest, ADamagedFolderStillPlaysAHandAndExits) {
  const std::vector<std::string> folders = CharacterFolders(game_.Path());
  ASSERT_FALSE(folders.empty());
  CutToHalf(game_ / "zeq1000.pr6");
  readFrames_ = false;
  for (const platform::FolderEntry& entry : platform::ListFolder(game_ / folders[0]))
    if (entry.name.ends_with(".ce8")) Scramble(game_ / folders[0] / entry.name);
  testing::WriteTestFile(game_ / kSaveFileName, testing::TestBytes("not a save file at all"));
  ASSERT_TRUE(WriteBaseEntryLoose(game_.Path(), kTileModel));
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());

  // Every folder is still a character, the damaged one first in the roster.
  const CharacterRegistry& registry = *GetCharacterRegistry();
  EXPECT_EQ(registry.Count(), static_cast<int>(folders.size()));
  EXPECT_TRUE(std::ranges::any_of(registry.characters(), [&](const auto& entry) {
    return entry.first.starts_with(folders[0] + ":") && entry.second->id == 0;
  })) << "the damaged character is not listed first";
  // The cursor animations are in the lost half: the system cursor stands in for them.
  EXPECT_FALSE(GetProgramState()->softwareCursor);

  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
  ASSERT_NO_FATAL_FAILURE(PlayTheMatch(1));
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_TRUE(std::filesystem::exists(game_ / kDamagedSaveFileName));
  EXPECT_TRUE(ReadSave(game_.Path()).has_value()) << "the exit did not write a save file that reads";

  // The half archive alone: the match runs to the human's turn, where the bar's Quit and Yes
  // leave it.
  drive_.reset();
  std::filesystem::remove(game_ / kTileModel);
  ASSERT_TRUE(StartDrive());
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitlePlay));
  ASSERT_NO_FATAL_FAILURE(PickFourAndSeat());
  const MatchPlay quit = PlayMatch(*drive_, 0, 20000, false);
  EXPECT_EQ(quit.failure, "");
  EXPECT_TRUE(quit.sawBar);
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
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
