// What the match's drawing reads of the Table and the action bar, gathered in one record so the
// panels draw from plain values (and tests draw them without a running match).
#pragma once

namespace zeq {

struct TableHudState {
  int panelOpacityMode = 0;  // 0 panels at 4/5, 1 at 2/5, 2 hidden
  bool opacityIconHover = false;
  bool menuIconHover = false;
  bool menuOpenRequested = false;  // the action bar is open or opening
  int endOfHandType = 0;           // which label a draw notice shows
  int fadeLevel = 0;               // percent of black over the table
  float deadWallLift = -0.5f;      // -0.5 (under the table) .. 1.0
};

}  // namespace zeq
