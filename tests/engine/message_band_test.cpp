#include "engine/message_band.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/cp932.h"
#include "tests/engine/pg8_fixture.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::Pg8Fixture;

class MessageBandTest : public Pg8Fixture {
 protected:
  // The band's rows show as darkened white; the rows around it stay white.
  void ExpectBandRows(const platform::Image& frame, int top, int bottom, int shade, const char* what) {
    EXPECT_EQ(testing::Green(frame.At(4, top - 1)), 255) << what;
    EXPECT_NEAR(testing::Green(frame.At(4, top)), shade, 2) << what;
    EXPECT_NEAR(testing::Green(frame.At(795, bottom - 1)), shade, 2) << what;
    EXPECT_EQ(testing::Green(frame.At(4, bottom)), 255) << what;
  }
  // Whether any pixel of the rows is lighter than the band (a glyph drawn over it).
  static bool TextIn(const platform::Image& frame, int left, int right, int top, int bottom, int shade) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (testing::Green(frame.At(x, y)) > shade + 8) return true;
      }
    }
    return false;
  }
};

TEST(MessageBandColourTest, ColourIsBlackAtHalfTheAlpha) {
  EXPECT_EQ(BandColour(1.0f), 128u << 24);
  EXPECT_EQ(BandColour(0.5f), 64u << 24);
  EXPECT_EQ(BandColour(2.0f), 255u << 24);
  EXPECT_EQ(BandColour(0.0f), 0u);
  EXPECT_EQ(BandColour(-1.0f), 0u);
  EXPECT_EQ(BandColour(std::numeric_limits<float>::quiet_NaN()), 0u);
}

TEST_F(MessageBandTest, EachBandDrawsAtItsPlace) {
  const struct {
    int band;
    bool top;
    int bandTop, bandBottom;
  } cases[] = {{0, false, 488, 584}, {0, true, 16, 112},   {1, false, 520, 584},
               {1, true, 16, 80},    {7, false, 488, 584}, {7, true, 16, 112}};
  for (const auto& c : cases) {
    ClearFrame(0xFFFFFFFFu);
    RedrawMessageBand(c.band, c.top, 1.0f);
    ExpectBandRows(ReadFrame(), c.bandTop, c.bandBottom, 127, "band");
  }
  ClearFrame(0xFFFFFFFFu);
  RedrawMessageBand(0, false, 0.5f);
  ExpectBandRows(ReadFrame(), 488, 584, 191, "alpha 0.5");
}

TEST_F(MessageBandTest, TextTypesOneCharacterPerCallOrAllAtOnce) {
  const std::string text = platform::Utf8ToCp932("あいう");
  ResetMessageComposers();
  EXPECT_EQ(DrawMessageBand(0, text, false, false, 1.0f), 0);
  EXPECT_EQ(graphics_->textSurfaces[0].progress(), 2);
  EXPECT_EQ(DrawMessageBand(0, text, false, true, 1.0f), 1);
  EXPECT_EQ(graphics_->textSurfaces[0].progress(), 6);
  ClearFrame(0xFFFFFFFFu);
  ClearFrame();
  RedrawMessageBand(0, false, 1.0f);
  const platform::Image frame = ReadFrame();
  testing::SaveFrame(frame, "message_band_bottom");
  // The text starts at the surface's margin: x -8 + 32 = 24, in the band's rows.
  EXPECT_TRUE(TextIn(frame, 24, 140, 504, 584, 0));
  EXPECT_FALSE(TextIn(frame, 0, 800, 0, 488, 0));
  ResetMessageComposers();
  EXPECT_EQ(graphics_->textSurfaces[0].progress(), 0);
}

TEST_F(MessageBandTest, TheCaptionIsCentredOnItsWidthAndShowsNoBlackBlock) {
  const std::string caption = "ZEQ";
  ClearFrame(0xFFFFFFFFu);
  DrawCentreBand(caption, 1.0f, 301);
  platform::Image frame = ReadFrame();
  testing::SaveFrame(frame, "message_band_centre");
  ExpectBandRows(frame, 262, 338, 127, "centre");
  EXPECT_TRUE(TextIn(frame, 250, 551, 270, 330, 127));
  EXPECT_FALSE(TextIn(frame, 0, 250, 262, 338, 127));
  EXPECT_FALSE(TextIn(frame, 552, 800, 262, 338, 127));
  EXPECT_EQ(graphics_->textSurfaces[1].progress(), 0);  // emptied again

  // Without a width the caption spans from x -8; the texture's columns past the surface's hold
  // only the black of the clear and are not drawn.
  ClearFrame(0xFFFFFFFFu);
  DrawCentreBand(caption, 1.0f, std::nullopt);
  frame = ReadFrame();
  EXPECT_TRUE(TextIn(frame, 24, 200, 270, 330, 127));
  for (int x = 700; x < 800; ++x) EXPECT_NEAR(testing::Green(frame.At(x, 300)), 127, 2) << x;
}

// A reset in the middle of a picture scene's drawing would release the scene being drawn.
TEST_F(MessageBandTest, TheCaptionNeverResetsTheDevice) {
  static int released = 0;
  released = 0;
  GetDeviceResourceHooks().releaseScenes = [] { ++released; };
  ClearFrame(0xFFFFFFFFu);
  graphics_->device->SimulateStatus(platform::DeviceStatus::kNotReset);
  DrawCentreBand("ZEQ", 1.0f, 100);
  EXPECT_EQ(released, 0);
  EXPECT_EQ(testing::Green(ReadFrame().At(4, 300)), 255);  // nothing drawn either
  EXPECT_EQ(graphics_->CheckDevice(), 1);                  // the frame's own check resets it
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace zeq
