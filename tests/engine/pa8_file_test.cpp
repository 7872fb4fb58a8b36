/*
 * Checks that ParsePa8 and tools::WritePa8 agree on the byte layout and that the reader refuses
 * damaged input. One small two-frame file feeds most tests: it is written to bytes, then compared,
 * cut short or patched at computed offsets before being parsed.
 */
#include "engine/pa8_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tools/pa8_writer.h"

namespace zeq {
namespace {

// Only cel 0 of the first frame and cel 10 of the second are filled, so a wrong stride between
// cels or frames breaks the comparison after a round trip.
Pa8File TwoFrames() {
  Pa8File file;
  file.images = {"zeq_cursor.png", "other.png"};
  file.frames.resize(2);
  Pa8Cel& a = file.frames[0].cels[0];
  a.texture = "zeq_cursor.png";
  a.source = {0, 0, 32, 32};
  a.destination = {-10, -10, 22, 22};
  a.alphaPercent = 80;
  a.angle = 350;
  a.scale = 1.5f;
  Pa8Cel& b = file.frames[1].cels[10];
  b.texture = "other.png";
  b.source = {32, 0, 64, 16};
  b.destination = {-400, -300, 400, 300};
  b.alphaPercent = 100;
  return file;
}

// Stores the value low byte first: 257 becomes 01 01 00 00. A position past the end throws through
// at().
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// Frames start at a fixed offset and have a fixed size, however many images are listed, so a cel's
// position needs no parsing.
size_t CelOffset(size_t frame, size_t cel) {
  return kPa8FramesOffset + frame * kPa8FrameSize + cel * kPa8CelSize;
}

TEST(Pa8FileTest, WriterAndReaderAgree) {
  const Pa8File file = TwoFrames();
  const std::vector<uint8_t> bytes = tools::WritePa8(file);
  EXPECT_EQ(bytes.size(), kPa8FramesOffset + 2 * kPa8FrameSize);
  const auto parsed = ParsePa8(bytes);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, file);
  // The fields sit where the format puts them.
  EXPECT_EQ(bytes[68], 2);
  // Fifteen bytes are the name's 14 characters and its NUL.
  EXPECT_EQ(std::memcmp(&bytes[kPa8HeaderSize + kPa8ImageNameOffset], "zeq_cursor.png", 15), 0);
  EXPECT_EQ(bytes[CelOffset(0, 0) + 296], 80);
  // 350 doesn't fit in one byte: it is stored as 94, then 1, and 94 + 256 = 350.
  EXPECT_EQ(bytes[CelOffset(0, 0) + 300] | bytes[CelOffset(0, 0) + 301] << 8, 350);
}

TEST(Pa8FileTest, AFileWithNoFramesIsValid) {
  const auto parsed = ParsePa8(tools::WritePa8(Pa8File{}));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->frames.empty());
}

TEST(Pa8FileTest, MalformedFilesAreRejected) {
  const std::vector<uint8_t> good = tools::WritePa8(TwoFrames());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  // 72 bytes keep both counts, at 64 and 68, so the header still promises two frames that aren't
  // there.
  cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 72)});
  cases.push_back({"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  auto manyImages = good;
  PutU32(manyImages, 64, 257);
  cases.push_back({"257 images", manyImages});
  auto hugeFrameCount = good;
  // A size check multiplied out in 32 bits would wrap with this count and could let the file
  // through.
  PutU32(hugeFrameCount, 68, 0xFFFFFFFFu);
  cases.push_back({"frame count beyond the file", hugeFrameCount});
  auto oneMoreFrame = good;
  PutU32(oneMoreFrame, 68, 3);
  cases.push_back({"one frame more than stored", oneMoreFrame});
  for (const Case& c : cases) {
    EXPECT_FALSE(ParsePa8(c.bytes).has_value()) << c.what;
  }
  // Trailing bytes past the last frame are not the reader's business.
  auto longer = good;
  longer.resize(longer.size() + 100, 0xEE);
  EXPECT_TRUE(ParsePa8(longer).has_value());
}

TEST(Pa8FileTest, NamesAreBareAndBoundedAndBadScalesAreNotDrawn) {
  std::vector<uint8_t> bytes = tools::WritePa8(TwoFrames());
  const char path[] = "..\\pictures/zeq_cursor.png";
  // The copy includes the NUL, and the path mixes both separators; only the part after the last
  // one survives.
  std::memcpy(&bytes[CelOffset(0, 0)], path, sizeof path);
  // A name field without its NUL ends at the field's end.
  std::memset(&bytes[CelOffset(0, 1)], 'a', kPa8NameSize);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Byte 304 of a cel starts its scale. A NaN there makes the reader blank the texture name,
  // although "other.png" was stored.
  std::memcpy(&bytes[CelOffset(1, 10) + 304], &nan, 4);
  const auto parsed = ParsePa8(bytes);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->frames[0].cels[0].texture, "zeq_cursor.png");
  EXPECT_EQ(parsed->frames[0].cels[1].texture, std::string(kPa8NameSize, 'a'));
  EXPECT_EQ(parsed->frames[1].cels[10].texture, "");
}

}  // namespace
}  // namespace zeq
