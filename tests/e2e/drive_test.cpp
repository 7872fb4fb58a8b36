// A person's run of the program, start to exit, and the starts a player meets after it: the
// same folder again, a damaged folder and an empty one.
#include "tests/e2e/drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "app/save_file.h"
#include "app/title_menu.h"
#include "engine/compressed_file.h"
#include "engine/game_options.h"
#include "engine/lzss_codec.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "tests/e2e/demo_folder.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"

namespace zeq::e2e {
namespace {

using platform::MouseButton;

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
    d.Step();
    d.SaveScreen("03-title");
    TitleMenu& title = *GetTitleMenu();
    ASSERT_EQ(title.state, kTitlePressToStart);
    // Press to start once the fade-in is over, then the rise of the buttons.
    ASSERT_TRUE(d.StepUntil([&] { return title.fade >= 1.0f; }, 200));
    d.Click(400, 300);
    ASSERT_TRUE(d.StepUntil([&] { return title.state == kTitleInput; }, 200)) << "the menu never rose";
    ASSERT_TRUE(d.StepUntil([&] { return title.fade >= 1.0f; }, 200));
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

  void ExitFromTitle() {
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleExit));
    Drive& d = *drive_;
    ASSERT_EQ(d.Screen(), ScreenId::ExitFade);
    EXPECT_TRUE(d.RunToEnd(40)) << "the exit fade did not end the program";
  }

  testing::TempFolder game_;
  std::unique_ptr<Drive> drive_;
};

TEST_F(DriveTest, APersonPlaysFromTheTitleToTheExitAndTheNextStartKeepsTheSave) {
  LookupMisses misses;
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  Drive& d = *drive_;
  // What the loading scene left on the screen, then the opening card.
  d.SaveScreen("01-loading");
  ASSERT_EQ(d.Screen(), ScreenId::Credit);
  d.Step();
  d.SaveScreen("02-opening");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());

  // Options from the title and back to its buttons.
  ASSERT_NO_FATAL_FAILURE(ChooseOnTitle(kTitleOptions));
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Options; }, 10));
  ASSERT_TRUE(d.StepUntil([&] { return d.Screen() == ScreenId::Title; }, 600)) << "the options never closed";
  EXPECT_EQ(GetTitleMenu()->state, kTitleInput);
  ASSERT_TRUE(d.StepUntil([&] { return GetTitleMenu()->fade >= 1.0f; }, 200));

  const std::vector<std::string> folders = CharacterFolders(game_.Path());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  EXPECT_EQ(misses.Names(), std::set<std::string>{}) << "names the demo set does not hold";

  // The save file by its bytes: the container named after the file, the committed words, every
  // character in key order.
  std::optional<SaveContent> saved = ReadSave(game_.Path());
  ASSERT_TRUE(saved.has_value()) << "no save file that reads";
  EXPECT_EQ(saved->containerName, kSaveFileName);
  EXPECT_EQ(saved->words, kDefaultOptionWords);
  EXPECT_EQ(saved->keys.size(), folders.size());
  EXPECT_TRUE(std::is_sorted(saved->keys.begin(), saved->keys.end()));
  for (size_t i = 0; i < saved->keys.size() && i < folders.size(); ++i)
    EXPECT_EQ(saved->keys[i].substr(0, folders[i].size() + 1), folders[i] + ":");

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

// No character folder at all: the title still comes, and the program ends from it.
TEST_F(DriveTest, AFolderWithoutCharactersReachesTheTitleAndExits) {
  for (const std::string& folder : CharacterFolders(game_.Path()))
    std::filesystem::remove_all(game_ / folder);
  if (!StartDrive()) ZEQ_END_WITHOUT_DEVICE("no window for the drive");
  ASSERT_NO_FATAL_FAILURE(ReachTitleButtons());
  ASSERT_NO_FATAL_FAILURE(ExitFromTitle());
  std::optional<SaveContent> saved = ReadSave(game_.Path());
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->keys.empty());
}

}  // namespace
}  // namespace zeq::e2e
