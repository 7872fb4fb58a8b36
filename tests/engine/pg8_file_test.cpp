/*
 * Writes small scenes to bytes with the writer from tools, reads them back with the engine's
 * reader, and damages bytes to see what the reader refuses. The offset helpers depend on the
 * file's order: header, resource table, packed data, then the steps as the last bytes. A parsed
 * resource's packed data points into the buffer it was read from, so a test that decodes it has to
 * keep that buffer alive.
 */
#include "engine/pg8_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/lzss.h"
#include "platform/byte_reader.h"
#include "tools/byte_writer.h"
#include "tools/pg8_writer.h"

namespace zeq {
namespace {

constexpr int32_t kEmpty = 255;

// The product and remainder are taken before the sum, so seed 1 gives 1, 8, 2, 9, 3 and so on,
// repeating after 13 bytes. The repeats give the packer something to shorten.
tools::Bytes Filled(size_t size, uint8_t seed) {
  tools::Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 % 13);
  return bytes;
}

// A picture, an empty entry, then a sound; one picture step and one command step.
tools::Pg8SceneSource SmallScene() {
  tools::Pg8SceneSource scene;
  scene.caption = "caption";
  scene.openingText = "opening";
  scene.pictureNumber = 7;
  scene.resources.push_back({kPg8PictureResource, "pic.png", 3, -4, Filled(300, 1)});
  scene.resources.push_back({0, "", 0, 0, Filled(50, 9)});  // empty: its bytes are not written
  scene.resources.push_back({kPg8SoundResource, "ding.wav", 0, 0, Filled(120, 5)});
  Pg8Step picture = tools::MakePg8PictureStep(kEmpty);
  // Layer 0 names the picture and layer 1 the sound; the empty entry between them is named by
  // neither. The values are ones the reader keeps unchanged, so the steps compare equal after a
  // round trip.
  picture.layers[0] = {0, 1.5f, -2.0f, 50, 200, 90, 80};
  picture.layers[1] = {2, 0, 0, 100, 100, 0, 100};
  scene.steps.push_back(picture);
  scene.steps.push_back(tools::MakePg8CommandStep(1, 1, 30, "message", kEmpty));
  return scene;
}

// Counts back from the end of the file, so the packed sizes need not be known: with two steps,
// step 1 starts one kPg8StepSize before the end. Correct only while the buffer still has its
// written length.
size_t StepOffset(const tools::Bytes& bytes, size_t stepCount, size_t step) {
  return bytes.size() - (stepCount - step) * kPg8StepSize;
}

size_t ResourceOffset(size_t index) { return kPg8ResourceTableOffset + index * kPg8ResourceSize; }

// Stores the low byte first. The cast to unsigned makes the shifts work on the bit pattern, so -1
// becomes four 0xFF bytes, and at() throws if the field would run past the end.
void PutI32(tools::Bytes& bytes, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST(Pg8FileTest, WriterAndReaderAgree) {
  const tools::Pg8SceneSource scene = SmallScene();
  const tools::Bytes bytes = tools::WritePg8(scene);
  const auto file = ReadPg8File(bytes);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->caption, "caption");
  EXPECT_EQ(file->openingText, "opening");
  EXPECT_EQ(file->pictureNumber, 7);
  // The reader returns the whole table, although the scene fills only three entries.
  ASSERT_EQ(file->resources.size(), kPg8ResourceCount);
  EXPECT_EQ(file->steps, scene.steps);

  const Pg8Resource& picture = file->resources[0];
  EXPECT_EQ(picture.kind, kPg8PictureResource);
  EXPECT_EQ(picture.name, "pic.png");
  EXPECT_EQ(picture.offsetX, 3);
  EXPECT_EQ(picture.offsetY, -4);
  EXPECT_EQ(DecodeLzss(picture.packed, picture.unpackedSize), scene.resources[0].data);
  EXPECT_TRUE(file->resources[1].packed.empty());
  const Pg8Resource& sound = file->resources[2];
  EXPECT_EQ(DecodeLzss(sound.packed, sound.unpackedSize), scene.resources[2].data);
  // The empty entry takes no data bytes: the sound's stream follows the picture's directly.
  EXPECT_EQ(picture.packed.data() - bytes.data(), static_cast<ptrdiff_t>(kPg8DataOffset));
  EXPECT_EQ(sound.packed.data(), picture.packed.data() + picture.packed.size());
  // Nothing pads the file: table end, two packed streams and two steps account for its full size.
  EXPECT_EQ(bytes.size(), kPg8DataOffset + picture.packed.size() + sound.packed.size() + 2 * kPg8StepSize);
}

// A value from 0 to 100 is kept; others are ANDed with 100 (binary 1100100). So 200 (11001000)
// leaves 64 and 150 (10010110) leaves 4. The 37 shows that the mask is not applied to values in
// range, since 37 & 100 would be 36.
TEST(Pg8FileTest, OpacitiesOutsidePercentAreMaskedWith100InEveryStep) {
  tools::Pg8SceneSource scene = SmallScene();
  const int32_t stored[] = {255, -1, 200, 150, 0, 100, 37};
  const int32_t loaded[] = {100, 100, 64, 4, 0, 100, 37};
  for (Pg8Step& step : scene.steps) {
    for (size_t i = 0; i < std::size(stored); ++i) step.layers[i].opacity = stored[i];
  }
  // The written bytes are a temporary that is gone after this statement. That is fine here because
  // the steps are read below, not the packed data that points into the buffer.
  const auto file = ReadPg8File(tools::WritePg8(scene));
  ASSERT_TRUE(file.has_value());
  for (const Pg8Step& step : file->steps) {  // the command step too
    for (size_t i = 0; i < std::size(loaded); ++i) EXPECT_EQ(step.layers[i].opacity, loaded[i]) << stored[i];
  }
}

// Names lose everything up to their last slash or backslash. A layer whose resource number is
// outside the table, or whose position is not finite, gets kPg8NoResource, while the file itself
// stays readable. Number 255 is kept, being the last valid index.
TEST(Pg8FileTest, NamesAreBareAndBadLayersDrawNothing) {
  tools::Pg8SceneSource scene = SmallScene();
  scene.resources[0].name = "..\\pictures\\pic.png";
  scene.resources[2].name = "/etc/ding.wav";
  Pg8Step& step = scene.steps[0];
  step.layers[2].resource = 256;
  step.layers[3].resource = -5;
  step.layers[4] = {0, std::numeric_limits<float>::quiet_NaN(), 0, 100, 100, 0, 100};
  step.layers[5] = {0, 0, std::numeric_limits<float>::infinity(), 100, 100, 0, 100};
  step.layers[6] = {255, 0, 0, 100, 100, 0, 100};
  const auto file = ReadPg8File(tools::WritePg8(scene));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->resources[0].name, "pic.png");
  EXPECT_EQ(file->resources[2].name, "ding.wav");
  for (int i : {2, 3, 4, 5}) EXPECT_EQ(file->steps[0].layers[i].resource, kPg8NoResource) << i;
  EXPECT_EQ(file->steps[0].layers[6].resource, 255);
}

TEST(Pg8FileTest, AnyFailedCheckMakesTheFileUnreadable) {
  const tools::Bytes good = tools::WritePg8(SmallScene());
  // Has to match the number of steps in SmallScene, because StepOffset counts back from the end
  // with it.
  const size_t steps = 2;
  const struct {
    const char* what;
    // A function pointer would not do: the step text case is a lambda with a capture.
    std::function<void(tools::Bytes&)> damage;
  } cases[] = {
      {"empty file", [](tools::Bytes& b) { b.clear(); }},
      {"cut inside the header", [](tools::Bytes& b) { b.resize(300); }},
      {"cut inside the table", [](tools::Bytes& b) { b.resize(kPg8DataOffset - 1); }},
      {"last step one byte short", [](tools::Bytes& b) { b.pop_back(); }},
      {"step count beyond the file", [](tools::Bytes& b) { PutI32(b, kPg8StepCountOffset, 3); }},
      {"huge step count", [](tools::Bytes& b) { PutI32(b, kPg8StepCountOffset, -1); }},
      {"packed size past the end",
       [](tools::Bytes& b) { PutI32(b, ResourceOffset(2) + 272, static_cast<int32_t>(b.size())); }},
      {"unpacked size beyond the LZSS bound",
       [](tools::Bytes& b) {
         // The bound is worked out for 100000 packed bytes, far more than the entry's 300 source
         // bytes pack into, so the size claimed is too large for the stream really there.
         PutI32(b, ResourceOffset(0) + 268, static_cast<int32_t>(MaxLzssUnpackedSize(100000)));
       }},
      {"caption without NUL", [](tools::Bytes& b) { std::fill_n(&b[kPg8CaptionOffset], kPg8TextSize, 'a'); }},
      {"opening text without NUL",
       [](tools::Bytes& b) { std::fill_n(&b[kPg8OpeningTextOffset], kPg8TextSize, 'a'); }},
      {"name without NUL",
       [](tools::Bytes& b) { std::fill_n(&b[ResourceOffset(2) + 4], kPg8ResourceNameSize, 'a'); }},
      {"step text without NUL",
       [&](tools::Bytes& b) {
         std::fill_n(&b[StepOffset(b, steps, 1) + kPg8StepTextOffset], kPg8TextSize, 'a');
       }},
  };
  for (const auto& c : cases) {
    // Damage is done to a fresh copy, so a refusal comes from that one case and not from an
    // earlier one.
    tools::Bytes bytes = good;
    c.damage(bytes);
    EXPECT_FALSE(ReadPg8File(bytes).has_value()) << c.what;
  }
  // An empty entry's name is never used, so it need not end within its field.
  tools::Bytes bytes = good;
  std::fill_n(&bytes[ResourceOffset(1) + 4], kPg8ResourceNameSize, 'a');
  EXPECT_TRUE(ReadPg8File(bytes).has_value());
}

TEST(Pg8FileTest, StepsWithIgnoredTextsNeedNoNul) {
  Pg8Step frame = tools::MakePg8PictureStep(kEmpty);
  frame.text = std::string(300, 'x');
  tools::ByteWriter out;
  tools::WritePg8Steps(out, {frame, frame});
  tools::Bytes bytes = out.Take();
  // Overwrites the first step's whole text field, so no terminator is left in it whatever the
  // writer stored.
  std::fill_n(&bytes[kPg8StepTextOffset], kPg8TextSize, 'x');
  // The three reads use separate readers so that each starts at the first byte. The last one asks
  // for three steps from the bytes of two, which fails even when texts are ignored.
  platform::ByteReader ignored(bytes);
  const auto frames = ReadPg8Steps(ignored, 2, Pg8StepText::kIgnored);
  ASSERT_TRUE(frames.has_value());
  EXPECT_EQ((*frames)[1].layers[0].resource, kEmpty);
  platform::ByteReader checked(bytes);
  EXPECT_FALSE(ReadPg8Steps(checked, 2, Pg8StepText::kChecked).has_value());
  platform::ByteReader tooMany(bytes);
  EXPECT_FALSE(ReadPg8Steps(tooMany, 3, Pg8StepText::kIgnored).has_value());
}

}  // namespace
}  // namespace zeq
