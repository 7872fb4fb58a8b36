// The four score panels around the table (background, seat wind, points, markers, name), the
// seat portraits beside them and the speech balloons of the seats that have a line to show.
#pragma once

#include <cstdint>
#include <vector>

#include "table/hud_state.h"

namespace zeq {

struct PanelAnchor {
  float x = 0, y = 0;
};
// By screen seat 0..3.
inline constexpr PanelAnchor kScorePanelAnchors[4] = {{304, 536}, {592, 276}, {304, 32}, {16, 276}};
inline constexpr PanelAnchor kMarkerAnchors[4] = {{304, 552}, {592, 290}, {304, 48}, {16, 290}};

// The glyph cells of a points value, right to left: digits 0..9, then 10 for the minus sign.
// The units digit always shows 0, the tens 0 unless the value is 0 (or always, with
// `alwaysTens`), the higher digits only where the value reaches them; magnitudes above 999,999
// show 999,999.
std::vector<int> PointGlyphs(int64_t points, bool alwaysTens);

// The panels' alpha for an opacity mode: 4/5, 2/5 or 0 of `alphaPercent`.
int PanelAlpha(int alphaPercent, int opacityMode);
// How much of the human's panel shows with the pointer at (x, y): 0 within 96 pixels of
// (400, 556), rising to 1 at about 152.
float PointerFade(int x, int y);

// The panels at `alphaPercent` in the hud's opacity mode, the human's faded near the pointer,
// with dealer markers, markers and names; then the portraits.
void DrawScorePanels(int alphaPercent, const TableHudState& hud);
// The win frame's panels: background and wind at half alpha, points with both low digits, the
// pending change below, names; no opacity mode, pointer fade or markers.
void DrawScorePanelsFading(int alphaPercent);
// Each seat's portrait at `alphaPercent` (the human's faded near the pointer) and, while its
// line is set, its balloon, always opaque.
void DrawSeatPortraits(int alphaPercent);

}  // namespace zeq
