/*
 * Draws the win display over the table, either for the fade-out or with fading score panels on
 * top. Both frames read the HUD state once before drawing, so scene, dimming and win display share
 * one fade level.
 */
#include "table/win_display_frames.h"

#include <cmath>

#include "engine/graphics_device.h"
#include "table/score_panels.h"
#include "table/table.h"
#include "table/table_scene.h"
#include "table/whole_frame.h"
#include "table/win_display.h"

namespace zeq {
namespace {

void DrawWinDisplayFromFade(int fadeLevel) {
  GraphicsDevice& graphics = *GetGraphicsDevice();
  graphics.overlayAlpha = OverlayAlphaFromFade(fadeLevel);
  DrawWinDisplay(graphics.overlayAlpha);
}

}  // namespace

void DrawWinFadeOutFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    DrawFadeInScene(hud);
    DrawWinDisplayFromFade(hud.fadeLevel);
  });
}

void DrawWinFrame(float scorePanelFactor) {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    // The table scene draws the panels once under the fade; the fading panels come again on top.
    DrawTableScene(hud);
    GetGraphicsDevice()->FillRect({0, 0, 800, 600}, hud.fadeLevel, 0);
    DrawWinDisplayFromFade(hud.fadeLevel);
    // The cast cuts toward zero, so the settled 0.75 gives 75 percent and 0 gives 0.
    DrawScorePanelsFading(static_cast<int>(scorePanelFactor * 100));
  });
}

}  // namespace zeq
