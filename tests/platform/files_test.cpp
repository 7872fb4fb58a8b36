/*
 * Checks the file helpers against real files in a TempFolder: cutting a path down to its bare
 * name, reading, replacing and listing files, and overriding the program folder. The read and
 * replace tests lean on each other, since ReadWholeFile shows what ReplaceFile wrote and
 * ListFolder shows whether it left anything behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace zeq::platform {
namespace {

using zeq::testing::TempFolder;
using zeq::testing::TestBytes;
using zeq::testing::WriteTestFile;

TEST(BareFileNameTest, KeepsTheLastComponentOnly) {
  const struct {
    std::string_view path, bare;
  } cases[] = {
      {"title.ogg", "title.ogg"},
      {"data/title.ogg", "title.ogg"},
      {"C:\\game\\title.ogg", "title.ogg"},
      {"/etc/passwd", "passwd"},
      {"../../secret", "secret"},
      {"..", ""},
      {"a/..", ""},
      {".", ""},
      {"folder/", ""},
      {"", ""},
      // 0x95 0x5C is one CP932 character whose second byte is a backslash.
      {"x\\\x95\x5C.png", "\x95\x5C.png"},
      {"\x95\x5C\\b.png", "b.png"},
      // No CP932 character ends in '/': a lead byte before one leaves the slash a separator.
      {"\x81/secret", "secret"},
      {"\x81/..", ""},
  };
  // Names that are only dots come out empty, so the result cannot lead to another folder when it
  // is joined to a path.
  for (const auto& c : cases) EXPECT_EQ(BareFileName(c.path), c.bare) << c.path;
}

TEST(ReadWholeFileTest, ReadsRegularFilesOnly) {
  TempFolder folder;
  WriteTestFile(folder / "a.bin", TestBytes("hello"));
  WriteTestFile(folder / "empty.bin", {});
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

  EXPECT_EQ(ReadWholeFile(folder / "a.bin"), TestBytes("hello"));
  // An empty file gives a result that is present but has no bytes, unlike the failures below,
  // which give no result.
  EXPECT_EQ(ReadWholeFile(folder / "empty.bin"), std::vector<uint8_t>{});
  EXPECT_FALSE(ReadWholeFile(folder / "missing"));
  EXPECT_FALSE(ReadWholeFile(folder.Path()));
  EXPECT_FALSE(ReadWholeFile(folder / "pipe"));  // must not wait for a writer
  // A device without an end: reading until end of file would never return.
  EXPECT_FALSE(ReadWholeFile("/dev/zero"));
}

TEST(ReplaceFileTest, ReplacesWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto path = folder / "save.dat";
  ASSERT_TRUE(ReplaceFile(path, TestBytes("old content")));
  ASSERT_TRUE(ReplaceFile(path, TestBytes("new")));
  EXPECT_EQ(ReadWholeFile(path), TestBytes("new"));
  // The one entry is save.dat itself, so both calls cleaned up after themselves.
  EXPECT_EQ(ListFolder(folder.Path()).size(), 1u);
}

TEST(ReplaceFileTest, FailureKeepsTheOldFile) {
  TempFolder folder;
  const auto path = folder / "save.dat";
  ASSERT_TRUE(ReplaceFile(path, TestBytes("old")));
  // A folder in the way of the rename: the write fails and the old file is still there.
  std::filesystem::create_directory(folder / "blocked");
  // A file inside keeps the folder from being replaced as an empty one might be.
  WriteTestFile(folder / "blocked" / "inside", TestBytes("x"));
  EXPECT_FALSE(ReplaceFile(folder / "blocked", TestBytes("new")));
  EXPECT_FALSE(ReplaceFile(folder / "no-such-folder" / "save.dat", TestBytes("new")));
  EXPECT_EQ(ReadWholeFile(path), TestBytes("old"));
  EXPECT_EQ(ListFolder(folder.Path()).size(), 2u);  // save.dat and blocked, no leftovers
}

TEST(ListFolderTest, SortsByBytesAndTellsKinds) {
  TempFolder folder;
  // Byte order puts B (0x42) before _ (0x5F), a (0x61) and b (0x62), with the UTF-8 name last
  // because it starts with 0xE3. A sort by locale or without regard to case would differ.
  for (const char* name : {"b", "B", "a.ce8", "\xE3\x81\x82", "_"}) WriteTestFile(folder / name, {});
  std::filesystem::create_directory(folder / "alice");
  const auto entries = ListFolder(folder.Path());
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"B", "_", "a.ce8", "alice", "b", "\xE3\x81\x82"}));
  // Index 3 is the folder alice and index 2 the file a.ce8, following the order checked above.
  EXPECT_TRUE(entries[3].isFolder);
  EXPECT_FALSE(entries[3].isRegularFile);
  EXPECT_TRUE(entries[2].isRegularFile);
  EXPECT_TRUE(ListFolder(folder / "missing").empty());
}

TEST(ProgramFolderTest, OverrideAndRestore) {
  const auto real = ProgramFolder();
  EXPECT_TRUE(std::filesystem::is_directory(real));
  OverrideProgramFolder("/some/where");
  EXPECT_EQ(ProgramFolder(), "/some/where");
  // An empty path removes the override. Without this, later tests in the same process would still
  // see the made-up folder.
  OverrideProgramFolder({});
  EXPECT_EQ(ProgramFolder(), real);
}

}  // namespace
}  // namespace zeq::platform
