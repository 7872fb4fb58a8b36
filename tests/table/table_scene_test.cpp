/*
 * Checks where the table scene puts its tiles and sticks by drawing a frame and reading the colour
 * at one computed point. SetUp gives three tile kinds solid red, green and blue pictures, so a hue
 * tells which tile lies there. Each test fills the players' hands, rivers or melds, calls Draw,
 * then works out a world point with TilePoint and hands it to HueAt, which projects it with the
 * view the drawing used. The expected positions are written out here on their own, so a change to
 * the scene's layout has to be made in these tests too.
 */
#include "table/table_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "mahjong/round_state.h"
#include "platform/key_state.h"
#include "table/action_menu.h"
#include "table/table_camera.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/demo_models.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;

constexpr float kW = tools::kTileWidth, kL = tools::kTileLength, kHalfThick = tools::kTileThickness / 2;

const TileCode kRed = kSuitCharacters | 0, kGreen = kSuitCharacters | 1, kBlue = kSuitCharacters | 2;

// Each seat is a quarter turn from the one before, so seat 2, opposite the human, gets half a
// turn.
Mat4 SeatTurn(int seat) { return platform::MatrixRotationY(-static_cast<float>(seat) * 1.5707964f); }

// A point of a tile drawn at `p` turned by `r` degrees under `placement`.
Vec3 TilePoint(const Vec3& local, const Vec3& r, const Vec3& p, const Mat4& placement) {
  // The call takes yaw, pitch and roll, so r.y goes first although r itself is in x, y, z order.
  const Mat4 turn = platform::MatrixRotationYawPitchRoll(r.y * platform::kDegreesToRadians,
                                                         r.x * platform::kDegreesToRadians,
                                                         r.z * platform::kDegreesToRadians);
  // The order matters: the tile is turned about its own origin, then moved along its row, and only
  // then is the row placed at its seat.
  return platform::TransformCoord(local, turn * platform::MatrixTranslation(p.x, p.y, p.z) * placement);
}

// A channel leads when it is over 40 and more than twice each of the others: (100, 45, 45) gives
// 'r', while (100, 60, 45) gives '.', because twice 60 is above 100.
char Hue(uint32_t c) {
  const int r = testing::Red(c), g = testing::Green(c), b = testing::Blue(c);
  // Faces turned toward the camera catch little light: a channel that clearly leads is enough.
  if (r > 40 && 2 * g < r && 2 * b < r) return 'r';
  if (g > 40 && 2 * r < g && 2 * b < g) return 'g';
  if (b > 40 && 2 * r < b && 2 * g < b) return 'b';
  if (r < 8 && g < 8 && b < 8) return 'k';  // the cleared background
  if (r == 255 && g == 255 && b == 255) return 'w';
  return '.';
}

// The round's four players at their screen seats, the demo models, one solid picture per kind
// and the camera at its start.
class TableSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip leaves SetUp at once, but TearDown still runs, so it has to cope with none of the
    // lines below having run.
    if (!scene_.Ready()) GTEST_SKIP() << "no drawing device";
    ResetRoundState();
    for (int i = 0; i < 4; ++i) {
      players_[i].screenSeat = i;
      // The round holds plain pointers into this fixture, which is why TearDown resets it while
      // players_ still exists.
      GetRoundState().players[i] = &players_[i];
    }
    scene_.AddFile(kTileModel, tools::MakeTileModel());
    scene_.AddFile(kRiichiStickModel, tools::MakeRiichiStickModel());
    scene_.AddSolidPicture("mjtx0201.png", 0xFF808080);
    scene_.AddSolidPicture("mjtx0301.png", 0xFFFF0000);
    scene_.AddSolidPicture("mjtx0302.png", 0xFF00FF00);
    scene_.AddSolidPicture("mjtx0303.png", 0xFF0000FF);
    scene_.AddSolidPicture("mjtx0108.png", 0xFF0000FF);
    // Keys pressed on the machine that runs the test must not reach the scene.
    platform::OverrideKeyState([](platform::Key) { return false; });
    DeleteTableCamera();
    DeleteActionMenu();
    GetInputState()->x = GetInputState()->y = 0;
    GetGameOptions()->working[0] &= ~kOptionHandsFaceUp;
  }
  void TearDown() override {
    platform::OverrideKeyState(nullptr);
    DeleteTableCamera();
    DeleteActionMenu();
    DeleteInputState();
    GetGameOptions()->working[0] &= ~kOptionHandsFaceUp;
    ResetRoundState();
  }

  // The default ground is black, so a point where nothing was drawn reads as 'k'. A test that
  // expects dark tiles passes another colour.
  platform::Image Draw(const char* saveAs = nullptr, const TableHudState& hud = {},
                       uint32_t clear = 0xFF000000) {
    scene_.BeginFrame(clear);
    DrawTableScene(hud);
    platform::Image frame = scene_.EndFrame();
    if (saveAs) testing::SaveFrame(frame, saveAs);
    return frame;
  }
  // The view and projection are read at the time of this call, so a frame has to be checked before
  // the camera changes.
  char HueAt(const platform::Image& frame, const Vec3& world) {
    const Mat4 viewProjection =
        GetGraphicsDevice()->viewMatrix * scene_.Device().GetTransform(platform::TransformKind::kProjection);
    return Hue(testing::ModelScene::PixelAt(frame, world, viewProjection));
  }

  testing::ModelScene scene_;
  Player players_[4];
};

TEST_F(TableSceneTest, HumansFacesShowWhereTheyStandAndComputersShowBacks) {
  const TileCode kinds[3] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 13; ++i) {
    for (Player& p : players_) p.hand[i] = kinds[i % 3];
  }
  // Cleared to white: the backs turned toward this camera catch no light and show dark.
  const platform::Image frame = Draw("table_scene_hands", {}, 0xFFFFFFFF);
  const Mat4 humanRow = platform::MatrixTranslation(-24.4f, kL / 2, -30);
  const char hues[3] = {'r', 'g', 'b'};
  for (int i = 0; i < 13; ++i) {
    // The face is on a tile's +y side and the back on its -y side. At 290 degrees the human's
    // tiles are tipped 20 degrees further than the 270 used for the computers' below.
    const Vec3 face =
        TilePoint({0, kHalfThick, 0}, {290, 0, 0}, {kW * static_cast<float>(i), 0, 0}, humanRow);
    EXPECT_EQ(HueAt(frame, face), hues[i % 3]) << "slot " << i;
  }
  // The opposite seat's tiles stand facing their owner: from here only their backs show.
  const Mat4 oppositeRow = humanRow * SeatTurn(2);
  for (int i = 0; i < 13; i += 4) {
    const Vec3 back =
        TilePoint({0, -kHalfThick, 0}, {270, 0, 0}, {kW * static_cast<float>(i), 0, 0}, oppositeRow);
    const char hue = HueAt(frame, back);
    // White is ruled out as well: it would mean that the point missed the tile and hit the cleared
    // ground.
    EXPECT_TRUE(hue != 'r' && hue != 'g' && hue != 'b' && hue != 'w') << "slot " << i << " " << hue;
  }
}

TEST_F(TableSceneTest, WithTheFaceUpOptionEveryHandLiesFlat) {
  GetGameOptions()->working[0] |= kOptionHandsFaceUp;
  for (int i = 0; i < 13; ++i) {
    for (Player& p : players_) p.hand[i] = kBlue;
  }
  const platform::Image frame = Draw("table_scene_face_up");
  for (int seat : {0, 1, 2, 3}) {
    // With no turn of its own a tile lies flat, so one row layout swung round to each seat covers
    // all four hands.
    const Mat4 row = platform::MatrixTranslation(-24.4f, kL / 2, -30) * SeatTurn(seat);
    for (int i : {0, 6, 12}) {
      EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {kW * static_cast<float>(i), 0, 0}, row)), 'b')
          << "seat " << seat << " slot " << i;
    }
  }
}

TEST_F(TableSceneTest, RiverOfTwelveStartsItsSecondRowOneLengthOut) {
  // The twelfth tile is the only green one, so it shows where the row breaks.
  for (int i = 0; i < 12; ++i) players_[0].river[i] = i == 11 ? kGreen : kRed;
  const platform::Image frame = Draw("table_scene_river");
  const Mat4 firstRow = platform::MatrixTranslation(-12.4f, kHalfThick, -20);
  const Mat4 secondRow = platform::MatrixTranslation(-12.4f, kHalfThick, -20 - kL);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {kW * static_cast<float>(i), 0, 0}, firstRow)),
              'r')
        << i;
  }
  // Eleven tiles fill a row, at columns 0 to 10. Column 11 must show bare ground, or the green
  // tile would have stayed in the first row.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {kW * 11, 0, 0}, firstRow)), 'k');
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {}, secondRow)), 'g');
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {kW, 0, 0}, secondRow)), 'k');
}

TEST_F(TableSceneTest, MeldsStartPastTheirOpenKansAndTheAddedKanDoublesItsCalledTile) {
  struct Case {
    std::array<MeldKind, 4> kinds;
    float start;
  };
  // Only open kans move the start, and not in even steps: none gives 0, then 1, 2, 6 and 10 for
  // one to four. The concealed kan and the pon in these cases add nothing.
  const Case cases[] = {
      {{MeldKind::kNone, MeldKind::kNone, MeldKind::kNone, MeldKind::kNone}, 0},
      {{MeldKind::kConcealedKan, MeldKind::kNone, MeldKind::kNone, MeldKind::kNone}, 0},
      {{MeldKind::kOpenKan, MeldKind::kPon, MeldKind::kNone, MeldKind::kNone}, 1},
      {{MeldKind::kOpenKan, MeldKind::kConcealedKan, MeldKind::kOpenKan, MeldKind::kNone}, 2},
      {{MeldKind::kOpenKan, MeldKind::kOpenKan, MeldKind::kOpenKan, MeldKind::kNone}, 6},
      {{MeldKind::kOpenKan, MeldKind::kOpenKan, MeldKind::kOpenKan, MeldKind::kOpenKan}, 10},
  };
  for (const Case& c : cases) {
    Player p;
    for (int i = 0; i < 4; ++i) p.melds[i].kind = c.kinds[i];
    EXPECT_FLOAT_EQ(MeldRowStart(p), c.start);
  }

  // The human: an open kan, then a pon with its called tile sideways; seat 1: an added kan.
  players_[0].melds[0] = {MeldKind::kOpenKan, {kRed, kRed, kRed, kRed}};
  players_[0].melds[1] = {MeldKind::kOpenKan, {kGreen, kGreen, kGreen, kGreen}};
  players_[0].melds[2] = {MeldKind::kPon, {kBlue | kTileSideways, kBlue, kBlue, 0}};
  players_[2].melds[0] = {MeldKind::kAddedKan, {kGreen, kRed | kTileSideways, kRed, kBlue}};
  const platform::Image frame = Draw("table_scene_melds");
  const Mat4 human = platform::MatrixTranslation(30, kHalfThick, -32);
  // Two open kans: the row starts at 2, each tile one width to the left.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {2 - kW, 0, 0}, human)), 'r');
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {2 - 4 * kW, 0, 0}, human)), 'r');
  // The fifth tile opens the second meld, which is set off from the first by a gap of 0.09.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {2 - 5 * kW - 0.09f, 0, 0}, human)), 'g');
  // The pon's called tile lies sideways: 3.8 further, centred on the row's depth.
  const float ponStart = 2 - 8 * kW - 0.18f;
  // Turned sideways, a tile is only kW deep in place of kL. Moving it by half the difference lines
  // its edge up with its neighbours'.
  const float sidewaysZ = (kL - kW) * -0.5f;
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {0, 270, 0}, {ponStart - 3.8f, 0, sidewaysZ}, human)),
            'b');
  // After the sideways tile the row goes back to steps of one tile width.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {ponStart - 3.8f - kW, 0, 0}, human)), 'b');
  // The added kan: green, the sideways red and its copy one width further out, then blue (the
  // fourth tile) is not drawn, as the copy stands for it.
  const Mat4 opposite = human * SeatTurn(2);
  // An added kan does not shift the row, so the first tile lies one width left of 0.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {-kW, 0, 0}, opposite)), 'g');
  const float calledX = -kW - 3.8f;
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {0, 270, 0}, {calledX, 0, sidewaysZ}, opposite)), 'r');
  // The copy lies beside the called tile at the same x, one tile width away in z.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {0, 270, 0}, {calledX, 0, sidewaysZ + kW}, opposite)),
            'r');
  // The next place in the row must show blue, the fourth tile in the array, and not the red third
  // one.
  EXPECT_EQ(HueAt(frame, TilePoint({0, kHalfThick, 0}, {}, {calledX - kW, 0, 0}, opposite)), 'b');
}

TEST_F(TableSceneTest, RiichiStickLiesBeforeTheSeatInRiichi) {
  // A frame without riichi comes first, to show that the spot is empty and that the blue seen
  // later can only come from the stick.
  const platform::Image before = Draw();
  const Vec3 stickAt{0, 0.1f, -13};
  EXPECT_EQ(HueAt(before, stickAt), 'k');
  players_[0].riichi = 1;
  players_[1].riichi = 1;
  const platform::Image frame = Draw("table_scene_riichi");
  EXPECT_EQ(HueAt(frame, stickAt), 'b');
  EXPECT_EQ(HueAt(frame, platform::TransformCoord(stickAt, SeatTurn(1))), 'b');
  // Seat 2 is not in riichi, so its spot must stay bare.
  EXPECT_EQ(HueAt(frame, platform::TransformCoord(stickAt, SeatTurn(2))), 'k');
}

TEST_F(TableSceneTest, DeadWallRisesAboveTheTableAndSinksUnderIt) {
  // Only this test adds the table model, since here the table has to hide the wall once it has
  // sunk.
  scene_.AddFile(kTableModel, tools::MakeTableModel());
  RoundState& round = GetRoundState();
  // Seven stacks of two, from slots 134 and 135 down to 122 and 123, make up the 14 tiles at the
  // end of the wall.
  for (int k = 0; k < 7; ++k) {
    round.wall[134 - 2 * k] = kRed;
    round.wall[135 - 2 * k] = kRed;
  }
  const float mx = kW / 2, my = kHalfThick;
  // In x this is -3 * kW + 3 * kW = 0, the middle one of the seven stacks. At lift 1 the height is
  // 4 * my, the top of two tiles; at -0.5 it is -0.5 * my, below the table's surface.
  const auto topOfStack = [&](float lift) { return Vec3{-6 * mx + 3 * kW, 3 * my * lift + my, 0}; };
  TableHudState hud;
  hud.deadWallLift = 1.0f;
  const platform::Image raised = Draw("table_scene_dead_wall", hud);
  EXPECT_EQ(HueAt(raised, topOfStack(1.0f)), 'r');
  hud.deadWallLift = -0.5f;
  const platform::Image sunk = Draw(nullptr, hud);
  // The point is still worked out for the sunk wall, so red here would mean the tiles show through
  // the table.
  EXPECT_NE(HueAt(sunk, topOfStack(-0.5f)), 'r');
}

}  // namespace
}  // namespace zeq
