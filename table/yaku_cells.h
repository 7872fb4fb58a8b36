// Where the win display finds the name of each yaku and yakuman: the lines of both lists in
// drawing order, each a record slot with its cell code, and the picture cell a code names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/quad_drawer.h"

namespace zeq {

inline constexpr char kYakuNamesPicture[] = "zeqres25.png";
inline constexpr char kSpecialNamesPicture[] = "zeqres24.png";

// One line of a list: the YakuRecord (or YakumanTable) slot whose value it shows and the cell
// code of its name.
struct YakuListLine {
  int slot = 0;
  int code = 0;
};

inline constexpr int kYakuListLines = 105;
inline constexpr int kYakumanListLines = 66;

// The yaku list: the false win and the penalty, the riichi lines, the standard yaku and the
// characters' special yaku interleaved as they are shown, the dora last.
const std::array<YakuListLine, kYakuListLines>& YakuList();
// The yakuman list in slot order: the standard yakuman, then the characters' special yakuman.
const std::array<YakuListLine, kYakumanListLines>& YakumanList();

// A name's cell: the picture, the 224 x 32 source rectangle and whether the han value follows
// the name.
struct NameCell {
  std::string_view picture;
  RectF source;
  bool showsValue = false;
};

// The cell of a code; `value` 2 on the riichi code is a double riichi, which has a cell of its
// own. Nothing for a code without a cell.
std::optional<NameCell> NameCellOf(int code, int value);

}  // namespace zeq
