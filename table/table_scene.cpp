/*
 * Draws the running match by giving each seat's row an offset in that seat's own frame and then
 * turning it by the seat's rotation. Place keeps the resulting matrix on the graphics device,
 * where it stays until replaced, so each row sets its own before drawing. The row functions then
 * move a local x cursor from tile to tile, using sizes measured from the tile model or the box
 * DrawTile returns. DrawTableScene runs them for all seats, between the camera update and the
 * panels.
 */
#include "table/table_scene.h"

#include <cmath>

#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "table/action_menu.h"
#include "table/centre_panel.h"
#include "table/score_panels.h"
#include "table/table_camera.h"
#include "table/tile_drawing.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;

constexpr float kSidewaysStep = 3.8f;
constexpr float kMeldGap = 0.09f;
constexpr char kRiichiStickPicture[] = "mjtx0108.png";

const XModel& TileModel() { return *GetModelCache()->Get(kTileModel)->model; }

float TileWidth() { return std::fabs(TileModel().boxMax.x - TileModel().boxMin.x); }
float TileLength() { return std::fabs(TileModel().boxMax.z - TileModel().boxMin.z); }

float Width(const TileBounds& box) { return std::fabs(box.max.x - box.min.x); }

void Place(const Mat4& m) { GetGraphicsDevice()->placementMatrix = m; }

// One meld tile, right to left: a sideways tile takes 3.8 and lies centred on the row's depth.
void DrawMeldTile(TileCode tile, Vec3& p, float width, float length, float zShift = 0) {
  static const Vec3 kFlat{};
  if (tile & kTileSideways) {
    // The cursor moves before the tile is drawn, so afterwards p is the position of the tile just
    // laid; DrawMelds relies on this for the added kan.
    p.x -= kSidewaysStep;
    // For a length of 4 and a width of 3 the shift would be -0.5, half the difference. An upright
    // tile sets z back to 0.
    p.z = (length - width) * -0.5f;
  } else {
    p.x -= width;
    p.z = 0;
  }
  const Vec3 at{p.x, p.y, p.z + zShift};
  DrawTile(tile, at, &kFlat, 100);
}

}  // namespace

float MeldRowStart(const Player& player) {
  static constexpr float kStarts[5] = {0, 1, 2, 6, 10};
  int openKans = 0;
  for (const Meld& meld : player.melds) openKans += meld.kind == MeldKind::kOpenKan;
  // The table has five entries, so a player may hold at most four open kans.
  return kStarts[openKans];
}

void DrawHand(Player& player) {
  const XModel& tile = TileModel();
  Place(platform::MatrixTranslation(-24.4f, std::fabs(tile.boxMax.z), -30) * SeatRotation(player));
  Vec3 p{};
  Vec3 r{player.screenSeat == 0 ? 290.0f : 270.0f, 0, 0};
  // Drawing changes the player here: the slot flags are cleared before the highlights are worked
  // out slot by slot, which is why the parameter is not const.
  player.handFlags.fill(0);
  for (int i = 0; i < kHandSlots; ++i) {
    const uint32_t flags = ComputeHandTileHighlight(player, i);
    const TileCode code = player.hand[i];
    // Once one tile lies face up the rest of the hand lies with it.
    if ((flags & kHandSlotFaceUp) || (code & kTileShown)) r = {};
    p.y = (flags & kHandSlotRaised) ? 1.0f : 0.0f;
    // The highlight bits travel in the same word as the tile code, and the cursor advances by the
    // width of the box actually drawn.
    p.x += Width(DrawTile(flags | code, p, &r, 100));
  }
}

void DrawMelds(const Player& player) {
  const XModel& tile = TileModel();
  Place(platform::MatrixTranslation(30, std::fabs(tile.boxMax.y), -32) * SeatRotation(player));
  const float w = TileWidth(), length = TileLength();
  Vec3 p{MeldRowStart(player), 0, 0};
  for (const Meld& meld : player.melds) {
    const auto& t = meld.tiles;
    switch (meld.kind) {
      case MeldKind::kPon:
      case MeldKind::kChi:
        for (int i = 0; i < 3; ++i) DrawMeldTile(t[i], p, w, length);
        break;
      case MeldKind::kOpenKan:
      case MeldKind::kConcealedKan:
        // Kans are laid from the last tile to the first, so tile 0 ends up leftmost, whereas in a
        // pon or chi tile 0 is rightmost.
        for (int i = 3; i >= 0; --i) DrawMeldTile(t[i], p, w, length);
        break;
      case MeldKind::kAddedKan:
        // The added tile lies on the called one, one tile width further out; the meld's next
        // tile is that same copy and is not drawn again.
        for (int i = 0; i < 4; ++i) {
          DrawMeldTile(t[i], p, w, length);
          if (t[i] & kTileSideways) {
            const Vec3 doubled{p.x, p.y, p.z + w};
            static const Vec3 kFlat{};
            DrawTile(t[i], doubled, &kFlat, 100);
            // With the sideways tile at index 1, the loop draws 0, then 1 twice, skips 2 and draws
            // 3: four tiles over three places.
            ++i;
          }
        }
        break;
      default: break;
    }
    // The gap is added after every slot, even one that draws nothing.
    p.x -= kMeldGap;
  }
}

void DrawRiver(const Player& player) {
  static const Vec3 kFlat{};
  const XModel& tile = TileModel();
  const Mat4 seat = SeatRotation(player);
  const float length = TileLength();
  Vec3 p{};
  for (int i = 0; i < kRiverSlots; ++i) {
    // Slot 11 starts row 1, one tile length further along negative z, with the cursor back at the
    // row's start.
    if (i % 11 == 0) {
      const float row = static_cast<float>(i / 11);
      Place(platform::MatrixTranslation(-12.4f, std::fabs(tile.boxMax.y), -20 - length * row) * seat);
      p = {};
    }
    const TileCode code = player.river[i];
    // The loop does not stop at an empty slot; DrawTile is called for every one.
    const TileBounds box = DrawTile(code, p, &kFlat, 100);
    p.x += (code & kTileSideways) ? kSidewaysStep : Width(box);
  }
}

void DrawTableScene(const TableHudState& hud) {
  UpdateTableCamera();
  GetModelCache()->Get(kTableModel)->model->Draw({0, 0, 0});
  const auto& players = GetRoundState().players;
  for (Player* p : players) {
    // A round record may be null, and each pass over the players skips it.
    if (p == nullptr) continue;
    DrawHand(*p);
    DrawMelds(*p);
  }
  for (const Player* p : players) {
    if (p != nullptr) DrawRiver(*p);
  }
  XModel& stick = *GetModelCache()->Get(kRiichiStickModel)->model;
  for (const Player* p : players) {
    if (p == nullptr || !p->riichi) continue;
    // The stick needs its own placement, since the matrix left on the device belongs to the last
    // river row drawn.
    Place(SeatRotation(*p));
    const TextureEntry* picture = GetTextureCache()->Use(kRiichiStickPicture);
    const Vec3 turn{90, 90, 0};
    stick.DrawWithTextureSwap(picture, picture, {0, 0, -13}, &turn);
  }
  // The world transform goes back to identity so that the panels do not inherit the placement of
  // the last model.
  if (platform::DrawDevice* device = GetDrawDevice())
    device->SetTransform(platform::TransformKind::kWorld, Mat4{});
  DrawCentrePanel(100, hud);
  GetActionMenu()->Draw();
  DrawTileStack(hud.deadWallLift);
  DrawScorePanels(100, hud);
}

}  // namespace zeq
