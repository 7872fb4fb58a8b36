/*
 * Draws the centre strip from cells of a single picture: the background first, then wind, hand
 * number, three counters and two icons over it. The values come from the round state and the match
 * length option, the icon states from the HUD state passed in. Small helpers turn values into cell
 * positions, with -1 meaning that nothing is drawn.
 */
#include "table/centre_panel.h"

#include <algorithm>

#include "engine/game_options.h"
#include "engine/hud_picture_names.h"
#include "mahjong/round_state.h"
#include "table/hud_sprite.h"

namespace zeq {
namespace {

void DrawDigit(int digit, float left, int alpha) {
  DrawHudPicture(kCentrePanelPicture, CellAt(16.0f * static_cast<float>(digit), 96, 16, 24),
                 CellAt(left, 328, 16, 24), alpha);
}

// The units digit keeps its place 16 to the right even when the tens digit is left out, so a
// counter does not shift between 9 and 10.
void DrawCounter(int value, float left, int alpha) {
  const CounterDigits digits = CounterDigitsOf(value);
  if (digits.tens >= 0) DrawDigit(digits.tens, left, alpha);
  DrawDigit(digits.units, left + 16, alpha);
}

}  // namespace

CounterDigits CounterDigitsOf(int value) {
  // Two cells hold the counter: more than they can show stays at 99, and nothing below 0.
  const int v = std::clamp(value, 0, 99);
  // 7 gives {-1, 7}, 42 gives {4, 2} and 120 gives {9, 9}.
  return {v / 10 != 0 ? v / 10 : -1, v % 10};
}

int RoundWindCellX(int roundWind, unsigned matchLengthField) {
  if (roundWind < 1 || roundWind > 4) return -1;
  // Here odd winds take the cell at 0 and even ones the cell at 96; otherwise wind 3 gives 64.
  if (matchLengthField == 4) return roundWind % 2 == 1 ? 0 : 96;
  return 32 * (roundWind - 1);
}

void DrawCentrePanel(int alpha, const TableHudState& hud) {
  const RoundState& round = GetRoundState();
  DrawHudPicture(kCentrePanelPicture, {0, 0, 336, 32}, {232, 320, 568, 352}, alpha);
  const int windX = RoundWindCellX(round.roundWind, GetGameOptions()->working[1] & 0xF);
  if (windX >= 0) {
    DrawHudPicture(kCentrePanelPicture, CellAt(static_cast<float>(windX), 32, 32, 32), {240, 320, 272, 352},
                   alpha);
  }
  // Hands 0 to 3 take the cells at x 128 to 224; other values leave the place empty.
  if (round.handNumber >= 0 && round.handNumber <= 3) {
    DrawHudPicture(kCentrePanelPicture, CellAt(static_cast<float>(128 + 32 * round.handNumber), 32, 32, 32),
                   {272, 320, 304, 352}, alpha);
  }
  DrawCounter(round.riichiSticks, 352, alpha);
  DrawCounter(round.honba, 400, alpha);
  DrawCounter(round.liveTilesLeft, 464, alpha);
  // The hovered icons lie 160 further right in the same row: mode 2 is at 64, or at 224 under the
  // pointer.
  const int opacityX = 32 * std::clamp(hud.panelOpacityMode, 0, 2) + (hud.opacityIconHover ? 160 : 0);
  DrawHudPicture(kCentrePanelPicture, CellAt(static_cast<float>(opacityX), 64, 32, 32), {496, 320, 528, 352},
                 alpha);
  const int menuX = (hud.menuOpenRequested ? 96 : 128) + (hud.menuIconHover ? 160 : 0);
  DrawHudPicture(kCentrePanelPicture, CellAt(static_cast<float>(menuX), 64, 32, 32), {528, 320, 560, 352},
                 alpha);
}

}  // namespace zeq
