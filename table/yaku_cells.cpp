/*
 * Builds the two display-order lists at compile time and turns a name code into the picture cell
 * that holds it. Each list line pairs a record slot with a code, and that code is what NameCellOf
 * takes. Code ranges choose the picture; division and remainder by the rows per column choose the
 * cell.
 */
#include "table/yaku_cells.h"

namespace zeq {
namespace {

constexpr float kCellWidth = 224, kCellHeight = 32;
constexpr int kRiichiCode = 6;
constexpr int kPenaltyCodes[] = {-1, -2};

constexpr RectF Cell(float x, float y) { return {x, y, x + kCellWidth, y + kCellHeight}; }

// Consecutive slots with consecutive codes.
struct Run {
  int firstSlot, lastSlot, firstCode;
};

// The runs add up to exactly kYakuListLines; one line more would fail to compile and one fewer
// would leave a {0, 0} line at the end.
constexpr Run kYakuRuns[] = {
    {2, 2, -1},      {3, 3, -2},   {9, 10, 6},       {4, 8, 1},    {11, 15, 8},    {37, 65, 0x81},
    {17, 26, 14},    {27, 28, 25}, {66, 85, 0xA1},   {29, 31, 27}, {86, 94, 0xB5}, {32, 33, 30},
    {95, 104, 0xBE}, {34, 34, 32}, {105, 108, 0xC8}, {16, 16, 13},
};

constexpr std::array<YakuListLine, kYakuListLines> kYakuList = [] {
  std::array<YakuListLine, kYakuListLines> lines{};
  int at = 0;
  for (const Run& run : kYakuRuns) {
    for (int slot = run.firstSlot; slot <= run.lastSlot; ++slot) {
      lines[at++] = {slot, run.firstCode + slot - run.firstSlot};
    }
  }
  return lines;
}();

constexpr std::array<YakuListLine, kYakumanListLines> kYakumanList = [] {
  std::array<YakuListLine, kYakumanListLines> lines{};
  for (int slot = 0; slot < kYakumanListLines; ++slot) {
    // Slot 23 gets 0x118 and slot 24 starts the special codes at 0x301.
    lines[slot] = {slot, slot < 24 ? 0x101 + slot : 0x301 + slot - 24};
  }
  return lines;
}();

// The last three special yaku would share their cells with the first three special yakuman;
// they read free cells of the last column instead.
constexpr int kFirstMovedCode = 0xC9, kLastMovedCode = 0xCB;
// Row 23 lies just below the cell of 0x32F, the last yakuman code, at y 704.
constexpr float kMovedColumn = 672, kMovedTop = 736;

}  // namespace

const std::array<YakuListLine, kYakuListLines>& YakuList() { return kYakuList; }
const std::array<YakuListLine, kYakumanListLines>& YakumanList() { return kYakumanList; }

std::optional<NameCell> NameCellOf(int code, int value) {
  // Must come before the general range, which would give code 6 its plain riichi cell.
  if (code == kRiichiCode && value == 2) return NameCell{kYakuNamesPicture, Cell(0, 736), true};
  if (code >= 1 && code <= 47) {
    const int n = code - 1;
    return NameCell{kYakuNamesPicture, Cell(kCellWidth * (n / 28), kCellHeight * (n % 28)), true};
  }
  // Tested before the wider range below, which also covers these codes: 0xC9 would land at (448,
  // 256), the cell of 0x301.
  if (code >= kFirstMovedCode && code <= kLastMovedCode) {
    return NameCell{kSpecialNamesPicture,
                    Cell(kMovedColumn, kMovedTop + kCellHeight * (code - kFirstMovedCode)), true};
  }
  if (code >= 0x81 && code <= 0xCF) {
    const int n = code - 0x81;
    return NameCell{kSpecialNamesPicture, Cell(kCellWidth * (n / 32), kCellHeight * (n % 32)), true};
  }
  if (code >= 0x101 && code <= 0x11F) {
    return NameCell{kYakuNamesPicture, Cell(kCellWidth, 128 + kCellHeight * (code - 0x101)), false};
  }
  if (code >= 0x300 && code <= 0x32F) {
    const int n = code - 0x2F9;
    return NameCell{kSpecialNamesPicture, Cell(448 + kCellWidth * (n / 32), kCellHeight * (n % 32)), false};
  }
  for (int penalty : kPenaltyCodes) {
    if (code == penalty) return NameCell{kYakuNamesPicture, Cell(0, 896), false};
  }
  return std::nullopt;
}

}  // namespace zeq
