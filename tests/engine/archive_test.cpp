#include "engine/archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "tests/support/resident_memory.h"
#include "tests/support/temp_folder.h"
#include "tools/archive_writer.h"

namespace zeq {
namespace {

using testing::PeakResidentMegabytes;
using testing::TempFolder;
using testing::TestBytes;
using testing::WriteTestFile;
using tools::ArchiveEntry;

// The program folder holds the archives; the working folder holds loose files.
class ArchiveTest : public ::testing::Test {
 protected:
  ArchiveTest() : working_(workFolder.Path()) { platform::OverrideProgramFolder(gameFolder.Path()); }
  ~ArchiveTest() override {
    DeleteArchive();
    platform::OverrideProgramFolder({});
  }

  void WriteArchive(const char* fileName, const std::vector<ArchiveEntry>& entries) {
    ASSERT_TRUE(tools::WriteArchiveFile(gameFolder / fileName, entries));
  }
  std::optional<std::vector<uint8_t>> Load(std::string_view name) { return GetArchive()->LoadFile(name); }

  TempFolder gameFolder;
  TempFolder workFolder;

 private:
  testing::ScopedWorkingFolder working_;
};

TEST_F(ArchiveTest, LookupOrder) {
  WriteArchive(kBaseArchiveName, {{"both.txt", TestBytes("base")},
                                  {"base.txt", TestBytes("only in base")},
                                  {"Loose.txt", TestBytes("packed")},
                                  {"MixedCase.PNG", TestBytes("mixed")},
                                  {"AtoZ.txt", TestBytes("a to z")},
                                  {"music/title.ogg", TestBytes("aliased"), true}});
  WriteArchive(
      kUpdateArchiveName,
      {{"both.txt", TestBytes("update")}, {"dup.bin", TestBytes("first")}, {"DUP.bin", TestBytes("second")}});
  WriteTestFile(workFolder / "Loose.txt", TestBytes("loose"));
  WriteTestFile(workFolder / "empty.txt", {});

  const struct {
    std::string_view request;
    std::string_view content;
  } cases[] = {
      {"both.txt", "update"},        // the update archive is searched first
      {"base.txt", "only in base"},  // ... then the base archive
      {"Loose.txt", "loose"},        // a loose file wins over an entry
      {"empty.txt", ""},             // an empty loose file is a file
      {"mixedcase.png", "mixed"},    // ASCII letters match in either case
      {"MIXEDCASE.png", "mixed"},
      {"aTOz.TXT", "a to z"},         // ... the first and last letters too
      {"title.ogg", "aliased"},       // stored only as "title.ogg.pr3"
      {"bgm\\TITLE.OGG", "aliased"},  // ... also with a folder in front
      {"dup.bin", "first"},           // the first of equal names in directory order
  };
  for (const auto& c : cases) {
    const auto file = Load(c.request);
    ASSERT_TRUE(file) << c.request;
    EXPECT_EQ(std::string(file->begin(), file->end()), c.content) << c.request;
  }
  EXPECT_FALSE(Load("missing.png"));
  EXPECT_FALSE(Load("title"));
  EXPECT_FALSE(Load(""));
}

TEST_F(ArchiveTest, NamesFromDataNeverLeaveTheWorkingFolder) {
  WriteTestFile(gameFolder / "secret.txt", TestBytes("outside"));
  const std::string absolute = (gameFolder / "secret.txt").string();
  EXPECT_FALSE(Load(absolute));
  EXPECT_FALSE(Load("../" + gameFolder.Path().filename().string() + "/secret.txt"));
  EXPECT_FALSE(Load(".."));

  // The bare name is looked up in the working folder instead.
  WriteTestFile(workFolder / "secret.txt", TestBytes("inside"));
  EXPECT_EQ(Load(absolute), TestBytes("inside"));

  // A path the program built itself opens as it stands.
  EXPECT_EQ(GetArchive()->LoadFromPath(gameFolder / "secret.txt"), TestBytes("outside"));
}

TEST_F(ArchiveTest, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(::mkfifo((workFolder / "pipe.png").c_str(), 0600), 0);
  std::filesystem::create_directory(workFolder / "folder.png");
  WriteArchive(kBaseArchiveName, {{"folder.png", TestBytes("packed")}});
  EXPECT_FALSE(Load("pipe.png"));  // returns at once instead of waiting for a writer
  EXPECT_EQ(Load("folder.png"), TestBytes("packed"));
}

TEST_F(ArchiveTest, DirectoriesAreReadOnceAndMissesRemembered) {
  WriteArchive(kBaseArchiveName, {{"a.txt", TestBytes("a")}});
  EXPECT_TRUE(Load("a.txt"));
  EXPECT_FALSE(Load("b.txt"));
  // Rewriting the archive behind the reader's back changes nothing for this run.
  WriteArchive(kBaseArchiveName, {{"b.txt", TestBytes("b")}});
  EXPECT_FALSE(Load("b.txt"));
  // A loose file still counts after a miss.
  WriteTestFile(workFolder / "b.txt", TestBytes("loose b"));
  EXPECT_EQ(Load("b.txt"), TestBytes("loose b"));
  // A new reader sees the new archive.
  std::filesystem::remove(workFolder / "b.txt");
  DeleteArchive();
  EXPECT_EQ(Load("b.txt"), TestBytes("b"));
}

// Offsets inside the archive written for {"a.bin", 100 bytes}.
constexpr size_t kRecordOffset = kArchiveHeaderSize + kArchiveDirectoryEntrySize;

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST_F(ArchiveTest, DamagedArchivesGiveNothing) {
  const std::vector<uint8_t> content(100, 'x');
  const auto good = tools::PackArchive({{"a.bin", content}});
  const struct {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"header cut", [](auto& b) { b.resize(10); }},
      {"directory cut", [](auto& b) { b.resize(kArchiveHeaderSize + 100); }},
      {"record cut", [](auto& b) { b.resize(kRecordOffset + 20); }},
      {"packed bytes cut", [](auto& b) { b.resize(b.size() - 1); }},
      {"huge count", [](auto& b) { PutU32(b, 0, 0xFFFFFFFFu); }},
      {"offset past the end", [](auto& b) { PutU32(b, kArchiveHeaderSize + 260, 0xFFFFFFF0u); }},
      {"packed size past the end", [](auto& b) { PutU32(b, kRecordOffset + 20, 0x7FFFFFFFu); }},
      {"unpacked size beyond the stream", [](auto& b) { PutU32(b, kRecordOffset + 16, 0xFFFFFFFFu); }},
  };
  // Sizes past the file are refused before anything is allocated for them: a packed size of
  // 2 GB read first would take 2 GB.
  const long before = PeakResidentMegabytes();
  for (const auto& c : cases) {
    auto bytes = good;
    c.damage(bytes);
    WriteTestFile(gameFolder / kBaseArchiveName, bytes);
    DeleteArchive();
    EXPECT_FALSE(Load("a.bin")) << c.what;
  }
  EXPECT_LT(PeakResidentMegabytes() - before, 16);
  // A name that fills all 260 bytes without a NUL is compared within them.
  auto bytes = good;
  std::fill(bytes.begin() + kArchiveHeaderSize, bytes.begin() + kArchiveHeaderSize + 260, 'n');
  WriteTestFile(gameFolder / kBaseArchiveName, bytes);
  DeleteArchive();
  EXPECT_EQ(Load(std::string(260, 'n')), content);
  EXPECT_FALSE(Load(std::string(261, 'n')));
}

}  // namespace
}  // namespace zeq
