/*
 * Checks an LZSS packer and unpacker against streams built by hand, size limits and round trips. A
 * flag byte leads each group of up to eight items and is read from its lowest bit: 1 is a literal
 * byte, 0 a two-byte reference into a zeroed 4096-byte ring that is first written at 4078. The
 * encoder tests pack several inputs with one codec, so they also show that Encode can be called
 * again.
 */
#include "engine/lzss.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/lzss_codec.h"

namespace zeq {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Decode(const Bytes& packed, size_t unpackedSize) {
  auto out = DecodeLzss(packed, unpackedSize);
  EXPECT_TRUE(out);
  return out.value_or(Bytes{});
}

TEST(DecodeLzssTest, HandMadeStreams) {
  // 18 literals A..R fill ring positions 4078..4095; the next byte is written at 0.
  Bytes fillRingEnd = {0xFF, 'A', 'B', 'C', 'D', 'E', 'F', 'G',  'H', 0xFF, 'I',
                       'J',  'K', 'L', 'M', 'N', 'O', 'P', 0x03, 'Q', 'R'};
  // 0xFE and the high nibble of 0xF1 form position 0xFFE = 4094; the low nibble plus 3 is the
  // length 4. It reads Q and R, wraps to 0 and reads the two bytes it has just written there.
  fillRingEnd.insert(fillRingEnd.end(), {0xFE, 0xF1});  // then a reference to 4094, length 4
  // 4104 literals, then a reference to the position about to be written (4086), which other
  // encoders write for a match a whole ring back: it copies the literals 8..25.
  Bytes wholeRingBack, wholeRingBackOut;
  for (int i = 0; i < 4104; ++i) {
    // 513 full groups of literals. The values run from 1 to 251, so none looks like the zeroed
    // ring.
    if (i % 8 == 0) wholeRingBack.push_back(0xFF);
    wholeRingBack.push_back(static_cast<uint8_t>(i % 251 + 1));
    wholeRingBackOut.push_back(static_cast<uint8_t>(i % 251 + 1));
  }
  // Position 0xFF6 is 4086, length 15 + 3 = 18.
  wholeRingBack.insert(wholeRingBack.end(), {0x00, 0xF6, 0xFF});
  wholeRingBackOut.insert(wholeRingBackOut.end(), wholeRingBackOut.begin() + 8,
                          wholeRingBackOut.begin() + 26);
  // When the stream ends early the rest of the output is zero; when the output is full the rest of
  // the stream is ignored.
  const struct {
    const char* what;
    Bytes packed;
    size_t unpackedSize;
    Bytes expected;
  } cases[] = {
      {"eight literals", {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, 8, Text("abcdefgh")},
      {"literals of the next group",
       {0xFF, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, '9'},
       9,
       Text("123456789")},
      {"reference to the zeroed ring", {0x00, 0x00, 0x00}, 3, Bytes(3, 0)},
      // A reference just behind the write position overlaps the bytes it produces.
      {"overlapping reference", {0x01, 'a', 0xEE, 0xFF}, 19, Bytes(19, 'a')},
      {"reference across the ring end", fillRingEnd, 22, Text("ABCDEFGHIJKLMNOPQRQRQR")},
      {"reference a whole ring back", wholeRingBack, 4122, wholeRingBackOut},
      {"stream cut inside a reference", {0x01, 'x', 0x05}, 4, Bytes{'x', 0, 0, 0}},
      {"stream cut before a literal", {0x03, 'x'}, 2, Bytes{'x', 0}},
      {"flag byte without items", {0xFF}, 0, Bytes{}},
      {"more input than the unpacked size", {0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, 3, Text("abc")},
      {"reference cut by the unpacked size", {0x01, 'a', 0xEE, 0xFF}, 5, Bytes(5, 'a')},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.packed, c.unpackedSize), c.expected) << c.what;
}

TEST(DecodeLzssTest, RefusesSizesTheStreamCannotProduce) {
  const Bytes packed(10, 0);
  EXPECT_TRUE(DecodeLzss(packed, MaxLzssUnpackedSize(10)));
  EXPECT_FALSE(DecodeLzss(packed, MaxLzssUnpackedSize(10) + 1));
  EXPECT_FALSE(DecodeLzss({}, 0xFFFFFFFFu));
  // The bound is real: eight 18-byte references per 17 bytes, then one more short group.
  Bytes densest;
  for (int group = 0; group < 10; ++group) {
    densest.push_back(0x00);
    // Position 0 with length 15 + 3 = 18, so a group of 1 + 16 bytes gives 8 * 18 = 144.
    for (int item = 0; item < 8; ++item) densest.insert(densest.end(), {0x00, 0x0F});
  }
  densest.insert(densest.end(), {0x00, 0x00, 0x0F});
  EXPECT_EQ(Decode(densest, 10 * 144 + 18), Bytes(10 * 144 + 18, 0));
  EXPECT_LE(10u * 144 + 18, MaxLzssUnpackedSize(densest.size()));
}

class LzssCodecTest : public ::testing::Test {
 protected:
  Bytes RoundTrip(const Bytes& input) {
    const Bytes packed = codec->Encode(input);
    // PackedTotal covers the latest Encode only; a sum over all calls would fail once the codec is
    // used again.
    EXPECT_EQ(codec->PackedTotal(), packed.size());
    return Decode(packed, input.size());
  }

  std::unique_ptr<LzssCodec> codec = std::make_unique<LzssCodec>();
};

TEST_F(LzssCodecTest, GroupsAndReferences) {
  EXPECT_EQ(codec->Encode({}), Bytes{});
  EXPECT_EQ(codec->PackedTotal(), 0u);
  EXPECT_EQ(codec->Encode(Text("abcdefgh")), (Bytes{0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}));
  EXPECT_EQ(codec->Encode(Text("abcdefghi")),
            (Bytes{0xFF, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x01, 'i'}));
  // Zeros at the start match the zeroed ring: one reference of 18.
  const Bytes zeros = codec->Encode(Bytes(18, 0));
  // One flag byte and one reference of two bytes; where in the ring it points is left open.
  ASSERT_EQ(zeros.size(), 3u);
  EXPECT_EQ(zeros[0], 0x00);
  EXPECT_EQ(zeros[2] & 0x0F, 0x0F);
  // A run of equal bytes: one literal, then three references of 18 (low nibble 15).
  const Bytes run = codec->Encode(Bytes(1 + 18 * 3, 'z'));
  ASSERT_EQ(run.size(), 8u);
  EXPECT_EQ(run[0], 0x01);
  EXPECT_EQ(run[1], 'z');
  for (size_t i = 3; i < run.size(); i += 2) EXPECT_EQ(run[i] & 0x0F, 0x0F) << i;
  EXPECT_EQ(Decode(run, 1 + 18 * 3), Bytes(1 + 18 * 3, 'z'));
}

Bytes RandomBytes(size_t size, uint32_t seed, int zeroPercent = 0) {
  // The standard fixes this generator's sequence, so the same seed gives the same bytes, and a
  // caller can make the expected value by a second call.
  std::mt19937 generator(seed);
  Bytes bytes(size);
  for (auto& b : bytes) {
    b = static_cast<int>(generator() % 100) < zeroPercent ? 0 : static_cast<uint8_t>(generator());
  }
  return bytes;
}

TEST_F(LzssCodecTest, RoundTrips) {
  // Many of these sizes sit around the longest reference, 18, and the ring size, 4096.
  for (size_t size : {0, 1, 2, 3, 17, 18, 19, 4095, 4096, 4097, 4113, 10000}) {
    EXPECT_EQ(RoundTrip(RandomBytes(size, 7, 50)), RandomBytes(size, 7, 50)) << size;
    EXPECT_EQ(RoundTrip(Bytes(size, 0)), Bytes(size, 0)) << size;
  }
  const Bytes random = RandomBytes(1 << 20, 11);
  EXPECT_EQ(RoundTrip(random), random);
  const Bytes zeroHeavy = RandomBytes(1 << 20, 12, 90);
  EXPECT_EQ(RoundTrip(zeroHeavy), zeroHeavy);
  std::string text;
  for (int i = 0; text.size() < 300000; ++i)
    text += "line " + std::to_string(i % 97) + ": the quick brown fox\r\n";
  // The lines repeat after 97, about 2900 bytes, which fits in the ring, so later lines can pack
  // as long references: 17 bytes for up to 144.
  const Bytes textBytes = Text(text);
  const Bytes packed = codec->Encode(textBytes);
  EXPECT_LT(packed.size(), textBytes.size() / 4);
  EXPECT_EQ(Decode(packed, textBytes.size()), textBytes);
}

TEST_F(LzssCodecTest, OutputDependsOnlyOnTheInput) {
  // Bytes left in the ring's tail by an earlier input must not steer the match finder.
  const auto fresh = std::make_unique<LzssCodec>();
  const struct {
    Bytes earlier, input;
  } cases[] = {
      {Bytes(3532, 'a'), Bytes(32, 'a')},
      {RandomBytes(9000, 3), RandomBytes(17, 4, 80)},
      {RandomBytes(9000, 5), RandomBytes(4100, 6, 80)},
  };
  for (const auto& c : cases) {
    // The fixture's codec packs the earlier input first, while the other has seen only the inputs
    // of the cases before.
    codec->Encode(c.earlier);
    EXPECT_EQ(codec->Encode(c.input), fresh->Encode(c.input)) << c.input.size();
  }
}

}  // namespace
}  // namespace zeq
