/*
 * Drives a ByteReader over small byte vectors. Each read moves the position by the size of its
 * field; a read that does not fit returns zero or empty, leaves the position alone and marks the
 * reader as failed, so a run of reads can be checked once at the end through Ok().
 */
#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeq::platform {
namespace {

TEST(ByteReaderTest, ReadsLittleEndianFieldsInOrder) {
  const std::vector<uint8_t> bytes = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF,
                                      0xFF, 'a',  'b',  0,    'z',  0x00, 0x00, 0x80, 0x3F};
  ByteReader in(bytes);
  EXPECT_EQ(in.U8(), 0x01);
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.U32(), 0x12345678u);
  EXPECT_EQ(in.I32(), -2);
  EXPECT_EQ(in.FixedString(4), "ab");  // stops at the NUL, moves by the whole field
  EXPECT_FLOAT_EQ(in.F32(), 1.0f);
  EXPECT_TRUE(in.Ok());
  EXPECT_TRUE(in.AtEnd());
}

TEST(ByteReaderTest, ShortReadFailsAndTheFailureSticks) {
  const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
  ByteReader in(bytes);
  EXPECT_EQ(in.U32(), 0x04030201u);
  EXPECT_EQ(in.U16(), 0);  // one byte left: fails
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(in.U8(), 0);  // would fit, but the reader has failed
  EXPECT_EQ(in.Position(), 4u);
  EXPECT_TRUE(in.Bytes(1).empty());
}

TEST(ByteReaderTest, HugeCountsNeitherWrapNorRead) {
  const std::vector<uint8_t> bytes(16, 0xAA);
  ByteReader in(bytes);
  in.Skip(8);
  EXPECT_FALSE(in.Has(uint64_t{0xFFFFFFFF} * 272));
  // The reader stands at 8, so a check written as position + count would wrap: 8 + UINT64_MAX is
  // 7, which looks well inside the 16 bytes.
  EXPECT_TRUE(in.Bytes(UINT64_MAX).empty());
  EXPECT_FALSE(in.Ok());

  ByteReader seek(bytes);
  // The end itself is a valid position; one past it is not.
  seek.Seek(16);
  EXPECT_TRUE(seek.Ok() && seek.AtEnd());
  seek.Seek(17);
  EXPECT_FALSE(seek.Ok());
}

TEST(ByteReaderTest, FixedStringWithoutNulKeepsTheWholeField) {
  const std::vector<uint8_t> bytes = {'a', 'b', 'c'};
  ByteReader in(bytes);
  EXPECT_EQ(in.FixedString(3), "abc");
  EXPECT_EQ(in.FixedString(1), "");
  EXPECT_FALSE(in.Ok());
}

TEST(ByteReaderTest, SubReaderIsBoundedAndAdvancesItsParent) {
  const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6};
  ByteReader in(bytes);
  ByteReader record = in.Sub(4);
  EXPECT_EQ(record.U16(), 0x0201);
  EXPECT_EQ(record.U32(), 0u);  // only two bytes of the record left
  EXPECT_FALSE(record.Ok());
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.U16(), 0x0605);

  // Sub(4) and U16 used up all six bytes, so this fails the parent too, unlike the overrun inside
  // record.
  ByteReader tooLong = in.Sub(1);
  EXPECT_FALSE(tooLong.Ok());
  EXPECT_FALSE(in.Ok());
}

}  // namespace
}  // namespace zeq::platform
