// The options screens' layout as data: the five tabs, the four buttons and, per page, every row
// of its option word with the hit boxes of its choices and the band of the marker picture that
// shows each value. The screens' click handling and drawing read these tables, and the demo data
// paints its page and marker pictures from them, so a row is written down once.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/draw_types.h"

namespace zeq {

constexpr int kOptionTabCount = 5;
constexpr int kOptionRowHeight = 24;

// How a click writes a row and how its marker reads it back.
enum class OptionRowKind {
  kOnOff,   // one bit: on sets it, off clears it
  kField,   // several bits holding one of the listed values
  kSetAll,  // several bits: on sets all of them, off clears them; shown on while any is set
};

struct OptionChoice {
  int left = 0, right = 0;  // hit box x; the row gives its y
  uint32_t value = 0;       // the field's bits in place
  int markerY = 0;          // source y of the marker band standing for this value
};

struct OptionRow {
  int top = 0;
  uint32_t mask = 0;
  OptionRowKind kind = OptionRowKind::kOnOff;
  int markerLeft = 0, markerRight = 0;
  // Source y of the band shown when the field holds a value no choice names.
  int otherMarkerY = 0;
  // The in-match page shows this row's value but does not let it change.
  bool fixedInMatch = false;
  int choiceCount = 0;
  std::array<OptionChoice, 5> choices{};
};

struct OptionPage {
  int tab = 0;
  int word = 0;
  const char* picture = nullptr;
  const char* markerPicture = nullptr;
  int markerCellWidth = 0;
  std::span<const OptionRow> rows;
};

constexpr char kOptionsBackgroundPicture[] = "zeqres33.png";
constexpr char kOptionButtonsPicture[] = "zeqres44.png";
constexpr char kInGameTablePagePicture[] = "zeqres46.png";

// Tab 1..5 (the table page first); any other tab has no page.
const OptionPage* FindOptionPage(int tab);
std::span<const OptionPage> OptionPages();

// Where tab t (1..5) is clicked: its head on the title variant's pages.
constexpr platform::RectI OptionTabRect(int tab) {
  return {24 + 144 * (tab - 1), 24, 152 + 144 * (tab - 1), 48};
}

// The four buttons: 1 reset this tab, 2 reset all, 3 OK, 4 Cancel. The drawn cells are wider
// than the hit boxes; the sheet holds the unlit row at y 0..32 and the lit row at 32..64.
struct OptionButtonCell {
  int hitLeft, hitRight;
  int drawLeft, drawRight;
  int sourceLeft, sourceRight;
};
constexpr int kOptionButtonTop = 548;
constexpr int kOptionButtonBottom = 580;
constexpr int kOptionButtonCount = 4;
constexpr std::array<OptionButtonCell, kOptionButtonCount> kOptionButtonCells = {{
    {212, 340, 212, 356, 0, 144},
    {356, 484, 356, 500, 144, 288},
    {500, 628, 500, 644, 288, 432},
    {644, 772, 644, 780, 432, 568},
}};

// Strict on all four sides: a point on an edge is outside.
constexpr bool StrictlyInside(int x, int y, int left, int top, int right, int bottom) {
  return left < x && x < right && top < y && y < bottom;
}

// The choice of `row` whose box holds (x, y), or -1.
int OptionChoiceAt(const OptionRow& row, int x, int y);
// The choice whose marker band `word` is shown with: the held value's, or for a field holding
// none of its values -1 (the row's "other" band).
int ShownOptionChoice(const OptionRow& row, uint32_t word);
int OptionMarkerSourceY(const OptionRow& row, uint32_t word);
// `word` with the row's bits replaced by the choice's value.
uint32_t WriteOptionChoice(const OptionRow& row, int choice, uint32_t word);

}  // namespace zeq
