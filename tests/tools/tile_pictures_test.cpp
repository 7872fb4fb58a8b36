/*
 * Paints each picture on the name list and checks that it survives a PNG round trip and that no
 * two share the same pixels. A second test compares the amount of red in plain and marked versions
 * of a tile.
 */
#include "tools/tile_pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/image.h"

namespace zeq::tools {
namespace {

// Counts pixels with red above 160 and green below 90; blue and alpha play no part.
int RedPixels(const Painter& p) {
  int count = 0;
  for (uint32_t c : p.Pixels()) count += ((c >> 16) & 0xFF) > 160 && ((c >> 8) & 0xFF) < 90 ? 1 : 0;
  return count;
}

TEST(TilePicturesTest, EveryNamedPictureIsPaintedAndDistinct) {
  const auto& names = TablePictureNames();
  // 34 faces, the three red fives, the marked white, four marker faces and the stick.
  EXPECT_EQ(names.size(), 34u + 3 + 1 + 4 + 1);
  std::set<std::vector<uint32_t>> seen;
  for (const std::string& name : names) {
    std::optional<Painter> picture = PaintTablePicture(name);
    ASSERT_TRUE(picture) << name;
    // The set keeps whole pixel buffers, so insertion fails at the first picture equal to an
    // earlier one.
    EXPECT_TRUE(seen.insert(picture->Pixels()).second) << name << " looks like another picture";
    std::vector<uint8_t> png = platform::EncodePng(picture->ToImage());
    std::optional<platform::Image> back = platform::DecodePng(png.data(), png.size());
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(back->width, picture->Width());
  }
  // A name outside the list must give an empty optional, not a substitute picture.
  EXPECT_FALSE(PaintTablePicture("mjtx0209.png"));
}

TEST(TilePicturesTest, RedFivesAndTheMarkedWhiteCarryMoreRed) {
  for (const char* suit : {"03", "04", "05"}) {
    std::string plain = std::string("mjtx") + suit + "05.png", red = std::string("mjtx") + suit + "05b.png";
    // The margin of 100 pixels keeps a few tinted edge pixels from passing as a red five.
    EXPECT_GT(RedPixels(*PaintTablePicture(red)), RedPixels(*PaintTablePicture(plain)) + 100) << red;
  }
  EXPECT_GT(RedPixels(*PaintTablePicture("mjtx0205b.png")),
            RedPixels(*PaintTablePicture("mjtx0205.png")) + 100);
}

}  // namespace
}  // namespace zeq::tools
