#include "table/tile_drawing.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "mahjong/round_state.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/demo_models.h"
#include "tools/tile_pictures.h"

namespace zeq {
namespace {

using platform::Vec3;
using testing::ModelScene;

TEST(TileFacePictureTest, EveryKindHasItsPictureAndTheVariantsTheirs) {
  std::set<std::string_view> pictures;
  for (TileKind kind : kTileKindOrder) {
    std::string_view name = TileFacePicture(kind);
    ASSERT_FALSE(name.empty()) << kind;
    pictures.insert(name);
  }
  EXPECT_EQ(pictures.size(), 34u);
  EXPECT_EQ(TileFacePicture(kEast), "mjtx0201.png");
  EXPECT_EQ(TileFacePicture(kNorth), "mjtx0204.png");
  EXPECT_EQ(TileFacePicture(kWhiteDragon), "mjtx0205.png");
  EXPECT_EQ(TileFacePicture(kRedDragon), "mjtx0207.png");
  EXPECT_EQ(TileFacePicture(kSuitCharacters | 0), "mjtx0301.png");
  EXPECT_EQ(TileFacePicture(kSuitCircles | 8), "mjtx0409.png");
  EXPECT_EQ(TileFacePicture(kSuitBamboo | 3), "mjtx0504.png");

  struct Case {
    TileCode tile;
    std::string_view picture;
  };
  const Case cases[] = {
      {kSuitCharacters | 4 | kTileRedFive, "mjtx0305b.png"},
      {kSuitCircles | 4 | kTileRedFive | kTileSideways, "mjtx0405b.png"},
      {kSuitBamboo | 4 | kTileRedFive, "mjtx0505b.png"},
      {kSuitBamboo | 3 | kTileRedFive, "mjtx0504.png"},  // only fives are red
      {kWhiteDragon | kTileMarkedWhite, "mjtx0205b.png"},
      {kGreenDragon | kTileMarkedWhite, "mjtx0206.png"},
      {kSuitDragon | 4 | kTileRedFive, ""},  // a red five is never a dragon...
      {kSuitWind | 4 | kTileRedFive, ""},    // ...or a wind
      {kSuitWind | 3 | kTileFaceDown | kTileClaimed, "mjtx0204.png"},
      {0, ""},
      {kSuitCharacters | 9, ""},
      {kSuitCharacters | kSuitCircles | 1, ""},
      {0x2000 | 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TileFacePicture(c.tile), c.picture) << std::hex << c.tile;
}

TEST(DealerMarkerPictureTest, FaceByRoundWindAndMatchLength) {
  const char* plain[] = {"mjtx0005.png", "mjtx0006.png", "mjtx0008.png", "mjtx0007.png"};
  const char* eastNorth[] = {"mjtx0005.png", "mjtx0007.png", "mjtx0005.png", "mjtx0007.png"};
  for (int wind = 1; wind <= 4; ++wind) {
    EXPECT_EQ(DealerMarkerPicture(wind, 2), plain[wind - 1]);
    EXPECT_EQ(DealerMarkerPicture(wind, 4), eastNorth[wind - 1]);
  }
  EXPECT_EQ(DealerMarkerPicture(0, 2), "");
  EXPECT_EQ(DealerMarkerPicture(5, 4), "");
}

// On the real device with the demo tile: each tile kind gets a solid picture of its own colour,
// and the camera looks straight down on the table.
class TileDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scene_.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    ResetRoundState();
    scene_.AddFile(kTileModel, tools::MakeTileModel());
    scene_.AddFile(kDealerMarkerModel, tools::MakeDealerMarkerModel());
    scene_.AddSolidPicture("mjtx0201.png", 0xFF808080);
    scene_.AddSolidPicture("mjtx0301.png", 0xFFFF0000);
    scene_.AddSolidPicture("mjtx0302.png", 0xFF00FF00);
    scene_.AddSolidPicture("mjtx0303.png", 0xFF0000FF);
    scene_.AddSolidPicture("mjtx0305.png", 0xFFFFFF00);
    scene_.AddSolidPicture("mjtx0305b.png", 0xFFFF00FF);
    scene_.AddSolidPicture("mjtx0005.png", 0xFF808080);
    scene_.AddSolidPicture("mjtx0006.png", 0xFF00FFFF);
    scene_.LookAt({0, 40, 0}, {0, 0, 0});
  }
  void TearDown() override { ResetRoundState(); }

  // The colour seen at a world point after drawing one tile there.
  uint32_t TileColourAt(TileCode tile, const Vec3& position, const Vec3* rotation = nullptr) {
    scene_.BeginFrame(0xFFFFFFFF);
    bounds_ = DrawTile(tile, position, rotation, 100);
    platform::Image frame = scene_.EndFrame();
    return scene_.PixelAt(frame, position);
  }

  ModelScene scene_;
  TileBounds bounds_;
};

// The dominant channel of a lit solid colour: 'r', 'g', 'b', 'y' (red and green), 'm' (red and
// blue), 'w' for the cleared background, '.' otherwise.
char Hue(uint32_t c) {
  int r = testing::Red(c), g = testing::Green(c), b = testing::Blue(c);
  if (r == 255 && g == 255 && b == 255) return 'w';
  bool R = r > 100, G = g > 100, B = b > 100;
  if (R && G && !B) return 'y';
  if (R && B && !G) return 'm';
  if (R && !G && !B) return 'r';
  if (G && !R && !B) return 'g';
  if (B && !R && !G) return 'b';
  return '.';
}

TEST_F(TileDrawingTest, FaceShowsWhereExpectedWithItsVariants) {
  const Vec3 at{0, 0, 0};
  EXPECT_EQ(Hue(TileColourAt(kSuitCharacters | 0, at)), 'r');
  EXPECT_FLOAT_EQ(bounds_.max.x, tools::kTileWidth / 2);
  EXPECT_FLOAT_EQ(bounds_.min.z, -tools::kTileLength / 2);
  EXPECT_EQ(Hue(TileColourAt(kSuitCharacters | 4, at)), 'y');
  EXPECT_EQ(Hue(TileColourAt(kSuitCharacters | 4 | kTileRedFive, at)), 'm');
  // The East wind keeps the mesh's own face; a face-down tile shows its green back from above.
  uint32_t east = TileColourAt(kEast, at);
  EXPECT_EQ(testing::Red(east), testing::Green(east));
  EXPECT_GT(testing::Red(east), 40);
  uint32_t back = TileColourAt(kSuitCharacters | 4 | kTileFaceDown, at);
  EXPECT_GT(testing::Green(back), testing::Red(back) + 20);
  // A claimed tile glows: the emissive yellow lifts red and green, not blue, of a grey face.
  uint32_t claimed = TileColourAt(kEast | kTileClaimed, at);
  EXPECT_GT(testing::Red(claimed), testing::Red(east) + 25);
  EXPECT_GT(testing::Green(claimed), testing::Blue(claimed) + 25);
  EXPECT_EQ(testing::Blue(claimed), testing::Blue(east));
  // Unknown kinds draw nothing and give zero bounds.
  EXPECT_EQ(Hue(TileColourAt(0x2000 | 1, at)), 'w');
  EXPECT_FLOAT_EQ(bounds_.max.x, 0);
  EXPECT_FLOAT_EQ(bounds_.min.z, 0);
}

TEST_F(TileDrawingTest, SidewaysTurnsTheTileAQuarter) {
  // Lying along z the tile reaches 1.5 from its centre; turned sideways it reaches 1.125, so a
  // point 1.3 along z is covered only by the straight tile, and 1.3 along x only by the turned one.
  const Vec3 at{0, 0, 0};
  auto covered = [&](TileCode tile, const Vec3& probe) {
    scene_.BeginFrame(0xFFFFFFFF);
    DrawTile(tile, at, nullptr, 100);
    return Hue(scene_.PixelAt(scene_.EndFrame(), probe)) != 'w';
  };
  EXPECT_TRUE(covered(kSuitCharacters, {0, 0.9f, 1.3f}));
  EXPECT_FALSE(covered(kSuitCharacters, {1.3f, 0.9f, 0}));
  EXPECT_FALSE(covered(kSuitCharacters | kTileSideways, {0, 0.9f, 1.3f}));
  EXPECT_TRUE(covered(kSuitCharacters | kTileSideways, {1.3f, 0.9f, 0}));
}

TEST_F(TileDrawingTest, PlacementMatrixAppliesLast) {
  GetGraphicsDevice()->placementMatrix = platform::MatrixTranslation(6, 0, 0);
  EXPECT_EQ(Hue(TileColourAt(kSuitCharacters | 1, {0, 0, 0})), 'w');
  scene_.BeginFrame(0xFFFFFFFF);
  DrawTile(kSuitCharacters | 1, {0, 0, 0}, nullptr, 100);
  EXPECT_EQ(Hue(scene_.PixelAt(scene_.EndFrame(), {6, 0.9f, 0})), 'g');
}

// The dead wall from slot 134/135 backwards: lower slots set the spacing; seen from above each
// position shows the upper tile of its pair.
TEST_F(TileDrawingTest, TileStackDrawsPairsFromTheEndOfTheWall) {
  RoundState& round = GetRoundState();
  round.extraDoraCount = 2;
  const TileCode kinds[3] = {kSuitCharacters | 0, kSuitCharacters | 1, kSuitCharacters | 2};
  for (int k = 0; k < 10; ++k) {
    round.wall[134 - 2 * k] = kinds[k % 3];
    round.wall[135 - 2 * k] = kinds[(k + 1) % 3];
  }
  const float w = tools::kTileWidth, my = tools::kTileThickness / 2;
  scene_.LookAt({-6 * my + 9, 60, 0}, {-6 * my + 9, 0, 0});
  scene_.BeginFrame(0xFFFFFFFF);
  DrawTileStack(0);
  platform::Image frame = scene_.EndFrame();
  const char expectedHue[3] = {'r', 'g', 'b'};
  const float x0 = -6 * (w / 2);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Hue(scene_.PixelAt(frame, {x0 + k * w, my, 0})), expectedHue[k % 3]) << "pair " << k;
  }
  EXPECT_EQ(Hue(scene_.PixelAt(frame, {x0 + 8 * w, my, 0})), 'w');  // 16 tiles: pairs 0..7 only
  EXPECT_FLOAT_EQ(GetGraphicsDevice()->placementMatrix.m[3][1], 0);

  // With the upper tiles taken the lower ones show, still one tile width apart.
  for (int k = 0; k < 10; ++k) round.wall[134 - 2 * k] = 0;
  scene_.BeginFrame(0xFFFFFFFF);
  DrawTileStack(1.0f);
  frame = scene_.EndFrame();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Hue(scene_.PixelAt(frame, {x0 + k * w, my, 0})), expectedHue[(k + 1) % 3]) << "pair " << k;
  }
  EXPECT_FLOAT_EQ(GetGraphicsDevice()->placementMatrix.m[3][1], 3 * my);
  DrawTileStack(-0.5f);
  EXPECT_FLOAT_EQ(GetGraphicsDevice()->placementMatrix.m[3][1], -1.5f * my);
}

// The demo bamboo one shows a bird with a red head near the top of the picture: lying flat the
// head points away from the player (+z); leaning in the hand toward the player it points up;
// lying sideways (a call or a riichi discard) it points to -x.
TEST_F(TileDrawingTest, DemoFaceStandsUprightInTheHandAndTurnsWithTheTile) {
  const std::string name = "mjtx0501.png";
  scene_.AddFile(name, platform::EncodePng(tools::PaintTablePicture(name)->ToImage()));
  const float u = 50.0f / 90, v = 32.0f / 120;  // the head's centre in the picture
  const Vec3 head{(u - 0.5f) * tools::kTileWidth, tools::kTileThickness / 2, (0.5f - v) * tools::kTileLength};
  auto reddish = [](uint32_t c) {
    return testing::Red(c) > 25 && testing::Red(c) > 2 * testing::Green(c) &&
           testing::Red(c) > 2 * testing::Blue(c);
  };
  scene_.BeginFrame(0xFFFFFFFF);
  DrawTile(kSuitBamboo, {0, 0, 0}, nullptr, 100);
  platform::Image flat = scene_.EndFrame();
  EXPECT_TRUE(reddish(scene_.PixelAt(flat, head)));
  EXPECT_FALSE(reddish(scene_.PixelAt(flat, {head.x, head.y, -head.z})));  // not upside down

  scene_.BeginFrame(0xFFFFFFFF);
  DrawTile(kSuitBamboo | kTileSideways, {0, 0, 0}, nullptr, 100);
  platform::Image sideways = scene_.EndFrame();
  EXPECT_TRUE(reddish(scene_.PixelAt(sideways, {-head.z, head.y, head.x})));
  EXPECT_FALSE(reddish(scene_.PixelAt(sideways, {head.z, head.y, -head.x})));

  scene_.LookAt({0, 0, -40}, {0, 0, 0}, {0, 1, 0});
  const Vec3 leaning{290, 0, 0};
  scene_.BeginFrame(0xFFFFFFFF);
  DrawTile(kSuitBamboo, {0, 0, 0}, &leaning, 100);
  platform::Image hand = scene_.EndFrame();
  const platform::Mat4 pitch = platform::MatrixRotationX(290 * platform::kDegreesToRadians);
  const Vec3 raised = platform::TransformCoord(head, pitch);
  EXPECT_GT(raised.y, 0.5f);
  EXPECT_TRUE(reddish(scene_.PixelAt(hand, raised)));
  EXPECT_FALSE(reddish(scene_.PixelAt(hand, platform::TransformCoord({head.x, head.y, -head.z}, pitch))));
}

TEST_F(TileDrawingTest, DealerMarkerForTheFirstHandsEastOnly) {
  RoundState& round = GetRoundState();
  round.roundWind = 2;
  round.handNumber = 1;
  Player player;
  player.screenSeat = 1;
  scene_.LookAt({0, 120, 0}, {0, 0, 0});
  auto drawn = [&](int seatWind) {
    player.seatWind = seatWind;
    scene_.BeginFrame(0xFFFFFFFF);
    DrawDealerMarker(player);
    // Seat 1's frame is turned a quarter: (-38, -38) lands at (38, -38).
    return scene_.PixelAt(scene_.EndFrame(), {38, 0.5f, -38});
  };
  EXPECT_EQ(Hue(drawn(1)), 'w');
  uint32_t shown = drawn(4);
  EXPECT_GT(testing::Green(shown), 100);  // the South face, cyan
  EXPECT_GT(testing::Blue(shown), 100);
  EXPECT_LT(testing::Red(shown), 60);
}

}  // namespace
}  // namespace zeq
