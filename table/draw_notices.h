// The notices over the table when a hand ends in a draw: a panel and the label of how the hand
// ended, from the action bar's sheet, at three quarters of the overlay alpha.
#pragma once

#include "engine/quad_drawer.h"

namespace zeq {

// Where the draw notices' panel is drawn.
constexpr RectF kDrawNoticePanelPlace{280, 160, 520, 280};

// The label cell of an end-of-hand type: 1 nine terminals, 2 four kans, 3 four riichi, 4 four
// winds, 5 the abortive draw, anything else the exhaustive draw.
RectF DrawNoticeLabel(int endOfHandType);
// (overlayAlpha div 4) x 3.
int DrawNoticeAlpha(int overlayAlpha);

// The exhaustive and nine-terminals draws: the label in the panel's lower half.
void DrawDrawNoticePanel(int endOfHandType);
// The abortive draws: the label stretched under the panel.
void DrawAbortivePanel(int endOfHandType);

}  // namespace zeq
