/*
 * Holds the rows of five option pages as compile-time tables and answers questions about them. A
 * row owns the bits of its mask in one 32-bit settings word, and its choices pair a clickable span
 * with the value for those bits. OptionChoiceAt turns a point into a choice and WriteOptionChoice
 * puts that choice into the word; ShownOptionChoice and OptionMarkerSourceY go the other way, from
 * the word to the choice and marker to show. The functions keep no state: the word is passed in
 * and the new one returned.
 */
#include "engine/option_pages.h"

#include <initializer_list>

namespace zeq {
namespace {

// A horizontal span only; the vertical place comes from the row's top.
struct Box {
  int left, right;
};

// Choice 0 is on and writes the whole mask, choice 1 is off and writes 0. ShownOptionChoice finds
// one of the two for any word, so otherMarkerY is filled in but not needed for these rows.
constexpr OptionRow Toggle(OptionRowKind kind, int top, uint32_t mask, Box on, Box off, int onY, int offY,
                           Box marker) {
  OptionRow row;
  row.top = top;
  row.mask = mask;
  row.kind = kind;
  row.markerLeft = marker.left;
  row.markerRight = marker.right;
  row.otherMarkerY = offY;
  row.choiceCount = 2;
  row.choices[0] = {on.left, on.right, mask, onY};
  row.choices[1] = {off.left, off.right, 0, offY};
  return row;
}

constexpr OptionRow OnOff(int top, uint32_t mask, Box on, Box off, int onY, int offY, Box marker) {
  return Toggle(OptionRowKind::kOnOff, top, mask, on, off, onY, offY, marker);
}

// For rows whose bits hold one of several values. otherY is the marker position used when the bits
// match none of them. The tables are constant expressions, so more choices than the row has room
// for would stop the build.
constexpr OptionRow Field(int top, uint32_t mask, Box marker, int otherY,
                          std::initializer_list<OptionChoice> choices) {
  OptionRow row;
  row.top = top;
  row.mask = mask;
  row.kind = OptionRowKind::kField;
  row.markerLeft = marker.left;
  row.markerRight = marker.right;
  row.otherMarkerY = otherY;
  for (const OptionChoice& choice : choices) row.choices[row.choiceCount++] = choice;
  return row;
}

// Works on a copy and only sets the flag; the functions below do not look at it, so a caller has
// to honour it.
constexpr OptionRow FixedInMatch(OptionRow row) {
  row.fixedInMatch = true;
  return row;
}

// The table page: word 0, the system settings.
constexpr Box kTableMarker{192, 384};
constexpr Box kTableOn{192, 232}, kTableOff{248, 288};
// Each choice reads left, right, value, marker y. The masks in one table must not overlap, or
// writing one row would change another.
constexpr OptionRow kTableRows[] = {
    FixedInMatch(Field(72, 0xF, kTableMarker, 48, {{192, 248, 1, 0}, {264, 320, 2, 24}, {320, 376, 4, 48}})),
    OnOff(120, 0x10, kTableOn, kTableOff, 72, 96, kTableMarker),
    OnOff(144, 0x20, kTableOn, kTableOff, 120, 144, kTableMarker),
    OnOff(168, 0x40, kTableOn, kTableOff, 120, 144, kTableMarker),
    OnOff(192, 0x80, kTableOn, kTableOff, 120, 144, kTableMarker),
    OnOff(240, 0x100, kTableOn, kTableOff, 120, 144, kTableMarker),
    Field(264, 0xF000, kTableMarker, 216,
          {{192, 232, 0x1000, 168}, {248, 288, 0x2000, 192}, {304, 344, 0x4000, 216}}),
    OnOff(312, 0x10000, kTableOn, kTableOff, 120, 144, kTableMarker),
    OnOff(336, 0x20000, kTableOn, kTableOff, 120, 144, kTableMarker),
    OnOff(384, 0x40000, {192, 272}, {280, 360}, 240, 264, kTableMarker),
};

// Rule page A: word 1, the match and its flow.
constexpr Box kRuleAMarker{192, 672};
constexpr OptionRow RuleAOnOff(int top, uint32_t mask) {
  return OnOff(top, mask, {192, 232}, {248, 288}, 216, 240, kRuleAMarker);
}
// In the row at 96 the value 0 is a choice of its own, so a word with those bits clear shows the
// first choice. The row at 72 has no such value, and clear bits there fall back to marker y 72.
constexpr OptionRow kRuleARows[] = {
    Field(72, 0xF, kRuleAMarker, 72,
          {{192, 248, 1, 0}, {264, 376, 2, 24}, {392, 506, 4, 48}, {520, 576, 8, 72}}),
    Field(96, 0xF0, kRuleAMarker, 192,
          {{192, 248, 0x00, 96},
           {264, 320, 0x10, 120},
           {336, 392, 0x20, 144},
           {408, 464, 0x40, 168},
           {480, 536, 0x80, 192}}),
    RuleAOnOff(120, 0x100),
    RuleAOnOff(144, 0x200),
    RuleAOnOff(168, 0x400),
    RuleAOnOff(192, 0x800),
    Field(216, 0xF000, kRuleAMarker, 312,
          {{192, 248, 0x1000, 264}, {248, 304, 0x2000, 288}, {304, 360, 0x4000, 312}}),
    Field(240, 0x70000, kRuleAMarker, 384,
          {{192, 304, 0x10000, 336}, {320, 432, 0x20000, 360}, {448, 560, 0x40000, 384}}),
    Field(264, 0x7000000, kRuleAMarker, 456,
          {{192, 336, 0x1000000, 408}, {352, 584, 0x2000000, 432}, {600, 640, 0x4000000, 456}}),
    Field(288, 0xF00000, kRuleAMarker, 576,
          {{192, 248, 0x000000, 480},
           {264, 360, 0x100000, 504},
           {376, 464, 0x200000, 528},
           {480, 576, 0x400000, 552},
           {592, 648, 0x800000, 576}}),
    RuleAOnOff(312, 0x8000000),
};

// Rule page B: word 2, tiles, dora and payments.
constexpr Box kRuleBMarker{168, 552};
constexpr Box kRuleBOn{168, 208}, kRuleBOff{224, 264};
constexpr OptionRow RuleBOnOff(int top, uint32_t mask) {
  return OnOff(top, mask, kRuleBOn, kRuleBOff, 0, 24, kRuleBMarker);
}
// The row at 168 covers four bits at once: choosing on writes 0xF00, off clears all four, and a
// word with just 0x100 set already shows as on. In the row at 312, 0x100000 matches no choice and
// takes marker y 192, the same as the first choice.
constexpr OptionRow kRuleBRows[] = {
    RuleBOnOff(72, 0x1),
    RuleBOnOff(96, 0x2),
    RuleBOnOff(120, 0x4),
    Field(144, 0xF0, kRuleBMarker, 96, {{168, 282, 0x10, 48}, {328, 480, 0x20, 72}, {496, 552, 0x40, 96}}),
    Toggle(OptionRowKind::kSetAll, 168, 0xF00, kRuleBOn, kRuleBOff, 0, 24, kRuleBMarker),
    Field(192, 0x7000000, kRuleBMarker, 168,
          {{168, 352, 0x1000000, 120}, {368, 408, 0x2000000, 144}, {424, 464, 0x4000000, 168}}),
    RuleBOnOff(216, 0x2000),
    RuleBOnOff(240, 0x4000),
    RuleBOnOff(264, 0x8000),
    RuleBOnOff(288, 0x10000),
    Field(312, 0xF00000, kRuleBMarker, 192,
          {{168, 192, 0x000000, 192},
           {208, 232, 0x200000, 216},
           {240, 264, 0x300000, 240},
           {276, 300, 0x400000, 264},
           {312, 336, 0x800000, 288}}),
    RuleBOnOff(336, 0x20000),
    RuleBOnOff(360, 0x40000),
};

// Rule page C: word 3, rule variants, in two columns of on/off rows.
constexpr OptionRow RuleCLeft(int top, uint32_t mask) {
  return OnOff(top, mask, {192, 232}, {248, 288}, 0, 24, {192, 288});
}
constexpr OptionRow RuleCRight(int top, uint32_t mask) {
  return OnOff(top, mask, {264, 304}, {320, 360}, 0, 24, {264, 360});
}
constexpr OptionRow kRuleCRows[] = {
    RuleCLeft(72, 0x1),     RuleCLeft(96, 0x2),     RuleCLeft(120, 0x4),    RuleCLeft(144, 0x8),
    RuleCLeft(168, 0x10),   RuleCRight(216, 0x20),  RuleCRight(264, 0x40),  RuleCRight(288, 0x80),
    RuleCRight(312, 0x100), RuleCRight(336, 0x200), RuleCRight(360, 0x400), RuleCLeft(408, 0x800),
};

// Rule page D: word 4, one switch per optional yaku, in two columns.
constexpr int kRuleDRowCount = 12 + 7 + 6;
// The three kinds share one word without gaps: left rows take bits 0 to 11, right rows 12 to 18
// and wide rows 19 to 24.
constexpr std::array<OptionRow, kRuleDRowCount> RuleDRows() {
  std::array<OptionRow, kRuleDRowCount> rows{};
  int n = 0;
  const auto left = [](int top, uint32_t bit) {
    return OnOff(top, bit, {168, 208}, {224, 264}, 0, 24, {168, 384});
  };
  const auto right = [](int top, uint32_t bit) {
    return OnOff(top, bit, {528, 568}, {584, 624}, 0, 24, {528, 744});
  };
  const auto wide = [](int top, uint32_t bit) {
    return OnOff(top, bit, {528, 632}, {656, 760}, 48, 72, {528, 744});
  };
  // Top to bottom; at a shared top the left column first.
  for (int k = 0; k < 12; ++k) {
    rows[n++] = left(72 + 24 * k, 1u << k);
    if (k < 7) rows[n++] = right(72 + 24 * k, 0x1000u << k);
    // Four wide rows carry on below the seven right ones, at tops 240 to 312 with bits 0x80000 to
    // 0x400000.
    if (k >= 7 && k <= 10) rows[n++] = wide(72 + 24 * k, 0x80000u << (k - 7));
  }
  // The last two sit below the final left row, which is at 336, and so fall outside the loop.
  rows[n++] = wide(360, 0x800000);
  rows[n++] = wide(384, 0x1000000);
  return rows;
}
constexpr std::array<OptionRow, kRuleDRowCount> kRuleDRows = RuleDRows();

// The order is fixed by the first number, the tab: FindOptionPage takes entry tab - 1 without
// searching.
constexpr OptionPage kPages[kOptionTabCount] = {
    {1, 0, "zeqres34.png", "zeqres39.png", 192, kTableRows},
    {2, 1, "zeqres35.png", "zeqres40.png", 480, kRuleARows},
    {3, 2, "zeqres36.png", "zeqres41.png", 384, kRuleBRows},
    {4, 3, "zeqres37.png", "zeqres42.png", 96, kRuleCRows},
    {5, 4, "zeqres38.png", "zeqres43.png", 216, kRuleDRows},
};

}  // namespace

const OptionPage* FindOptionPage(int tab) {
  if (tab < 1 || tab > kOptionTabCount) return nullptr;
  return &kPages[tab - 1];
}

std::span<const OptionPage> OptionPages() { return kPages; }

// Returns the index of the first choice hit, or -1 for a point in a gap or outside the row. Some
// spans touch, such as 192 to 248 and 248 to 304 on rule page A, so the order of the choices
// counts.
int OptionChoiceAt(const OptionRow& row, int x, int y) {
  for (int i = 0; i < row.choiceCount; ++i) {
    const OptionChoice& c = row.choices[i];
    if (StrictlyInside(x, y, c.left, row.top, c.right, row.top + kOptionRowHeight)) return i;
  }
  return -1;
}

int ShownOptionChoice(const OptionRow& row, uint32_t word) {
  const uint32_t bits = word & row.mask;
  if (row.kind != OptionRowKind::kField) return bits != 0 ? 0 : 1;
  for (int i = 0; i < row.choiceCount; ++i) {
    // Compared for equality, not bit by bit: on rule page B 0x300000 is a choice that contains the
    // bit of 0x200000.
    if (row.choices[i].value == bits) return i;
  }
  return -1;
}

// For the table page's first row, a word ending in 2 shows choice 1 and gives 24; one ending in 3
// matches nothing and gives 48.
int OptionMarkerSourceY(const OptionRow& row, uint32_t word) {
  const int shown = ShownOptionChoice(row, word);
  return shown < 0 ? row.otherMarkerY : row.choices[shown].markerY;
}

// The choice must be a valid index, so a -1 from OptionChoiceAt has to be dropped before this
// call. Bits outside the mask survive: with mask 0xF000, 0x1010 and the value 0x2000 give 0x2010.
uint32_t WriteOptionChoice(const OptionRow& row, int choice, uint32_t word) {
  return (word & ~row.mask) | row.choices[choice].value;
}

}  // namespace zeq
