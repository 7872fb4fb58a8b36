/*
 * Draws sprites, cels, fills and tiled backgrounds on an offscreen device, then checks either the
 * corners left in the quad vertex buffer or the pixels of the finished frame. Pictures are made in
 * memory, encoded as PNG, and loaded and bound through the texture cache. Marker pictures hold
 * their own coordinates as colours, so a misplaced texel shows up as a wrong value. Some tests
 * restart the device with a small texture limit to force pictures to be split into tiles.
 */
#include "engine/quad_drawer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/graphics_device.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::Alpha;
using testing::Blue;
using testing::Green;
using testing::Red;

// Texel (x, y) of the test pictures: x in red, y in green, opaque.
uint32_t Marker(int x, int y) { return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8; }

// Coordinates are kept to eight bits, so colours repeat after 256 texels: column 300 has red 44.
platform::Image MarkerImage(int w, int h) {
  platform::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.At(x, y) = Marker(x, y);
  return image;
}

// Start fills both pointers, and a test may call it again after StopTestGraphics. Pictures and
// pointers obtained before the stop must not be used after it.
class QuadDrawerTest : public ::testing::Test {
 protected:
  void Start(int maxTextureSize) {
    graphics_ = testing::StartTestGraphics(maxTextureSize);
    ASSERT_NE(graphics_, nullptr);
    device_ = GetDrawDevice();
    device_->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  }
  void SetUp() override { Start(0); }
  void TearDown() override { testing::StopTestGraphics(); }

  // A picture handed in from memory, bound as the game's screens do before each draw.
  TextureEntry* Picture(const std::string& name, const platform::Image& image) {
    // PNG is lossless, so the texels reach the texture exactly and the tests can compare colours
    // for equality.
    GetTextureCache()->LoadFromMemory(name, platform::EncodePng(image), kNamedTextureLevel);
    return GetTextureCache()->Use(name);
  }
  // The four corners of the last single-tile quad.
  const platform::ScreenVertex* LastQuad() {
    return graphics_->quadVertexBuffer->LockAs<platform::ScreenVertex>();
  }

  GraphicsDevice* graphics_ = nullptr;
  platform::DrawDevice* device_ = nullptr;
};

TEST_F(QuadDrawerTest, SpriteLandsTexelExactWithItsAlpha) {
  TextureEntry* picture = Picture("sprite.png", MarkerImage(8, 8));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(graphics_->DrawSprite(picture, {0, 0, 8, 8}, {100, 50, 108, 58}, 1.0f, 0, 100, 100), 1);
  // Half of the source (columns 4..7) at half alpha over black.
  EXPECT_EQ(graphics_->DrawSpritePercent(picture, {4, 0, 8, 8}, {200, 50, 204, 58}, 50, 0, 100, 100), 1);
  const platform::Image frame = device_->ReadTarget();
  testing::SaveFrame(frame, "sprite_texel_exact");
  // Corners at +0.5 on a device whose pixel centres are integers: texel (x, y) at pixel
  // (101 + x, 51 + y).
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(frame.At(101 + x, 51 + y), Marker(x, y)) << x << "," << y;
  // The pixels just left of, right of and below the sprite keep the clear colour.
  EXPECT_EQ(frame.At(100, 51), 0xFF000000u);
  EXPECT_EQ(frame.At(109, 51), 0xFF000000u);
  EXPECT_EQ(frame.At(101, 59), 0xFF000000u);
  const uint32_t half = frame.At(201, 51);
  // The window starts at column 4, whose red is 4; at half alpha over black that is 4 * 128 / 255,
  // or 2. Pixel (204, 58) shows column 7, so about 3.5.
  EXPECT_NEAR(Red(half), 4 * 128 / 255, 1);
  EXPECT_EQ(Green(half), 0);
  EXPECT_NEAR(Red(frame.At(204, 58)), 7 * 128 / 255.0, 1);
}

TEST_F(QuadDrawerTest, CornersFollowScaleRotationAndPivot) {
  TextureEntry* picture = Picture("quad.png", MarkerImage(4, 4));
  struct Case {
    const char* what;
    int angle;
    int scale;
    float x0, y0, x3, y3;  // corner 0 and corner 3
  };
  // The rectangle's centre is (120, 210) and corner 0 lies at (-20, -10) from it. With y pointing
  // down, a quarter turn clockwise takes (x, y) to (-y, x), so the corner moves to (10, -20),
  // which is (130, 190), and the half pixel added last gives (130.5, 190.5). Corner 3 is the
  // opposite one.
  const Case cases[] = {
      {"plain", 0, 100, 100.5f, 200.5f, 140.5f, 220.5f},
      {"half size about the centre", 0, 50, 110.5f, 205.5f, 130.5f, 215.5f},
      {"quarter turn clockwise", 90, 100, 130.5f, 190.5f, 110.5f, 230.5f},
      {"-90 is 270", -90, 100, 110.5f, 230.5f, 130.5f, 190.5f},
      {"270", 270, 100, 110.5f, 230.5f, 130.5f, 190.5f},
      {"360 is 0", 360, 100, 100.5f, 200.5f, 140.5f, 220.5f},
  };
  for (const Case& c : cases) {
    graphics_->DrawSprite(picture, {0, 0, 4, 4}, {100, 200, 140, 220}, 1.0f, c.angle, c.scale, c.scale);
    // This points into the buffer the draws fill, so the corners have to be read before the next
    // draw.
    const platform::ScreenVertex* v = LastQuad();
    EXPECT_NEAR(v[0].x, c.x0, 1e-4) << c.what;
    EXPECT_NEAR(v[0].y, c.y0, 1e-4) << c.what;
    EXPECT_NEAR(v[3].x, c.x3, 1e-4) << c.what;
    EXPECT_NEAR(v[3].y, c.y3, 1e-4) << c.what;
    EXPECT_FLOAT_EQ(v[3].u, 1.0f) << c.what;  // 4 of the 4-texel texture
    EXPECT_EQ(v[0].z, 0.0f);
    EXPECT_EQ(v[0].rhw, 1.0f);
  }
  // A negative alpha turns and scales about (511.5, 383.5) and, with 0xFFFF in the low bits, is opaque.
  QuadParams params;
  params.source = {0, 0, 4, 4};
  params.destination = {500, 380, 520, 390};
  params.alphaPercent = -1;
  params.scaleXPercent = params.scaleYPercent = 50;
  graphics_->DrawQuad(picture, params);
  const platform::ScreenVertex* v = LastQuad();
  // For x, 11.5 left of the pivot shrinks to 5.75, giving 505.75 and with the half pixel 506.25; y
  // comes to 382.25 in the same way. The pivot is a fixed point here, not the rectangle's centre.
  EXPECT_NEAR(v[0].x, 511.5f + (500 - 511.5f) * 0.5f + 0.5f, 1e-4);
  EXPECT_NEAR(v[0].y, 383.5f + (380 - 383.5f) * 0.5f + 0.5f, 1e-4);
  EXPECT_EQ(Alpha(v[0].diffuse), 255);
}

TEST_F(QuadDrawerTest, AlphaFormsGiveTheirBytes) {
  TextureEntry* picture = Picture("alpha.png", MarkerImage(2, 2));
  const RectF src{0, 0, 2, 2}, dst{0, 0, 2, 2};
  struct Case {
    float alpha;
    int byte;
  };
  // Alpha is held between 0 and 1 before it becomes a byte, and 0.5 gives 128, where a fill of 50
  // percent below gives 127. The colour part stays white so that the picture's own colours are
  // kept.
  for (const Case& c : {Case{1.0f, 255}, Case{2.0f, 255}, Case{0.0f, 0}, Case{-1.0f, 0}, Case{0.5f, 128}}) {
    graphics_->DrawSprite(picture, src, dst, c.alpha, 0, 100, 100);
    EXPECT_EQ(LastQuad()[0].diffuse, uint32_t(c.byte) << 24 | 0xFFFFFFu) << c.alpha;
  }
  // Here the colour goes into the vertices whole, its top byte serving as the alpha.
  graphics_->DrawSpriteColored(picture, src, dst, 0x80FF0000u, 0, 100, 100);
  EXPECT_EQ(LastQuad()[2].diffuse, 0x80FF0000u);
  CelQuadParams cel;
  cel.source = {0, 0, 2, 2};
  cel.destination = {0, 0, 2, 2};
  cel.alphaPercent = 200;
  // One full turn more than 90 degrees, so the cel has to come out as a quarter turn.
  cel.angle = 450;
  cel.scale = 2.0f;
  graphics_->DrawAnimationCel(picture, cel);
  EXPECT_EQ(Alpha(LastQuad()[0].diffuse), 255);
  // Corner 0 is (-1, -1) from the centre; turned it is (1, -1), doubled (2, -2), so it lands at
  // (3.5, -0.5) with the half pixel.
  EXPECT_NEAR(LastQuad()[0].x, 1 + 2 + 0.5f, 1e-4);  // 90 degrees, doubled, about (1, 1)
  EXPECT_NEAR(LastQuad()[0].y, 1 - 2 + 0.5f, 1e-4);
  struct FillCase {
    int percent;
    int byte;
  };
  for (const FillCase& c :
       {FillCase{100, 255}, FillCase{50, 127}, FillCase{0, 0}, FillCase{150, 255}, FillCase{-20, 0}}) {
    // The alpha byte 0xAA in the colour is dropped and replaced by the one made from the
    // percentage, which is held between 0 and 100.
    graphics_->FillRect({10, 20, 30, 40}, c.percent, 0xAA123456u);
    EXPECT_EQ(LastQuad()[0].diffuse, uint32_t(c.byte) << 24 | 0x123456u) << c.percent;
    EXPECT_EQ(LastQuad()[0].x, 10.0f);  // fills take the rectangle as given
    EXPECT_EQ(LastQuad()[3].y, 40.0f);
  }
  EXPECT_EQ(device_->GetTexture(), nullptr);  // a fill unbinds the picture
}

TEST_F(QuadDrawerTest, FillRectBlendsOverTheFrame) {
  device_->Clear(platform::kClearTarget, 0xFFFFFFFFu, 1.0f);
  graphics_->FillRect({0, 0, 20, 20}, 50, 0x000000u);
  const platform::Image frame = device_->ReadTarget();
  // Half a fill has alpha 127, which leaves 128 of the white's 255.
  EXPECT_NEAR(Red(frame.At(10, 10)), 128, 1);
  EXPECT_EQ(frame.At(25, 10), 0xFFFFFFFFu);
}

TEST_F(QuadDrawerTest, RotatedAndScaledSpritesShowTheRightTexels) {
  // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
  platform::Image image(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      image.At(x, y) = y < 8 ? (x < 8 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 8 ? 0xFF0000FFu : 0xFFFFFFFFu);
  TextureEntry* picture = Picture("turn.png", image);
  // Doubled about the centre (108, 108): (92, 92)-(124, 124).
  graphics_->DrawSprite(picture, {0, 0, 16, 16}, {100, 100, 116, 116}, 1.0f, 0, 200, 200);
  // A quarter turn clockwise: red goes top-right.
  graphics_->DrawSprite(GetTextureCache()->Use("turn.png"), {0, 0, 16, 16}, {200, 100, 240, 140}, 1.0f, 90,
                        100, 100);
  const platform::Image frame = device_->ReadTarget();
  testing::SaveFrame(frame, "rotated_scaled");
  // The samples lie well inside their quadrants. Columns 90 and 126 below fall just outside the
  // doubled square, which spans 92 to 124.
  EXPECT_EQ(frame.At(96, 96), 0xFFFF0000u);
  EXPECT_EQ(frame.At(120, 96), 0xFF00FF00u);
  EXPECT_EQ(frame.At(96, 120), 0xFF0000FFu);
  EXPECT_EQ(frame.At(90, 96), 0xFF000000u);
  EXPECT_EQ(frame.At(126, 120), 0xFF000000u);
  EXPECT_EQ(frame.At(230, 110), 0xFFFF0000u);
  EXPECT_EQ(frame.At(210, 110), 0xFF0000FFu);
  EXPECT_EQ(frame.At(230, 130), 0xFF00FF00u);
  EXPECT_EQ(frame.At(210, 130), 0xFFFFFFFFu);
}

TEST_F(QuadDrawerTest, TiledBackgroundCoversTheScreenAndFoldsTheOffset) {
  platform::Image image(256, 256, 0xFF00FF00u);
  // The red edges mark where each copy of the picture begins.
  for (int i = 0; i < 256; ++i) image.At(0, i) = image.At(i, 0) = 0xFFFF0000u;  // red left and top edges
  TextureEntry* picture = Picture("bg.png", image);
  ScrollOffset offset{-5, 5};
  graphics_->DrawTiledBackground(picture, &offset, 1.0f);
  EXPECT_EQ(offset.x, -5);
  EXPECT_EQ(offset.y, 5);
  const platform::Image frame = device_->ReadTarget();
  testing::SaveFrame(frame, "tiled_background");
  // Copies at x = -5, 251, 507, 763 and y = -251, 5, 261, 517 (each one pixel on, as all sprites).
  for (int x : {252, 508, 764}) EXPECT_EQ(frame.At(x, 100), 0xFFFF0000u) << x;
  for (int y : {6, 262, 518}) EXPECT_EQ(frame.At(100, y), 0xFFFF0000u) << y;
  EXPECT_EQ(frame.At(251, 100), 0xFF00FF00u);
  EXPECT_EQ(frame.At(799, 599), 0xFF00FF00u);
  // The copies at x = -5 and y = -251, one pixel on, put texel (4, 250) here. Green therefore
  // shows that the corner is covered, by a copy starting off the screen.
  EXPECT_EQ(frame.At(0, 0), 0xFF00FF00u);
  offset = {-260, 5};
  graphics_->DrawTiledBackground(picture, &offset, 1.0f);
  // The offset is folded by the picture's width of 256 and written back to the caller: -260
  // becomes -4. The -5 above was already within one width and stayed as it was.
  EXPECT_EQ(offset.x, -4);
  // Nothing to tile: no draw, no division by zero.
  TextureEntry empty;
  empty.tiles.resize(1);
  graphics_->DrawTiledBackground(&empty, &offset, 1.0f);
  graphics_->DrawTiledBackground(picture, &offset, 0.0f);
}

TEST_F(QuadDrawerTest, PictureWiderThanTheDeviceDrawsSeamlesslyAsTiles) {
  // SetUp has already started a device, so it is stopped first and replaced by one that takes
  // textures of at most 256 texels.
  testing::StopTestGraphics();
  Start(256);
  TextureEntry* picture = Picture("wide.png", MarkerImage(600, 40));
  ASSERT_NE(picture, nullptr);
  // 600 columns need two tiles of 256 and a third for the remaining 88.
  ASSERT_EQ(picture->tilesAcross, 3u);
  graphics_->DrawSprite(picture, {0, 0, 600, 40}, {0, 100, 600, 140}, 1.0f, 0, 100, 100);
  // The same through the by-position placement.
  graphics_->DrawSpriteColored(picture, {0, 0, 600, 40}, {0, 200, 600, 240}, 0xFFFFFFFFu, 0, 100, 100);
  // A .pa8 cel may carry a source edge at the end of the int32 range: the tiles it covers are
  // drawn, cut at the destination's edge.
  CelQuadParams cel;
  cel.source = {0, 0, INT32_MAX, 40};
  cel.destination = {0, 300, 600, 340};
  graphics_->DrawAnimationCel(picture, cel);
  const platform::Image frame = device_->ReadTarget();
  testing::SaveFrame(frame, "tiled_picture");
  for (int row : {100, 200, 300}) {
    for (int x = 0; x < 599; ++x) {
      // Checks source row 7 across the joins at columns 256 and 512, where a gap or an overlap
      // would shift the red values.
      ASSERT_EQ(frame.At(x + 1, row + 1 + 7), Marker(x, 7)) << "column " << x << " row " << row;
    }
  }
  // The last tile stays bound.
  EXPECT_EQ(device_->GetTexture(), picture->tiles[2].texture.get());
}

// Rows of tiles follow one another as columns do: each row starts below the rows already drawn,
// also for a source window that crosses tile edges both ways.
TEST_F(QuadDrawerTest, PictureLargerBothWaysDrawsItsTileRowsInPlace) {
  testing::StopTestGraphics();
  Start(256);
  TextureEntry* picture = Picture("grid.png", MarkerImage(300, 300));
  ASSERT_NE(picture, nullptr);
  // 300 texels are 256 and 44 more, so there are two tiles each way.
  ASSERT_EQ(picture->tilesAcross, 2u);
  ASSERT_EQ(picture->tilesDown, 2u);
  graphics_->DrawSprite(picture, {0, 0, 300, 300}, {10, 10, 310, 310}, 1.0f, 0, 100, 100);
  graphics_->DrawSpriteColored(picture, {0, 0, 300, 300}, {400, 10, 700, 310}, 0xFFFFFFFFu, 0, 100, 100);
  // The window from 200 to 300 crosses the tile edge at 256 both ways: 56 texels come from the
  // first tile and 44 from the second, so all four tiles take part.
  graphics_->DrawSprite(picture, {200, 200, 300, 300}, {10, 400, 110, 500}, 1.0f, 0, 100, 100);
  const platform::Image frame = device_->ReadTarget();
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) {
      ASSERT_EQ(frame.At(11 + x, 11 + y), Marker(x, y)) << x << "," << y;
      ASSERT_EQ(frame.At(401 + x, 11 + y), Marker(x, y)) << x << "," << y;
      // The third sprite is only 100 by 100, so it is compared for that part of the loop.
      if (x < 100 && y < 100) {
        ASSERT_EQ(frame.At(11 + x, 401 + y), Marker(200 + x, 200 + y)) << x << "," << y;
      }
    }
  }
}

TEST_F(QuadDrawerTest, NothingToDrawAndNoBuffer) {
  // Without a picture there is nothing to draw, which counts as success. A missing vertex buffer,
  // as below, gives 0 for sprites and fills alike.
  EXPECT_EQ(graphics_->DrawSprite(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, 1.0f, 0, 100, 100), 1);
  TextureEntry* picture = Picture("one.png", MarkerImage(1, 1));
  graphics_->ReleaseVertexBuffer();
  EXPECT_EQ(graphics_->DrawSprite(picture, {0, 0, 1, 1}, {0, 0, 1, 1}, 1.0f, 0, 100, 100), 0);
  EXPECT_EQ(graphics_->FillRect({0, 0, 1, 1}, 100, 0), 0);
}

TEST(ScreenHelpersTest, PointInTriangleCountsEdgesAndCorners) {
  const float triangle[6] = {0, 0, 10, 0, 0, 10};
  struct Case {
    float x, y;
    int inside;
  };
  // The long side runs where x + y = 10: (5, 5) lies on it and counts as inside, while (6, 6) is
  // beyond it.
  for (const Case& c :
       {Case{1, 1, 1}, Case{0, 0, 1}, Case{5, 5, 1}, Case{5, 0, 1}, Case{6, 6, 0}, Case{-1, 1, 0}}) {
    const float point[2] = {c.x, c.y};
    EXPECT_EQ(PointInTriangle2D(triangle, point), c.inside) << c.x << "," << c.y;
  }
  const float degenerate[6] = {3, 3, 3, 3, 3, 3};
  const float anywhere[2] = {100, -7};
  // With the three corners at one point the edges have no length, so there is no side to rule a
  // point out by, and even a distant point counts as inside.
  EXPECT_EQ(PointInTriangle2D(degenerate, anywhere), 1);

  float points[4] = {1.25f, -3.5f, 0.1f, 799.9f};
  // The count is in points, so 2 covers all four floats. x goes through + 400 - 400 and y through
  // + 300 - 300; 1.25 and -3.5 survive exactly, while 0.1 is rounded at the larger size and comes
  // back as about 0.100006.
  AdjustScreenPoints(points, 2);
  EXPECT_EQ(points[0], 1.25f);
  EXPECT_EQ(points[1], -3.5f);
  EXPECT_EQ(points[2], (0.1f + 400.0f) - 400.0f);  // single-precision round trip
  EXPECT_EQ(points[3], (799.9f + 300.0f) - 300.0f);
  // Repeated calls return the same object, which stays until DeleteScrollOffset.
  EXPECT_EQ(GetScrollOffset(), GetScrollOffset());
  DeleteScrollOffset();
}

}  // namespace
}  // namespace zeq
