/*
 * Builds the match's frames by copying what the HUD needs from the table and the action bar, then
 * drawing from that copy inside DrawWholeFrame. Most frames start from the full table scene and
 * add the dice, a fade, a notice or the options on top, so the order of calls decides what covers
 * what. One fade level drives both the black rectangle and the opacity of the notices.
 */
#include "table/table_frames.h"

#include <algorithm>

#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "platform/draw_device.h"
#include "table/action_menu.h"
#include "table/centre_panel.h"
#include "table/confirm_dialog.h"
#include "table/dice.h"
#include "table/draw_notices.h"
#include "table/score_panels.h"
#include "table/table.h"
#include "table/table_art_hooks.h"
#include "table/table_camera.h"
#include "table/table_scene.h"
#include "table/whole_frame.h"

namespace zeq {
namespace {

constexpr RectF kWholeScreen{0, 0, 800, 600};

// The level is passed on unscaled: endings hold it at 45, and quitting raises it to 100.
void DrawFade(int fadeLevel) { GetGraphicsDevice()->FillRect(kWholeScreen, fadeLevel, 0); }

}  // namespace

TableHudState ReadTableHudState(const Table& table) {
  const ActionMenu& bar = *GetActionMenu();
  TableHudState hud;
  hud.panelOpacityMode = static_cast<int>(table.panelOpacityMode);
  hud.opacityIconHover = table.opacityIconHover != 0;
  hud.menuIconHover = table.menuIconHover != 0;
  hud.menuOpenRequested = bar.openRequest != 0;
  hud.endOfHandType = static_cast<int>(table.endOfHandType);
  hud.fadeLevel = table.fadeLevel;
  hud.deadWallLift = table.deadWallLift.height;
  return hud;
}

// Multiplying before dividing keeps the integer steps: a fade of 20 gives 2000 / 45 = 44, where 20
// / 45 would give 0. A fade of 50 would give 111 and is capped at 100.
int OverlayAlphaFromFade(int fadeLevel) { return std::min(100, fadeLevel * 100 / 45); }

void DrawPg8Frame(std::string_view sceneName) {
  DrawWholeFrame([&] { GetTableArtHooks().DrawScene(sceneName); });
}

void DrawTableFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    DrawTableScene(hud);
    GetDice()->Draw();
    GetConfirmDialog()->Draw(GetActionMenu()->slide);
  });
}

void DrawTableFadeFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    DrawTableScene(hud);
    DrawFade(hud.fadeLevel);
  });
}

void DrawRulesFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    DrawTableScene(hud);
    GetTableArtHooks().DrawRulesView(100);
  });
}

// Draws no hands, melds, rivers or dead wall, and begins no frame itself, so the caller must
// already be inside DrawWholeFrame.
void DrawFadeInScene(const TableHudState& hud) {
  UpdateTableCamera();
  GetModelCache()->Get(kTableModel)->model->Draw({0, 0, 0});
  DrawCentrePanel(100, hud);
  DrawScorePanels(100, hud);
  // The fade covers the panels too: nothing drawn so far may hide it by depth.
  GetDrawDevice()->Clear(platform::kClearDepth, 0, 1.0f);
  DrawFade(hud.fadeLevel);
}

void DrawFadeInFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] { DrawFadeInScene(hud); });
}

void DrawAbortiveFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    GetGraphicsDevice()->overlayAlpha = OverlayAlphaFromFade(hud.fadeLevel);
    DrawAbortivePanel(hud.endOfHandType);
  });
}

void DrawExhaustiveFrame() {
  const TableHudState hud = ReadTableHudState(*GetTable());
  DrawWholeFrame([&] {
    DrawTableScene(hud);
    DrawFade(hud.fadeLevel);
    // The notice comes after the fade so that it is not darkened with the table: as the fade
    // climbs from 0 to 45, the notice goes from 0 to 100.
    GetGraphicsDevice()->overlayAlpha = OverlayAlphaFromFade(hud.fadeLevel);
    DrawDrawNoticePanel(hud.endOfHandType);
  });
}

}  // namespace zeq
