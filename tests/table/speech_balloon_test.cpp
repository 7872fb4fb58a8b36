#include "table/speech_balloon.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/texture_cache.h"
#include "tests/support/headless_device.h"
#include "tests/table/hud_fixture.h"

namespace zeq {
namespace {

using testing::HudScene;
using testing::SampleAt;
using testing::SourceCoordinatePicture;

int InkOf(const TextSurface& surface) {
  int ink = 0;
  for (uint32_t p : surface.pixels()) ink += (p & 0xFF) > 64;
  return ink;
}

class SpeechBalloonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hud_.Ready()) GTEST_SKIP() << "no drawing device";
  }
  void Say(Player& p, const char* line) {
    std::strcpy(p.speechText.data(), line);
    p.speechLineId = 0;
    RenderSpeechBalloon(p);
  }
  HudScene hud_;
};

TEST_F(SpeechBalloonTest, LinesRenderIntoTheSeatsBalloonAndAMissingTextureIsLeftAlone) {
  TextSurface& surface = GetGraphicsDevice()->textSurfaces[5];
  Say(hud_.players[2], "Ron! The winner speaks.");
  const int ink = InkOf(surface);
  EXPECT_GT(ink, 100);
  // Wrapped inside 208 pixels: nothing right of it.
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 208; x < surface.width(); ++x)
      ASSERT_EQ(surface.pixels()[y * surface.width() + x] & 0xFF, 0u);
  }
  // A seat outside 0..3, or a balloon texture that is gone, leaves the surface as it was.
  Player lost = hud_.players[1];
  lost.screenSeat = 4;
  Say(lost, "Never shown");
  EXPECT_EQ(InkOf(surface), ink);
  GetTextureCache()->Purge(kPurgeEverything);
  Say(hud_.players[1], "A much longer line that would have covered many more pixels than the first one.");
  EXPECT_EQ(InkOf(surface), ink);
}

TEST_F(SpeechBalloonTest, BubbleReachesRightOrLeftOfItsPointWithTextAndName) {
  hud_.AddPicture(kBalloonWindowPicture, SourceCoordinatePicture(320, 120));
  hud_.art.names = {testing::MakeLatinName("Ann"), testing::MakeLatinName("Bo")};
  for (bool right : {true, false}) {
    hud_.art.portraits.clear();
    hud_.Begin();
    DrawSpeechBubble(1, 1, 4, 400, 300, right, 1.0f);
    const platform::Image frame = hud_.End();
    const float left = right ? 352 : 128;  // x - 48 or x - 272
    const testing::Sample inside = SampleAt(frame, static_cast<int>(left) + 10, 250);
    ASSERT_TRUE(inside.drawn) << right;
    EXPECT_NEAR(inside.x, 10, 3);
    EXPECT_NEAR(inside.y, 14, 2);
    EXPECT_FALSE(SampleAt(frame, static_cast<int>(left) - 4, 250).drawn) << right;
    EXPECT_FALSE(SampleAt(frame, static_cast<int>(left) + 324, 250).drawn) << right;
    ASSERT_EQ(hud_.art.portraits.size(), 1u);
    EXPECT_EQ(hud_.art.portraits[0].animation, 4);
    EXPECT_FLOAT_EQ(hud_.art.portraits[0].x, 400);
    EXPECT_FLOAT_EQ(hud_.art.portraits[0].y, 356);
  }
}

TEST_F(SpeechBalloonTest, LatinNamesByCellBlankOutsideAsciiAndReadWithinTheirField) {
  hud_.AddPicture(kLatinGlyphPicture, SourceCoordinatePicture(256, 96));
  LatinName full{};
  full.fill('A');  // no NUL in the whole field
  hud_.art.names = {testing::MakeLatinName("B\x01\xC0~"), full};
  hud_.Begin();
  DrawLatinName(0, 100, 200, false, 1.0f);
  DrawLatinName(0, 700, 300, true, 1.0f);
  DrawLatinName(1, 0, 400, false, 1.0f);
  DrawLatinName(7, 0, 500, false, 1.0f);  // not in the registry: no name
  const platform::Image frame = hud_.End();
  // Left-aligned from 100: B, two blanks, then '~' (the minus cell at (224, 80)).
  const testing::Sample b = SampleAt(frame, 108, 208), tilde = SampleAt(frame, 156, 208);
  EXPECT_NEAR(b.x, 16 * 2 + 8, 3);  // 'B' is code 66: cell (32, 16)
  EXPECT_NEAR(b.y, 32 + 8, 2);
  EXPECT_FALSE(SampleAt(frame, 124, 208).drawn);
  EXPECT_FALSE(SampleAt(frame, 140, 208).drawn);
  EXPECT_NEAR(tilde.x, 232, 3);
  EXPECT_NEAR(tilde.y, 88, 2);
  // Right-aligned: the last cell at 700, the first three cells further left.
  EXPECT_NEAR(SampleAt(frame, 708, 308).x, 232, 3);
  EXPECT_NEAR(SampleAt(frame, 660, 308).x, 40, 3);
  EXPECT_FALSE(SampleAt(frame, 644, 308).drawn);
  // A field without its NUL: 256 cells, and not one more (the row is only 800 wide).
  EXPECT_TRUE(SampleAt(frame, 792, 408).drawn);
  for (int x = 0; x < 800; x += 16) EXPECT_FALSE(SampleAt(frame, x + 8, 508).drawn);
}

TEST_F(SpeechBalloonTest, BlitOutlinedDrawsBlackTextInALightOutline) {
  platform::Image dot(16, 16, 0);
  for (int y = 6; y < 10; ++y) {
    for (int x = 6; x < 10; ++x) dot.At(x, y) = 0xFFFFFFFF;
  }
  hud_.AddPicture("dot.png", dot);
  hud_.Begin();
  const TextureEntry* texture = GetTextureCache()->Use("dot.png");
  ASSERT_NE(texture, nullptr);
  GetGraphicsDevice()->BlitOutlined(texture, {0, 0, 16, 16}, {100, 100, 116, 116}, 0xFFFFFF00);
  GetGraphicsDevice()->BlitOutlined(texture, {0, 0, 16, 16}, {200, 100, 216, 116}, 0x80FFFF00);
  const platform::Image frame = hud_.End();
  // The square lands on pixels 107..110 (texel centres on pixel centres).
  EXPECT_EQ(frame.At(108, 108) & 0xFFFFFF, 0u);         // the text itself: black
  EXPECT_EQ(frame.At(106, 108) & 0xFFFFFF, 0xFFFF00u);  // one pixel out: the outline
  EXPECT_EQ(frame.At(108, 111) & 0xFFFFFF, 0xFFFF00u);
  EXPECT_EQ(frame.At(106, 106) & 0xFFFFFF, 0xFFFF00u);  // and diagonally
  EXPECT_EQ(frame.At(105, 108) & 0xFFFFFF, 0u);         // two out: nothing
  // The outline carries the colour's alpha: a corner lies under one copy, an edge under three.
  EXPECT_NEAR(testing::Red(frame.At(206, 106)), 128, 2);
  EXPECT_NEAR(testing::Red(frame.At(206, 108)), 224, 2);
  EXPECT_EQ(frame.At(208, 108) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace zeq
