/*
 * Exercises the texture cache with real pictures: loading by name, reference counts, purge levels,
 * remembered misses, tiles, half-size storage and handles that outlast a reset. The fixture starts
 * a test device, and with it the cache, inside a temporary working folder. Tests write PNG files
 * there or hand bytes to the cache, then read texels back. Many pictures encode their own
 * coordinates, so a shifted or wrongly split copy shows as a wrong colour. The last test needs no
 * device and feeds hand-made headers to the picture size reader.
 */
#include "engine/texture_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/lookup_misses.h"
#include "platform/image.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"

namespace zeq {
namespace {

using testing::ScopedWorkingFolder;
using testing::TempFolder;
using testing::WriteTestFile;

// Pixel (x, y) of the test pictures: its column in red/green and its row in blue, opaque.
uint32_t Marker(int x, int y) {
  // Column 299 is 0x12B, so Marker(299, 19) is 0xFF2B0113. Rows repeat after 256, and the full
  // alpha keeps a marker from equalling the transparent 0 of a margin.
  return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t((x >> 8) & 0xFF) << 8 | uint32_t(y & 0xFF);
}

std::vector<uint8_t> MarkerPng(int w, int h) {
  platform::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.At(x, y) = Marker(x, y);
  return platform::EncodePng(image);
}

// Loose files in a fresh working folder stand in for the archives.
class TextureCacheTest : public ::testing::Test {
 protected:
  void Start(int maxTextureSize = 0) {
    DeleteArchive();
    graphics_ = testing::StartTestGraphics(maxTextureSize);
    ASSERT_NE(graphics_, nullptr);
    cache_ = GetTextureCache();
  }
  void SetUp() override { Start(); }
  void TearDown() override {
    testing::StopTestGraphics();
    // The option words are global, so a test that switches on half-size textures would otherwise
    // change the loads of later tests.
    GetGameOptions()->working = kDefaultOptionWords;
    DeleteArchive();
  }

  TempFolder folder_;
  // Must follow folder_, whose path it takes during construction. Members are destroyed in reverse
  // order, so this one goes before the folder does.
  ScopedWorkingFolder working_{folder_.Path()};
  GraphicsDevice* graphics_ = nullptr;
  TextureCache* cache_ = nullptr;
};

TEST_F(TextureCacheTest, UseLoadsOnceBindsAndAddsNoReference) {
  WriteTestFile(folder_ / "zeqres01.png", MarkerPng(300, 20));
  TextureEntry* first = cache_->Use("zeqres01.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache_->Use("zeqres01.png"), first);
  EXPECT_EQ(first->refCount, 1);
  EXPECT_EQ(first->purgeLevel, 0);
  EXPECT_EQ(first->imageWidth, 300);
  EXPECT_EQ(first->imageHeight, 20);
  // Rounded up to powers of two, the picture at the top left and the margin transparent.
  ASSERT_EQ(first->tiles.size(), 1u);
  const platform::DrawTexture& texture = *first->tiles[0].texture;
  EXPECT_EQ(texture.Width(), 512);
  EXPECT_EQ(texture.Height(), 32);
  EXPECT_EQ(first->tiles[0].width, 512);
  EXPECT_EQ(first->tileHeight, 32);
  EXPECT_EQ(texture.Texels().At(299, 19), Marker(299, 19));
  EXPECT_EQ(texture.Texels().At(300, 0), 0u);
  EXPECT_EQ(GetDrawDevice()->GetTexture(), &texture);
  EXPECT_EQ(cache_->Use(""), nullptr);
}

TEST_F(TextureCacheTest, NamesAreBareFileNames) {
  WriteTestFile(folder_ / "face.png", MarkerPng(4, 4));
  TextureEntry* entry = cache_->Use("../elsewhere/face.png");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "face.png");
  EXPECT_EQ(cache_->Use("face.png"), entry);
  EXPECT_EQ(cache_->Use(".."), nullptr);
}

TEST_F(TextureCacheTest, AMissingPictureIsLookedUpOnceUntilThePurge) {
  EXPECT_EQ(cache_->Use("late.png"), nullptr);
  WriteTestFile(folder_ / "late.png", MarkerPng(2, 2));
  // The file exists by now, but the remembered miss answers first. Purge forgets misses as well as
  // entries, so the next Use searches again.
  EXPECT_EQ(cache_->Use("late.png"), nullptr);
  cache_->Purge(0);
  EXPECT_NE(cache_->Use("late.png"), nullptr);
}

// The observer hears of a name found nowhere from the archive and from the cache, each time it
// is asked for; of a damaged picture only from the cache; of a found picture nothing.
TEST_F(TextureCacheTest, LookupMissesAreReportedToTheObserver) {
  std::vector<uint8_t> png = MarkerPng(4, 4);
  WriteTestFile(folder_ / "good.png", png);
  png.resize(png.size() / 2);
  WriteTestFile(folder_ / "half.png", png);
  std::vector<std::string> misses;
  // The observer holds a reference to the local vector, so it must be removed before the test
  // returns. The last Use of gone.png shows that it stays silent afterwards.
  SetLookupMissObserver([&misses](LookupKind kind, std::string_view name) {
    misses.push_back((kind == LookupKind::kTexture ? "texture " : "file ") + std::string(name));
  });
  EXPECT_NE(cache_->Use("good.png"), nullptr);
  EXPECT_EQ(cache_->Use("gone.png"), nullptr);
  EXPECT_EQ(cache_->Use("gone.png"), nullptr);
  EXPECT_EQ(cache_->Use("half.png"), nullptr);
  SetLookupMissObserver({});
  EXPECT_EQ(cache_->Use("gone.png"), nullptr);
  // The archive reports gone.png once, since the remembered miss answers the second Use, while the
  // cache reports it both times. There is no file line for half.png because the archive finds it
  // and the decoding is what fails.
  EXPECT_EQ(misses, (std::vector<std::string>{"file gone.png", "texture gone.png", "texture gone.png",
                                              "texture half.png"}));
}

TEST_F(TextureCacheTest, DamagedPicturesLeaveNothingBehind) {
  std::vector<uint8_t> png = MarkerPng(8, 8);
  // A PNG ends with a 12-byte IEND chunk, so losing 20 bytes also damages the chunk before it.
  png.resize(png.size() - 20);
  WriteTestFile(folder_ / "cut.png", png);
  WriteTestFile(folder_ / "text.png", testing::TestBytes("not a picture at all, no header"));
  // The cache already holds the named textures made at the start, so the count is compared with
  // this one and not with zero.
  const size_t before = cache_->EntryCount();
  EXPECT_EQ(cache_->LoadFromArchive("cut.png", 0), 0);
  EXPECT_EQ(cache_->LoadFromArchive("text.png", 0), 0);
  EXPECT_EQ(cache_->LoadFromMemory("mem.png", testing::TestBytes("BM"), kNamedTextureLevel), 0);
  EXPECT_EQ(cache_->EntryCount(), before);
}

TEST_F(TextureCacheTest, LoadFromMemoryCountsReferencesAndEmptyBuffersOnlyAddOne) {
  EXPECT_EQ(cache_->LoadFromMemory("scene01.png", {}, 0), 0);
  EXPECT_EQ(cache_->Find("scene01.png"), nullptr);
  ASSERT_EQ(cache_->LoadFromMemory("scene01.png", MarkerPng(16, 16), kNamedTextureLevel), 1);
  EXPECT_EQ(cache_->Find("scene01.png")->purgeLevel, kNamedTextureLevel);
  // A name already present gains a reference and the new bytes are ignored. With the first load
  // and the empty buffer below, the count comes to 3.
  EXPECT_EQ(cache_->LoadFromMemory("scene01.png", MarkerPng(99, 99), kNamedTextureLevel), 1);
  EXPECT_EQ(cache_->LoadFromMemory("scene01.png", {}, 0), 1);
  EXPECT_EQ(cache_->Find("scene01.png")->refCount, 3);
  EXPECT_EQ(cache_->Find("scene01.png")->imageWidth, 16);  // the first picture stays
}

TEST_F(TextureCacheTest, ReleaseRemovesAtTheLastReference) {
  WriteTestFile(folder_ / "cel.png", MarkerPng(4, 4));
  ASSERT_EQ(cache_->LoadFromArchive("cel.png", 0), 1);
  ASSERT_EQ(cache_->LoadFromArchive("cel.png", 0), 1);
  cache_->Release("cel.png");
  EXPECT_NE(cache_->Find("cel.png"), nullptr);
  cache_->Release("cel.png");
  EXPECT_EQ(cache_->Find("cel.png"), nullptr);
  cache_->Release("cel.png");
  cache_->Release("");
}

TEST_F(TextureCacheTest, PurgeLevelsKeepWhatIsAbove) {
  WriteTestFile(folder_ / "archive.png", MarkerPng(4, 4));
  ASSERT_NE(cache_->Use("archive.png"), nullptr);
  ASSERT_EQ(cache_->LoadFromMemory("handed.png", MarkerPng(4, 4), kNamedTextureLevel), 1);
  // Removes entries of level 0 and keeps those above it. The handed-in picture and the named
  // textures have a higher level and go only with kPurgeEverything.
  cache_->Purge(0);
  EXPECT_EQ(cache_->Find("archive.png"), nullptr);
  EXPECT_NE(cache_->Find("handed.png"), nullptr);
  for (const NamedTextureSize& t : kNamedTextures) EXPECT_NE(cache_->Find(t.name), nullptr) << t.name;
  cache_->Purge(kPurgeEverything);
  EXPECT_EQ(cache_->EntryCount(), 0u);
}

TEST_F(TextureCacheTest, ColourKeyBecomesTransparent) {
  platform::Image image(2, 1);
  image.At(0, 0) = 0xFFFF00FFu;
  image.At(1, 0) = 0xFF00FF00u;
  WriteTestFile(folder_ / "keyed.png", platform::EncodePng(image));
  ASSERT_EQ(cache_->LoadFromArchive("keyed.png", 0xFFFF00FFu), 1);
  const TextureEntry* entry = cache_->Find("keyed.png");
  EXPECT_EQ(entry->colourKey, 0xFFFF00FFu);
  EXPECT_EQ(entry->tiles[0].texture->Texels().At(0, 0), 0u);
  EXPECT_EQ(entry->tiles[0].texture->Texels().At(1, 0), 0xFF00FF00u);
}

TEST_F(TextureCacheTest, WidePictureOnASmallDeviceBecomesTiles) {
  // The size limit is given when the device starts, so the fixture's device is stopped first;
  // Start then fetches the new cache.
  testing::StopTestGraphics();
  Start(1024);
  WriteTestFile(folder_ / "wide.png", MarkerPng(2048, 600));
  const TextureEntry* entry = cache_->Use("wide.png");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->tilesAcross, 2u);
  EXPECT_EQ(entry->tilesDown, 1u);
  ASSERT_EQ(entry->tiles.size(), 2u);
  for (const TextureTile& tile : entry->tiles) {
    EXPECT_EQ(tile.texture->Width(), 1024);
    EXPECT_EQ(tile.texture->Height(), 1024);
    EXPECT_EQ(tile.width, 1024);
  }
  // Tile 1 starts at source column 1024, so its texel 1023 is column 2047. The 600 rows fit in one
  // tile of 1024, and the rows below them stay transparent.
  const platform::Image& second = entry->tiles[1].texture->Texels();
  EXPECT_EQ(second.At(0, 0), Marker(1024, 0));
  EXPECT_EQ(second.At(1023, 599), Marker(2047, 599));
  EXPECT_EQ(second.At(0, 600), 0u);
  // Blank textures wider than the device are tiled too.
  ASSERT_EQ(cache_->CreateBlank("BLANK", 1500, 10, kNamedTextureLevel, 0), 1);
  EXPECT_EQ(cache_->Find("BLANK")->tiles.size(), 2u);
}

TEST_F(TextureCacheTest, HalfSizePicturesFromMemoryKeepTheirFullRecordedSize) {
  GetGameOptions()->working[0] |= kOptionHalfSizeTextures;
  // Two-pixel checks average to one flat colour; the last source column is darker.
  platform::Image image(800, 600, 0xFF804020u);
  ASSERT_EQ(cache_->LoadFromMemory("scene.png", platform::EncodePng(image), kNamedTextureLevel), 1);
  const TextureEntry* entry = cache_->Find("scene.png");
  const platform::DrawTexture& texture = *entry->tiles[0].texture;
  // Both 800 and 600 round up to 1024 and are halved to 512. The tile still records 1024, so its
  // size stays in full-size picture units.
  EXPECT_EQ(texture.Width(), 512);
  EXPECT_EQ(texture.Height(), 512);
  EXPECT_EQ(entry->tiles[0].width, 1024);
  EXPECT_EQ(entry->tileHeight, 1024);
  EXPECT_EQ(entry->imageWidth, 800);
  // The picture fills (0, 0)-(401, 301): one texel more than half each way.
  EXPECT_EQ(texture.Texels().At(0, 0), 0xFF804020u);
  EXPECT_EQ(texture.Texels().At(400, 300), 0xFF804020u);
  EXPECT_EQ(texture.Texels().At(401, 300), 0u);
  EXPECT_EQ(texture.Texels().At(400, 301), 0u);
  // Pictures from the archives are never halved.
  WriteTestFile(folder_ / "full.png", platform::EncodePng(image));
  EXPECT_EQ(cache_->Use("full.png")->tiles[0].texture->Width(), 1024);
}

TEST_F(TextureCacheTest, HalfSizeTilesAreHalfTheDeviceMaximum) {
  testing::StopTestGraphics();
  Start(256);
  GetGameOptions()->working[0] |= kOptionHalfSizeTextures;
  ASSERT_EQ(cache_->LoadFromMemory("wide.png", MarkerPng(300, 100), kNamedTextureLevel), 1);
  const TextureEntry* entry = cache_->Find("wide.png");
  ASSERT_EQ(entry->tiles.size(), 2u);
  // The limit of 256 splits 300 columns into 256 and 44, and a tile is stored at half of 256. The
  // second part takes 44 / 2 + 1 = 23 columns and 100 / 2 + 1 = 51 rows, so (22, 50) is its last
  // filled texel.
  EXPECT_EQ(entry->tiles[1].texture->Width(), 128);
  EXPECT_EQ(entry->tiles[1].width, 256);
  // The second tile's 44 x 100 part lands in (0, 0)-(23, 51).
  EXPECT_NE(entry->tiles[1].texture->Texels().At(22, 50), 0u);
  EXPECT_EQ(entry->tiles[1].texture->Texels().At(23, 0), 0u);
  EXPECT_EQ(entry->tiles[1].texture->Texels().At(0, 51), 0u);
}

// A picture held over a forced reset: the reset frees every entry, the handle finds the
// picture again (read from the archives once more) and draws it.
TEST_F(TextureCacheTest, AHandleDrawsItsPictureAfterAForcedReset) {
  WriteTestFile(folder_ / "held.png", MarkerPng(8, 8));
  const TextureHandle held = TextureCache::Handle("pictures/held.png");
  EXPECT_EQ(held.name(), "held.png");
  EXPECT_EQ(held.Find(), nullptr) << "a handle loads nothing by itself";
  // The handle is resolved inside the lambda, anew for each drawing; an entry pointer kept across
  // the reset would dangle. The quad starts at (100, 50) and lands one pixel further, so picture
  // pixel (3, 5) is read at (104, 56).
  const auto drawnPixel = [&] {
    platform::DrawDevice* device = GetDrawDevice();
    device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    device->BeginScene();
    EXPECT_EQ(graphics_->DrawSprite(held.Use(), {0, 0, 8, 8}, {100, 50, 108, 58}, 1.0f, 0, 100, 100), 1);
    device->EndScene();
    return device->ReadTarget().At(101 + 3, 51 + 5);
  };
  EXPECT_EQ(drawnPixel(), Marker(3, 5));
  ASSERT_EQ(graphics_->ForceReset(), 1);
  EXPECT_EQ(held.Find(), nullptr) << "the reset dropped the picture";
  EXPECT_EQ(drawnPixel(), Marker(3, 5));

  // A picture handed in from memory is back once its owner hands it in again.
  ASSERT_EQ(cache_->LoadFromMemory("scene.png", MarkerPng(4, 4), kNamedTextureLevel), 1);
  const TextureHandle scene = TextureCache::Handle("scene.png");
  cache_->Purge(kPurgeEverything);
  // No file backs scene.png, so this Use fails and leaves a remembered miss. Handing the picture
  // in again must make it found all the same.
  EXPECT_EQ(scene.Use(), nullptr);
  ASSERT_EQ(cache_->LoadFromMemory("scene.png", MarkerPng(4, 4), kNamedTextureLevel), 1);
  ASSERT_NE(scene.Use(), nullptr);
  EXPECT_EQ(scene.Use()->imageWidth, 4);
}

TEST(PictureSizeTest, HeaderSniffReadsBmpAndThePngTag) {
  int64_t w = 0, h = 0;
  std::vector<uint8_t> png(24, 0);
  // The PNG signature stays zero, so the IHDR tag at offset 12 is what identifies the picture.
  // Width and height follow as big-endian words at 16 and 20: 0x0320 is 800 and 0x0258 is 600.
  std::memcpy(&png[12], "IHDR", 4);
  const uint8_t size[8] = {0, 0, 0x03, 0x20, 0, 0, 0x02, 0x58};
  std::memcpy(&png[16], size, 8);
  ASSERT_TRUE(ReadPictureSize(png.data(), png.size(), &w, &h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  std::vector<uint8_t> bmp(26, 0);
  // A BMP keeps its width at offset 18 and its height at 22, both little-endian. 0xFFFFFFF0 reads
  // as -16, the height of a top-down bitmap, and the sign must be kept.
  bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 0x10, bmp[22] = 0xF0, bmp[23] = 0xFF, bmp[24] = 0xFF, bmp[25] = 0xFF;
  ASSERT_TRUE(ReadPictureSize(bmp.data(), bmp.size(), &w, &h));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, -16);
  // Too short for the fields it needs, or neither kind: no size.
  EXPECT_FALSE(ReadPictureSize(bmp.data(), 25, &w, &h));
  EXPECT_FALSE(ReadPictureSize(png.data(), 23, &w, &h));
  const std::vector<uint8_t> other(100, 'x');
  EXPECT_FALSE(ReadPictureSize(other.data(), other.size(), &w, &h));
}

}  // namespace
}  // namespace zeq
