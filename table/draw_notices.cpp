/*
 * Draws a panel and, over or under it, the label cell picked by how the hand ended. Both public
 * panels share one routine and one alpha, and differ in where the label goes.
 */
#include "table/draw_notices.h"

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "table/action_menu.h"
#include "table/hud_sprite.h"

namespace zeq {
namespace {

void DrawNotice(int endOfHandType, const RectF& labelDestination) {
  const int alpha = DrawNoticeAlpha(GetGraphicsDevice()->overlayAlpha);
  DrawHudPicture(kActionMenuPicture, {320, 120, 560, 240}, kDrawNoticePanelPlace, alpha);
  DrawHudPicture(kActionMenuPicture, DrawNoticeLabel(endOfHandType), labelDestination, alpha);
}

}  // namespace

RectF DrawNoticeLabel(int endOfHandType) {
  switch (endOfHandType) {
    case 1: return CellAt(0, 120, 160, 40);
    case 2: return CellAt(0, 160, 160, 40);
    case 3: return CellAt(0, 200, 160, 40);
    case 4: return CellAt(160, 120, 160, 40);
    case 5: return CellAt(160, 160, 160, 40);
    default: return CellAt(160, 200, 160, 40);
  }
}

// Whole-number division comes first: 100 gives 75, 50 gives 36, and anything from 0 to 3 gives 0.
int DrawNoticeAlpha(int overlayAlpha) { return overlayAlpha / 4 * 3; }

void DrawDrawNoticePanel(int endOfHandType) { DrawNotice(endOfHandType, {320, 240, 480, 280}); }

// The cell, 160 wide, is stretched to 240 to match the panel's width.
void DrawAbortivePanel(int endOfHandType) { DrawNotice(endOfHandType, {280, 280, 520, 320}); }

}  // namespace zeq
