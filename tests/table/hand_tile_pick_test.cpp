/*
 * Checks which hand tile a pointer position or a ray picks. Most tests work out where a slot's
 * tile appears on screen, then ask the picking code to find the way back from that pixel. The
 * answer is the hand index plus one, with 0 for nothing picked. The last test sends a real click
 * through the event queue and follows it to the discard.
 */
#include "table/hand_tile_pick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "mahjong/draw_discard.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/window.h"
#include "table/match_drawing.h"
#include "table/table_camera.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/demo_models.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;

// Centred on the origin, with the positive corner first and the negative one second.
const TileBounds kTileBox{{tools::kTileWidth / 2, tools::kTileThickness / 2, tools::kTileLength / 2},
                          {-tools::kTileWidth / 2, -tools::kTileThickness / 2, -tools::kTileLength / 2}};
// The device's projection.
const Mat4 kProjection = platform::MatrixPerspectiveFovLH(0.7853982f, 1.3333334f, 1.0f, 400.0f);

// Ranks wrap after nine, so slot 9 holds the same tile as slot 0. Slots from tiles on keep
// Player's initial value, which the picker must take as empty.
Player HandOf(int tiles) {
  Player p;
  for (int i = 0; i < tiles; ++i) p.hand[i] = kSuitCircles | (i % 9);
  return p;
}

// Steps a fresh camera once with all keys up, so a held key cannot move the view. The override is
// then removed, including one the caller may have set.
Mat4 CameraView(float yaw = 0, float zoom = 77) {
  platform::OverrideKeyState([](platform::Key) { return false; });
  TableCamera camera;
  camera.yaw = yaw;
  camera.zoom = zoom;
  Mat4 view = StepTableCamera(camera, {});
  platform::OverrideKeyState(nullptr);
  return view;
}

// The client pixel of slot i's drawn tile: the hand row starts at (-24.4, |max z|, -30) and
// each tile stands one width further.
platform::ClientPoint DrawnTileCentre(int slot, const Mat4& view) {
  const Vec3 world{-24.4f + tools::kTileWidth * static_cast<float>(slot), tools::kTileLength / 2, -30};
  const Vec3 p = platform::TransformCoord(world, view * kProjection);
  // Maps the projected range -1..1 to an 800 x 600 client area, with y turned over because pixels
  // count downwards: (0, 0) becomes (400, 300).
  return {static_cast<int>(std::lround((p.x + 1) * 400)), static_cast<int>(std::lround((1 - p.y) * 300))};
}

TEST(HandTilePickTest, ClickOnEachDrawnTilePicksItAndPastTheLastNothing) {
  struct Camera {
    float yaw, zoom;
  };
  for (Camera camera : {Camera{0, 77}, Camera{12, 70}, Camera{-20, 90}}) {
    const Mat4 view = CameraView(camera.yaw, camera.zoom);
    for (int tiles : {14, 13, 11, 8, 5, 2}) {
      const Player human = HandOf(tiles);
      for (int slot = 0; slot < tiles; ++slot) {
        const platform::ClientPoint at = DrawnTileCentre(slot, view);
        EXPECT_EQ(PickHandTileAt(human, kTileBox, view, kProjection, at.x, at.y), slot + 1)
            << tiles << " tiles, yaw " << camera.yaw;
      }
      // One width beyond the last tile is where the next would stand, so a pick there would mean
      // that an empty slot was tested.
      const platform::ClientPoint past = DrawnTileCentre(tiles, view);
      EXPECT_EQ(PickHandTileAt(human, kTileBox, view, kProjection, past.x, past.y), 0) << tiles;
    }
  }
}

// Tiles close up over empty slots on screen, but the answer still names the hand index. Slot 3 is
// drawn first and gives 4; slot 9 is drawn second and gives 10, as the unknown code in slot 5
// takes no room.
TEST(HandTilePickTest, EmptySlotsNeitherTestNorMoveTheBox) {
  const Mat4 view = CameraView();
  Player human = HandOf(0);
  human.hand[3] = kSuitBamboo | 2;
  human.hand[5] = 0x2000 | 1;  // no suit of ours
  human.hand[9] = kEast;
  const platform::ClientPoint first = DrawnTileCentre(0, view), second = DrawnTileCentre(1, view);
  EXPECT_EQ(PickHandTileAt(human, kTileBox, view, kProjection, first.x, first.y), 4);
  EXPECT_EQ(PickHandTileAt(human, kTileBox, view, kProjection, second.x, second.y), 10);
  EXPECT_EQ(PickHandTileAt(HandOf(0), kTileBox, view, kProjection, first.x, first.y), 0);
}

TEST(HandTilePickTest, RayThroughTwoBoxesTakesTheNearerCentreAndTheLowerSlotOnATie) {
  const Player human = HandOf(14);
  // The box reaches from 0.5 to 1.5 thicknesses in height, so the last ray below, at 1.51, passes
  // just over it.
  const float boxY = tools::kTileThickness;  // the raised box's centre
  // Along the row from the left: every box is met, the first is nearest.
  EXPECT_EQ(PickHandTileOnRay(human, kTileBox, {{-100, boxY, -30}, {1, 0, 0}}), 1);
  // From the right: the last.
  EXPECT_EQ(PickHandTileOnRay(human, kTileBox, {{100, boxY, -30}, {-1, 0, 0}}), 14);
  // Down the shared edge of slots 3 and 4: equally near, the lower slot wins.
  const float edge = -24.4f + tools::kTileWidth * 2.5f;
  // The two centres lie 2 and 3 widths from the row's start, so an edge at 2.5 is half a width
  // from each.
  EXPECT_EQ(PickHandTileOnRay(human, kTileBox, {{edge, boxY, -100}, {0, 0, 1}}), 3);
  // The box is the flat tile raised one thickness: a ray just above it misses.
  EXPECT_EQ(
      PickHandTileOnRay(human, kTileBox, {{-100, boxY + tools::kTileThickness * 0.51f, -30}, {1, 0, 0}}), 0);
}

TEST(HandTilePickTest, NoDeviceOrAViewThatCannotBeInvertedPicksNothing) {
  Player human = HandOf(14);
  Mat4 singular;
  // A row of zeros leaves the matrix without an inverse, so no ray can be found from the pixel.
  singular.m[2][2] = 0;
  EXPECT_EQ(PickHandTileAt(human, kTileBox, singular, kProjection, 400, 300), 0);
  EXPECT_EQ(PickHandTileAt(human, kTileBox, CameraView(), Mat4{{{0}}}, 400, 300), 0);
  // The last check is about having no device, so one left over from an earlier test has to stop
  // the test here.
  ASSERT_EQ(GetDrawDevice(), nullptr);
  ResetRoundState();
  GetRoundState().players[0] = &human;
  EXPECT_EQ(PickHandTile(), 0);
  ResetRoundState();
}

TEST(HandTilePickTest, ClickThroughTheEventQueueDiscardsThatTile) {
  testing::ModelScene scene;
  if (!scene.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  scene.AddFile(kTileModel, tools::MakeTileModel());
  ResetRoundState();
  Player human = HandOf(14);
  // Codes run 0 to 6 in pairs, so slot 9 holds kSuitCharacters | 4.
  for (int i = 0; i < 14; ++i) human.hand[i] = kSuitCharacters | (i / 2);
  GetRoundState().players[0] = &human;
  MatchTableHooks hooks;  // the match's own hooks answer the rules' pick
  SetMatchHooks(&hooks);
  const Mat4 view = CameraView();
  // The pick works from the table's view, so it has to be the same one that gives the click
  // position below.
  SetTableView(view);

  const platform::ClientPoint at = DrawnTileCentre(9, view);
  // Drops events already waiting, so that only this motion, press and release reach the input
  // state.
  platform::FlushEvents();
  platform::PushMouseMotion(at.x, at.y);
  platform::PushMouseButton(platform::MouseButton::kLeft, true, at.x, at.y);
  platform::PushMouseButton(platform::MouseButton::kLeft, false, at.x, at.y);
  InputState& input = *GetInputState();
  for (platform::Event event; platform::PollEvent(&event);) input.Receive(event);
  ASSERT_EQ(input.leftClicked, 1);
  // Taken before the discard, so the checks do not depend on what the discard does to the hand.
  const TileCode picked = human.hand[9];
  EXPECT_EQ(DiscardForHuman(human), 1);
  // The low 16 bits of a river entry carry the tile code; the mask leaves out anything stored
  // above them.
  EXPECT_EQ(human.river[0] & 0xFFFF, picked);
  EXPECT_EQ(GetRoundState().currentDiscard, picked);

  // The hooks and the player are locals, so the shared state must let go of them before the test
  // returns.
  SetMatchHooks(nullptr);
  DeleteInputState();
  ResetRoundState();
}

}  // namespace
}  // namespace zeq
