/*
 * Follows rendered text from the pixels of a TextSurface into the textures of the cache, and once
 * on to the drawn frame. The fixture starts a test device and draws on an 800 x 96 surface; most
 * tests then fill the target texture with a marker value, upload or clear, and compare texels with
 * the surface. The device has to start first, because the textures come from its cache, and its
 * size limit decides whether the message texture is one tile or two.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics_device.h"
#include "engine/text_surface.h"
#include "engine/texture_cache.h"
#include "platform/cp932.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

// Cannot be mistaken for an uploaded pixel: those have alpha equal to red, and here alpha is 0x12
// while red is 0x34.
constexpr uint32_t kSentinel = 0x12345678u;

class TextUploadTest : public ::testing::Test {
 protected:
  // False (the test skipped, or failed under CI) without a device or its text surface.
  bool StartDevice(int maxTextureSize) {
    // The ASSERT and skip macros return only from the function they stand in, and ASSERT needs a
    // void one. StartOrEnd therefore does the work, and its outcome becomes a bool that a test
    // must check before it touches the cache.
    StartOrEnd(maxTextureSize);
    return !IsSkipped() && !HasFatalFailure();
  }
  void StartOrEnd(int maxTextureSize) {
    if (testing::StartTestGraphics(maxTextureSize) == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
    ASSERT_EQ(surface_.Create(800, 96, 32), 1);
    // Text at both ends of the surface, so every tile of a texture gets some.
    surface_.DrawTextBlock(platform::Utf8ToCp932("漢字のテスト"), 32);
    // 0x8ABF is the CP932 code of 漢. At x 760 it falls in the second tile when tiles are 512 wide.
    surface_.DrawGlyph(0x8ABF, 760, 60, 32);
  }
  void TearDown() override { testing::StopTestGraphics(); }

  TextureEntry* Entry(const char* name) {
    TextureEntry* entry = GetTextureCache()->Find(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry;
  }
  static void Fill(platform::DrawTexture& texture, uint32_t value) {
    const platform::DrawTexture::LockedRect locked = texture.Lock();
    for (int y = 0; y < texture.Height(); ++y) {
      // The pitch counts bytes and may exceed four times the width, so rows are stepped on a byte
      // pointer before the cast back to pixels.
      std::fill_n(reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(locked.bits) + y * locked.pitch),
                  texture.Width(), value);
    }
    texture.Unlock();
  }
  static uint32_t Texel(const platform::DrawTexture& texture, int x, int y) {
    return texture.Texels().At(x, y);
  }
  uint32_t SurfacePixel(int x, int y) const { return surface_.pixels()[y * surface_.width() + x]; }
  // Takes a pixel with an empty top byte and copies red into alpha: 0x00C0C0C0 becomes 0xC0C0C0C0,
  // and black stays 0.
  static uint32_t Expected(uint32_t pixel) { return pixel == 0 ? 0 : (pixel >> 16) << 24 | pixel; }

  // Every texel of `texture` is the converted surface pixel at (texel + origin) where the
  // surface covers it, and `outside` elsewhere.
  void ExpectCopied(const platform::DrawTexture& texture, int originX, int originY, uint32_t outside) {
    for (int y = 0; y < texture.Height(); ++y) {
      for (int x = 0; x < texture.Width(); ++x) {
        const int sx = x + originX;
        const int sy = y + originY;
        // With originX 512, texel 287 is surface column 799 and covered, while texel 288 is column
        // 800 and must hold the outside value. Just the upper bounds are tested, so origins must
        // not be negative.
        const bool covered = sx < surface_.width() && sy < surface_.height();
        ASSERT_EQ(Texel(texture, x, y), covered ? Expected(SurfacePixel(sx, sy)) : outside) << x << "," << y;
      }
    }
  }

  TextSurface surface_;
};

TEST_F(TextUploadTest, AlphaComesFromBrightness) {
  if (!StartDevice(0)) return;
  TextureEntry* message = Entry("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->tiles.size(), 1u);
  platform::DrawTexture& texture = *message->tiles[0].texture;
  Fill(texture, kSentinel);
  surface_.UploadToMessageTexture();
  ExpectCopied(texture, 0, 0, kSentinel);
  // Glyph greys 192..255 become as opaque as they are bright; black becomes transparent.
  int grey = 0;
  // The loops stay inside the surface, since the marker left beyond it would fail the alpha check.
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 800; ++x) {
      const uint32_t t = Texel(texture, x, y);
      if (t != 0) {
        ASSERT_EQ(t >> 24, (t >> 16) & 0xFF);
        grey += (t >> 24) < 255 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(grey, 0) << "antialiased edges keep partial alpha";
}

TEST_F(TextUploadTest, WideSurfaceFillsANarrowTextureWithItsLeftColumns) {
  if (!StartDevice(0)) return;
  TextureEntry* score = Entry("SCORETEXTURE01");
  ASSERT_NE(score, nullptr);
  platform::DrawTexture& texture = *score->tiles[0].texture;
  ASSERT_EQ(texture.Width(), 256);
  Fill(texture, kSentinel);
  surface_.UploadToTexture(score);
  ExpectCopied(texture, 0, 0, kSentinel);
  surface_.UploadToTexture(nullptr);  // a missing texture is not written
}

TEST_F(TextUploadTest, TiledTexturesGetTheirPartOfTheSurface) {
  if (!StartDevice(512)) return;
  TextureEntry* message = Entry("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(message->tilesAcross, 2u);
  ASSERT_EQ(message->tilesDown, 1u);
  for (TextureTile& tile : message->tiles) Fill(*tile.texture, kSentinel);
  surface_.UploadToMessageTexture();
  ExpectCopied(*message->tiles[0].texture, 0, 0, kSentinel);
  ExpectCopied(*message->tiles[1].texture, message->tileWidth, 0, kSentinel);
  EXPECT_NE(Texel(*message->tiles[1].texture, 760 - 512 + 10, 80), 0u) << "the glyph at the right end";
}

TEST_F(TextUploadTest, ClearingTheMessageTextureMakesTheSurfaceRowsOpaqueBlack) {
  if (!StartDevice(0)) return;
  TextureEntry* message = Entry("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  platform::DrawTexture& texture = *message->tiles[0].texture;
  Fill(texture, kSentinel);
  ClearMessageTexture(surface_);
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      ASSERT_EQ(Texel(texture, x, y), y < 96 ? 0xFF000000u : kSentinel) << x << "," << y;
    }
  }
  // Clear resets the surface as well; the next upload makes its black transparent again.
  surface_.Clear();
  EXPECT_EQ(surface_.penX(), 32);
  EXPECT_EQ(std::count(surface_.pixels().begin(), surface_.pixels().end(), 0u), 800 * 96);
  surface_.UploadToMessageTexture();
  // The upload writes nothing past column 799, so this texel still holds the opaque black of the
  // clear.
  EXPECT_EQ(Texel(texture, 900, 10), 0xFF000000u) << "past the surface's width";
  EXPECT_EQ(Texel(texture, 10, 10), 0u);
}

TEST_F(TextUploadTest, ClearingATiledMessageTextureStaysWhereTheSurfaceIs) {
  if (!StartDevice(512)) return;
  TextureEntry* message = Entry("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  for (TextureTile& tile : message->tiles) Fill(*tile.texture, kSentinel);
  ClearMessageTexture(surface_);
  const platform::DrawTexture& right = *message->tiles[1].texture;
  // Surface column 799 is column 287 of the right tile, and row 95 is the last surface row. Unlike
  // the single texture in the test before, a tiled one is not blackened to the right of the
  // surface.
  EXPECT_EQ(Texel(right, 800 - 512 - 1, 95), 0xFF000000u);
  EXPECT_EQ(Texel(right, 800 - 512, 95), kSentinel);
  EXPECT_EQ(Texel(right, 0, 96), kSentinel);
}

TEST_F(TextUploadTest, TypewriterTextReachesTheMessageTextureAtEveryStep) {
  if (!StartDevice(0)) return;
  TextureEntry* message = Entry("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  const platform::DrawTexture& texture = *message->tiles[0].texture;
  surface_.Reset();
  const std::string text = platform::Utf8ToCp932("漢字");
  // Draws the first of two characters and uploads by itself; 0 means that more text remains, and
  // the call that draws the last character returns 1. Texels outside the surface are 0 here
  // because this test fills in no marker.
  EXPECT_EQ(surface_.DrawTextProgressive(text, 32, false), 0);
  ExpectCopied(texture, 0, 0, 0);
  // Without this count, two blank images would pass the comparison.
  const int firstInk = static_cast<int>(std::count_if(
      texture.Texels().pixels.begin(), texture.Texels().pixels.end(), [](uint32_t t) { return t != 0; }));
  EXPECT_GT(firstInk, 0);
  EXPECT_EQ(surface_.DrawTextProgressive(text, 32, false), 1);
  ExpectCopied(texture, 0, 0, 0);
}

// Drawn over a blue frame, the text stands on transparency: blue where the surface is black,
// white where the glyph is fully covered. Quads land one pixel right and down of their
// corners (the +0.5 placement on integer pixel centres).
TEST_F(TextUploadTest, DrawnMessageTextureShowsTextOverTheFrame) {
  if (!StartDevice(0)) return;
  surface_.UploadToMessageTexture();
  GraphicsDevice* graphics = GetGraphicsDevice();
  platform::DrawDevice* device = GetDrawDevice();
  device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF0000FFu, 1.0f);
  TextureEntry* message = GetTextureCache()->Use("MESSAGETEXTURE");
  ASSERT_NE(message, nullptr);
  ASSERT_EQ(graphics->DrawSprite(message, {0, 0, 800, 96}, {0, 100, 800, 196}, 1.0f, 0, 100, 100), 1);
  const platform::Image frame = device->ReadTarget();
  testing::SaveFrame(frame, "text_over_frame");
  int white = 0;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 799; ++x) {
      const uint32_t pixel = SurfacePixel(x, y);
      // Surface pixel (0, 0) shows at frame (1, 101), as the quad starts at row 100 and lands one
      // pixel further. The mask drops the frame's alpha. Partly covered pixels match neither
      // branch below, so their blended colour goes unchecked.
      const uint32_t shown = frame.At(x + 1, y + 101) & 0x00FFFFFFu;
      if (pixel == 0) {
        ASSERT_EQ(shown, 0x0000FFu) << x << "," << y;
      } else if (pixel == 0xFFFFFFu) {
        ASSERT_EQ(shown, 0xFFFFFFu) << x << "," << y;
        ++white;
      }
    }
  }
  EXPECT_GT(white, 100);
}

}  // namespace
}  // namespace zeq
