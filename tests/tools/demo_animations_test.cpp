#include "tools/demo_animations.h"

#include <gtest/gtest.h>

#include "engine/pa8_file.h"
#include "platform/image.h"

namespace zeq::tools {
namespace {

TEST(DemoAnimationsTest, EveryAnimationReadsBackAndCutsFromTheSheet) {
  DemoDataSet data;
  AddDemoAnimations(data);
  const Bytes& png = data.baseArchive.at(kAnimationSheet);
  const auto sheet = platform::DecodePng(png.data(), png.size());
  ASSERT_TRUE(sheet.has_value());

  struct Expected {
    const char* name;
    size_t frames;
  };
  const Expected expected[] = {{"zeq_cursor01.pa8", kCursorFrames},
                               {"zeq_cursor02.pa8", kCursorFrames},
                               {"zeq_hitanykey_d.pa8", 30},
                               {"zeq_hitanykey_u.pa8", 30},
                               {"zeq_charge.pa8", 24},
                               {"zeq_countdown.pa8", 90}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    ASSERT_EQ(data.baseArchive.count(e.name), 1u);
    const auto file = ParsePa8(data.baseArchive.at(e.name));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->frames.size(), e.frames);
    for (const Pa8Frame& frame : file->frames) {
      bool drawsSomething = false;
      for (const Pa8Cel& cel : frame.cels) {
        if (cel.texture.empty()) continue;
        drawsSomething = true;
        EXPECT_EQ(cel.texture, kAnimationSheet);
        EXPECT_GE(cel.source.left, 0);
        EXPECT_GE(cel.source.top, 0);
        EXPECT_LE(cel.source.right, sheet->width);
        EXPECT_LE(cel.source.bottom, sheet->height);
        EXPECT_LE(cel.alphaPercent, 100);
      }
      // No frame of its own is blank: only the one call after the last frame draws nothing.
      EXPECT_TRUE(drawsSomething);
    }
  }
}

TEST(DemoAnimationsTest, CursorsPutTheArrowTipOnThePointer) {
  // Drawn at (x - 390, y - 290) around the centre (400, 300): a cel at (-10, -10) starts on
  // the pointer. The sheet's arrow tip is one pixel into its cel.
  for (const Pa8File& cursor : {MakePointerCursor(), MakeClickToContinueCursor()}) {
    const Pa8Cel& arrow = cursor.frames[0].cels[0];
    EXPECT_EQ(arrow.source, kSheetArrow);
    EXPECT_EQ(arrow.destination.left + 1, -10);
    EXPECT_EQ(arrow.destination.top + 1, -10);
  }
}

}  // namespace
}  // namespace zeq::tools
