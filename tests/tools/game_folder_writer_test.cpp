#include "tools/game_folder_writer.h"

#include <gtest/gtest.h>

#include "engine/archive.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace zeq::tools {
namespace {

using testing::TestBytes;

// What zeq-data writes is what the game reads: both archives in their order, and the loose
// files of the character folders.
TEST(GameFolderWriterTest, TheGameReadsWhatItWrites) {
  DemoDataSet data;
  data.AddToArchive(DemoArchive::kBase, "base.txt", TestBytes("base"));
  data.AddToArchive(DemoArchive::kBase, "shared.png", TestBytes("old picture"));
  data.AddToArchive(DemoArchive::kUpdate, "shared.png", TestBytes("new picture"));
  data.AddLooseFile("alice/alice.ce8", TestBytes("character"));

  testing::TempFolder folder;
  testing::TempFolder work;
  testing::ScopedWorkingFolder inWork(work.Path());
  std::string error;
  ASSERT_TRUE(WriteGameFolder(folder / "game", data, &error)) << error;

  platform::OverrideProgramFolder(folder / "game");
  EXPECT_EQ(GetArchive()->LoadFile("base.txt"), TestBytes("base"));
  EXPECT_EQ(GetArchive()->LoadFile("shared.png"), TestBytes("new picture"));
  EXPECT_EQ(GetArchive()->LoadFromPath(folder / "game" / "alice" / "alice.ce8"), TestBytes("character"));
  DeleteArchive();
  platform::OverrideProgramFolder({});

  testing::WriteTestFile(folder / "blocker", {});
  EXPECT_FALSE(WriteGameFolder(folder / "blocker" / "game", data, &error));  // a file in the way
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace zeq::tools
