// Starts a player may meet after a bad day: a damaged game folder and one without characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/save_file.h"
#include "app/title_menu.h"
#include "platform/files.h"
#include "tests/e2e/drive_steps.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {
namespace {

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
