// The match's whole frames, one per group of table states, each a complete scene on the
// graphics device: checked (a lost device draws nothing), begun, cleared to opaque black and
// depth 1, drawn, ended and presented. The win and standings frames belong to the win display.
#pragma once

#include <string_view>

#include "table/hud_state.h"
#include "table/table_services.h"

namespace zeq {

class Table;

// What the drawing reads of the Table and the action bar.
TableHudState ReadTableHudState(const Table& table);
// The overlays' alpha from the fade: fully visible once the fade reaches 45.
int OverlayAlphaFromFade(int fadeLevel);

// A scene played as a whole frame (the loading and opening scenes).
void DrawPg8Frame(std::string_view sceneName);
// The table, the dice and the quit dialog.
void DrawTableFrame();
// The table under the black fade.
void DrawTableFadeFrame();
// The table under the in-match options view.
void DrawRulesFrame();
// The table model and the panels under the fade, before the first deal.
void DrawFadeInFrame();
// Its content, which the win's fade-out frame draws too.
void DrawFadeInScene(const TableHudState& hud);
// The abortive-draw notice on black, without the table.
void DrawAbortiveFrame();
// The table under the fade with the exhaustive-draw notice.
void DrawExhaustiveFrame();

// The frames the Table draws through, as the match installs them.
class MatchTableFrames : public TableFrames {
 public:
  void DrawFadeInFrame() override { zeq::DrawFadeInFrame(); }
  void DrawTableFrame() override { zeq::DrawTableFrame(); }
  void DrawTableFadeFrame() override { zeq::DrawTableFadeFrame(); }
  void DrawRulesFrame() override { zeq::DrawRulesFrame(); }
  void DrawAbortiveFrame() override { zeq::DrawAbortiveFrame(); }
  void DrawExhaustiveFrame() override { zeq::DrawExhaustiveFrame(); }
};

}  // namespace zeq
