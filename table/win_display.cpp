/*
 * Draws the win screen: han, fu and limit label, the lines of yaku or yakuman, the points, and
 * last the winning hand as 3D tiles. DrawWinDisplay does nothing without a winner; otherwise
 * DrawWinDisplayOf reads the winner's best record and passes its values to the small drawing
 * functions. Digits and labels are cut from one picture, while the yaku names come from the
 * picture their cell gives. Drawing the hand swaps the view transform and restores it, but it
 * leaves the placement matrix changed and the winner's handFlags cleared.
 */
#include "table/win_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "engine/model_names.h"
#include "engine/x_model.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_slots.h"
#include "table/hud_sprite.h"
#include "table/table.h"
#include "table/tile_drawing.h"
#include "table/yaku_cells.h"

namespace zeq {
namespace {

using platform::Vec3;

constexpr float kDigitWidth = 24, kRowHeight = 32;
// A yaku line has two digit places and the points have six, so larger values are shown as the
// largest that fits.
constexpr int kLargestShownLineValue = 99;
constexpr int64_t kLargestShownPoints = 999999;

// Colour rows of the digits.
enum DigitRow { kHanAndFuDigits = 0, kPositiveDigits = 1, kNegativeDigits = 2 };

// `digit` is always 0..9: callers pass a place of a non-negative value.
void DrawDigit(int digit, DigitRow row, float left, float top, int alpha) {
  // The digits start at y 512 in the picture, ten to a row: a 7 in kNegativeDigits is cut from
  // (168, 576).
  const float u = kDigitWidth * static_cast<float>(std::clamp(digit, 0, 9));
  const float v = 512 + kRowHeight * static_cast<float>(row);
  DrawHudPicture(kWinDigitsPicture, CellAt(u, v, kDigitWidth, kRowHeight),
                 CellAt(left, top, kDigitWidth, kRowHeight), alpha);
}

void DrawLabel(const RectF& source, float left, float top, float width, int alpha) {
  DrawHudPicture(kWinDigitsPicture, source, CellAt(left, top, width, kRowHeight), alpha);
}

constexpr RectF kHanLabel{0, 0, 32, 32}, kFuLabel{32, 0, 64, 32}, kPositivePointsLabel{96, 0, 128, 32},
    kNegativePointsLabel{128, 0, 160, 32};

void DrawHan(int han, int alpha) {
  // Values from 0x101 up draw no han here; DrawWinDisplayOf switches to the yakuman lines at the
  // same value, so the two limits must agree.
  if (han < 1 || han > 256) return;
  if (han % 100 / 10 != 0) DrawDigit(han % 100 / 10, kHanAndFuDigits, 64, 416, alpha);
  DrawDigit(han % 10, kHanAndFuDigits, 88, 416, alpha);
  DrawLabel(kHanLabel, 112, 416, 32, alpha);
}

void DrawFu(int fu, int alpha) {
  if (fu <= 0) return;
  // Leading zeros are left out and the units stay at x 208: 30 fu fills 184 and 208, 110 fu starts
  // at 160.
  if (fu > 99) DrawDigit(fu % 1000 / 100, kHanAndFuDigits, 160, 416, alpha);
  if (fu > 9) DrawDigit(fu % 100 / 10, kHanAndFuDigits, 184, 416, alpha);
  DrawDigit(fu % 10, kHanAndFuDigits, 208, 416, alpha);
  DrawLabel(kFuLabel, 232, 416, 32, alpha);
}

// The row of a limit label 1..5 or a yakuman code; -1 for a value without one.
float LimitLabelTop(int value) {
  if (value >= 1 && value <= 5) return 32.0f * static_cast<float>(value);
  // The yakuman rows follow the five limit rows: 0x103 gives 192 + 64 = 256, 0x109 gives 448, and
  // 0x110 takes the next row at 480.
  if (value >= 0x101 && value <= 0x109) return 192 + 32.0f * static_cast<float>(value - 0x101);
  if (value == 0x110) return 480;
  return -1;
}

void DrawLimitLabel(int value, int alpha) {
  const float top = LimitLabelTop(value);
  if (top >= 0) DrawHudPicture(kWinDigitsPicture, CellAt(0, top, 240, 32), {64, 448, 304, 480}, alpha);
}

void DrawPoints(int32_t points, int alpha) {
  const PointsLayout layout = LayOutWinPoints(points);
  const DigitRow row = points < 0 ? kNegativeDigits : kPositiveDigits;
  // The layout lists the units first, so drawing starts at the right end and moves left. An entry
  // of -1 keeps its place but draws nothing. A loss is told by the digit row and the label, not by
  // a minus sign.
  float left = 712;
  for (int i = 0; i < layout.count; ++i, left -= kDigitWidth) {
    if (layout.digits[i] >= 0) DrawDigit(layout.digits[i], row, left, 416, alpha);
  }
  DrawLabel(points < 0 ? kNegativePointsLabel : kPositivePointsLabel, layout.labelLeft - 8, 416, 32, alpha);
}

float BoxWidth(const TileBounds& box) { return std::fabs(box.max.x - box.min.x); }

// The indicated kind in place of the indicator's, every flag kept.
TileCode ShowingIndicatedKind(TileCode indicator) {
  return (indicator & ~kKindMask) | DoraKindFor(indicator);
}

// The cursor p moves before a tile is drawn, not after. The slot it points to on entry is
// therefore skipped: DrawWinningHand has put the ron tile there, or it stays empty as a gap.
void DrawMelds(const Player& winner, Vec3& p, float width, float depth, int alpha) {
  for (const Meld& meld : winner.melds) {
    auto place = [&](TileCode tile) {
      if (tile & kTileSideways) {
        p.x += 3.8f;
        // Shifts a turned tile down by half the difference of its sides, so its lower edge lines
        // up with the upright tiles, given a centred box.
        p.z = (depth - width) * -0.5f;
      } else {
        p.x += width;
        p.z = 0;
      }
      DrawTile(tile, p, nullptr, alpha);
    };
    switch (meld.kind) {
      case MeldKind::kPon:
      case MeldKind::kChi:
        // Drawn from last to first, so tiles[2] ends up leftmost.
        for (int i = 2; i >= 0; --i) place(meld.tiles[i]);
        break;
      case MeldKind::kOpenKan:
      case MeldKind::kConcealedKan:
        for (TileCode tile : meld.tiles) place(tile);
        break;
      case MeldKind::kAddedKan:
        // With the sideways flag on tiles[1] the row reads tiles[0], tiles[1], tiles[3]; tiles[1]
        // is drawn a second time one width higher, and tiles[2] is skipped.
        for (int i = 0; i < 4; ++i) {
          place(meld.tiles[i]);
          if (meld.tiles[i] & kTileSideways) {
            // The added tile lies on the called one, and takes the place of the tile after it.
            DrawTile(meld.tiles[i], {p.x, p.y, p.z + width}, nullptr, alpha);
            ++i;
          }
        }
        break;
      default: break;
    }
    p.x += 0.09f;
  }
}

void DrawDoraRows(const YakuRecord& best, int alpha, float modelTop) {
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->placementMatrix =
      platform::MatrixTranslation(20, 0, -4) * platform::MatrixScaling(0.75f, 0.75f, 0.75f);
  const auto& wall = GetRoundState().wall;
  Vec3 p{};
  // Slots 130, 128, 126, 124 and 122 hold the dora indicators. Flags are kept, so one still face
  // down in the wall shows its back.
  for (int slot = 130; slot >= 122; slot -= 2)
    p.x += BoxWidth(DrawTile(ShowingIndicatedKind(wall[slot]), p, nullptr, alpha));
  p = {0, 0, -2 * modelTop};
  for (int slot = 131; slot >= 123; slot -= 2) {
    const TileCode dora = wall[slot - 1];
    // The ura tile in the slot after an indicator is revealed only if that indicator is present
    // and face up and the win includes riichi. Otherwise it is drawn just as it lies in the wall.
    const bool turned = dora != 0 && (dora & kTileFaceDown) == 0 && best[kYakuRiichi] != 0;
    const TileCode ura = turned ? ShowingIndicatedKind(wall[slot]) & ~kTileFaceDown : wall[slot];
    p.x += BoxWidth(DrawTile(ura, p, nullptr, alpha));
  }
}

void DrawWinningHand(Player& winner, const YakuRecord& best, int alpha) {
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  // Only depth is cleared: the picture so far stays, and the tiles cannot be hidden by what was
  // drawn before them.
  device->Clear(platform::kClearDepth, 0, 1.0f);
  const platform::Mat4 savedView = device->GetTransform(platform::TransformKind::kView);
  // Looks straight down with +z towards the top of the screen, so rows that grow in x run to the
  // right.
  device->SetTransform(platform::TransformKind::kView,
                       platform::MatrixLookAtLH({0, 55, 0}, {0, 0, 0}, {0, 0, 1}));

  const XModel* model = GetModelCache()->Get(kTileModel)->model.get();
  const float width = model ? std::fabs(model->boxMax.x - model->boxMin.x) : 0;
  const float depth = model ? std::fabs(model->boxMax.z - model->boxMin.z) : 0;
  const float top = model ? std::fabs(model->boxMax.z) : 0;
  GetGraphicsDevice()->placementMatrix = platform::MatrixTranslation(-25, 0, -18);
  winner.handFlags.fill(0);

  Vec3 p{};
  for (TileCode tile : winner.hand) p.x += BoxWidth(DrawTile(tile, p, nullptr, alpha));
  p.x += 0.25f;
  if (winner.canRon) {
    DrawTile(winner.winningTile, p, nullptr, alpha);
    p.x += 0.25f;
  }
  DrawMelds(winner, p, width, depth, alpha);
  DrawDoraRows(best, alpha, top);

  device->SetTransform(platform::TransformKind::kView, savedView);
}

}  // namespace

// The two lowest places are written as zeros without reading the value, so points are expected in
// whole hundreds. For 8000 the digits are 0, 0, 0, 8 and labelLeft is 712 - 96 = 616. For 0 the
// second place is -1, which leaves a single 0 on screen though count is still 2.
PointsLayout LayOutWinPoints(int64_t points) {
  const int64_t p = std::min<int64_t>(points < 0 ? -points : points, kLargestShownPoints);
  PointsLayout layout;
  layout.digits[layout.count++] = 0;
  layout.digits[layout.count++] = points == 0 ? -1 : 0;
  for (int64_t scale = 100; scale <= 100000 && p >= scale; scale *= 10) {
    layout.digits[layout.count++] = static_cast<int>(p / scale % 10);
  }
  layout.labelLeft = 712 - kDigitWidth * static_cast<float>(layout.count);
  return layout;
}

// Lines fill two columns from left to right: counter 3 gives x 416, y 120. A zero value takes no
// place, but a code without a name cell does and leaves a gap.
void DrawYakuLine(int& counter, int code, int value) {
  if (value == 0) return;
  const int r = counter++;
  const float x0 = r % 2 == 0 ? 64 : 416;
  const float y0 = 88 + kRowHeight * static_cast<float>(r / 2);
  const auto cell = NameCellOf(code, value);
  if (!cell) return;
  const int alpha = GetGraphicsDevice()->overlayAlpha;
  DrawHudPicture(cell->picture, cell->source, CellAt(x0, y0, 224, kRowHeight), alpha);
  if (!cell->showsValue) return;
  const int shown = std::min(std::abs(value), kLargestShownLineValue);
  if (shown > 9) DrawDigit(shown / 10, kHanAndFuDigits, x0 + 256, y0, alpha);
  DrawDigit(shown % 10, kHanAndFuDigits, x0 + 280, y0, alpha);
  DrawLabel(kHanLabel, x0 + 304, y0, 32, alpha);
}

void DrawWinDisplayOf(Player& winner, int alpha) {
  const YakuRecord best = winner.bestYaku;
  const YakumanTable yakuman = winner.yakumanTable;
  DrawHan(best[kYakuWordHan], alpha);
  DrawFu(best[kYakuWordFu], alpha);
  if (best[kYakuWordCode] != 0) DrawLimitLabel(best[kYakuWordCode], alpha);
  int counter = 0;
  if (best[kYakuWordHan] < 0x101) {
    for (const YakuListLine& line : YakuList()) DrawYakuLine(counter, line.code, best[line.slot]);
  } else {
    for (const YakuListLine& line : YakumanList()) DrawYakuLine(counter, line.code, yakuman[line.slot]);
  }
  DrawPoints(best[kYakuWordPoints], alpha);
  DrawWinningHand(winner, best, alpha);
}

void DrawWinDisplay(int alpha) {
  if (Player* winner = GetTable()->winner) DrawWinDisplayOf(*winner, alpha);
}

}  // namespace zeq
