/*
 * Checks that one named block of bytes survives being packed into a container and read back, in
 * memory and through files. The container begins with a 260-byte name, then the unpacked and
 * packed sizes as little-endian 32-bit values at offsets 260 and 264. Packing and unpacking both
 * leave what they handled in the codec's header, so the tests read that header after a call to see
 * the name and sizes it worked with.
 */
#include "engine/compressed_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>
#include <random>

#include "platform/byte_reader.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace zeq {
namespace {

using testing::TempFolder;
using testing::TestBytes;
using testing::WriteTestFile;
using Bytes = std::vector<uint8_t>;

class CompressedFileTest : public ::testing::Test {
 protected:
  // Drops the override even when an assertion ends a test early, so the next test does not inherit
  // this folder.
  ~CompressedFileTest() override { platform::OverrideProgramFolder({}); }

  std::unique_ptr<LzssCodec> codec = std::make_unique<LzssCodec>();
  TempFolder folder;
};

TEST_F(CompressedFileTest, WritesTheContainerAndReadsItBack) {
  Bytes data;
  // Every seventh byte is the low byte of its index and the six between are zero: index 7 gives 7,
  // index 259 gives 3.
  for (int i = 0; i < 5000; ++i) data.push_back(static_cast<uint8_t>(i % 7 == 0 ? i : 0));
  platform::OverrideProgramFolder(folder.Path());  // no folder given: the program's folder
  ASSERT_TRUE(WriteCompressedFile({}, *codec, "zeq1000.dat", data));
  EXPECT_EQ(codec->header.name, "zeq1000.dat");
  EXPECT_EQ(codec->header.unpackedSize, data.size());

  const auto file = platform::ReadWholeFile(folder / "zeq1000.dat");
  ASSERT_TRUE(file);
  platform::ByteReader in(*file);
  EXPECT_EQ(in.FixedString(260), "zeq1000.dat");
  EXPECT_EQ(in.U32(), data.size());
  const uint32_t packedSize = in.U32();
  EXPECT_EQ(packedSize, codec->header.packedSize);
  EXPECT_EQ(file->size(), kCompressedFileHeaderSize + packedSize);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(in.U32(), 0u);

  // Cleared so that the packed size checked below must come from the read, not be left over from
  // the write.
  codec->header = {};
  EXPECT_EQ(ReadCompressedFile(folder.Path(), *codec, "zeq1000.dat"), data);
  EXPECT_EQ(codec->header.packedSize, packedSize);
}

TEST_F(CompressedFileTest, EmptyContentAndEmptyName) {
  ASSERT_TRUE(WriteCompressedFile(folder.Path(), *codec, "empty.dat", {}));
  EXPECT_EQ(std::filesystem::file_size(folder / "empty.dat"), kCompressedFileHeaderSize);
  // Empty content comes back as a present, empty result, while the missing file below gives no
  // result at all.
  EXPECT_EQ(ReadCompressedFile(folder.Path(), *codec, "empty.dat"), Bytes{});

  EXPECT_FALSE(WriteCompressedFile(folder.Path(), *codec, "", TestBytes("x")));
  // The refused write still replaces the header's name, which was "empty.dat" until then.
  EXPECT_EQ(codec->header.name, "");
  EXPECT_FALSE(ReadCompressedFile(folder.Path(), *codec, ""));
  EXPECT_FALSE(ReadCompressedFile(folder.Path(), *codec, "missing.dat"));
}

TEST_F(CompressedFileTest, NamesOfTheFieldsLengthOrMoreAreCutBeforeTheNul) {
  // 259 characters just fit with their NUL, 260 would leave no room for it, and 300 overrun the
  // field.
  for (size_t length : {259, 260, 300}) {
    const Bytes file = PackCompressedFile(*codec, std::string(length, 'n'), TestBytes("x"));
    ASSERT_GE(file.size(), 260u);
    EXPECT_EQ(file[258], 'n') << length;
    EXPECT_EQ(file[259], 0) << length;
    ASSERT_EQ(UnpackCompressedFile(*codec, file), TestBytes("x")) << length;
    EXPECT_EQ(codec->header.name, std::string(259, 'n')) << length;
  }
}

TEST_F(CompressedFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(WriteCompressedFile(folder.Path(), *codec, "save.dat", TestBytes("old save")));
  const auto old = platform::ReadWholeFile(folder / "save.dat");
  // A file-size limit makes the write fail halfway, as a full disk would.
  std::mt19937 generator(1);
  // Random bytes hardly pack, so the output stays far above the 4096-byte limit set below; the
  // fixed seed repeats them on each run.
  Bytes incompressible(20000);
  for (auto& b : incompressible) b = static_cast<uint8_t>(generator());
  // By default this signal ends the process; ignored, it lets the write past the limit return an
  // error instead.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previousLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
  rlimit limit = previousLimit;
  // Only the soft limit drops, so the process may raise it again afterwards.
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool written = WriteCompressedFile(folder.Path(), *codec, "save.dat", incompressible);
  // Restored before the checks, so the limit cannot affect test output or later tests.
  setrlimit(RLIMIT_FSIZE, &previousLimit);
  std::signal(SIGXFSZ, previousSignal);

  EXPECT_FALSE(written);
  EXPECT_EQ(platform::ReadWholeFile(folder / "save.dat"), old);
  EXPECT_EQ(platform::ListFolder(folder.Path()).size(), 1u);  // no temporary file left
  EXPECT_EQ(ReadCompressedFile(folder.Path(), *codec, "save.dat"), TestBytes("old save"));
}

TEST_F(CompressedFileTest, DamagedContainers) {
  const Bytes good = PackCompressedFile(*codec, "a.dat", TestBytes("some content, some content"));
  auto setU32 = [](Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
  } refused[] = {
      {"shorter than the header", [](Bytes& b) { b.resize(kCompressedFileHeaderSize - 1); }},
      {"shorter than its packed size", [](Bytes& b) { b.pop_back(); }},
      {"huge packed size", [&](Bytes& b) { setU32(b, 264, 0xFFFFFFFFu); }},
      {"unpacked size beyond the stream", [&](Bytes& b) { setU32(b, 260, 0x7FFFFFFFu); }},
  };
  for (const auto& c : refused) {
    Bytes bytes = good;
    c.damage(bytes);
    EXPECT_FALSE(UnpackCompressedFile(*codec, bytes)) << c.what;
  }
  // A stream that ends before the unpacked size: the rest is zero.
  Bytes shortStream = PackCompressedFile(*codec, "b.dat", TestBytes("ab"));
  // The declared size goes from 2 to 6, so four zeros follow "ab".
  setU32(shortStream, 260, 6);
  EXPECT_EQ(UnpackCompressedFile(*codec, shortStream), (Bytes{'a', 'b', 0, 0, 0, 0}));
  // The name field may lack its NUL.
  Bytes noNul = good;
  // Reading accepts all 260 characters, though packing writes at most 259.
  std::fill(noNul.begin(), noNul.begin() + 260, 'n');
  EXPECT_EQ(UnpackCompressedFile(*codec, noNul), TestBytes("some content, some content"));
  EXPECT_EQ(codec->header.name, std::string(260, 'n'));
}

}  // namespace
}  // namespace zeq
