// The characters' hands by special id: which record slot each fills and the test that scores
// it. A test answers the han (a yaku) or 1 / 2 (a yakuman, a double yakuman), 0 when the hand
// is not met; the gate has been passed before it runs.
#pragma once

#include <array>
#include <cstddef>

#include "mahjong/special_hand.h"

namespace zeq {

using SpecialTest = int (*)(const SpecialHand& h);

struct SpecialRow {
  int slot = 0;
  SpecialTest test = nullptr;  // null: the id names no hand of its kind
};

// The special yaku ids 0..70 fill YakuRecord slots 37..108 (all but slot 100).
constexpr int kSpecialYakuIds = 71;
// The special yakuman ids 71..83 fill YakumanTable slots 24..36, ids 104..111 slots 57..64.
constexpr int kFirstSpecialYakumanId = 71;
constexpr int kLastSpecialYakumanId = 111;

// Indexed by special id, and by special yakuman id less kFirstSpecialYakumanId: the win
// evaluation runs the rows of the ids a seat holds straight from these.
extern const std::array<SpecialRow, kSpecialYakuIds> kSpecialYakuRows;
extern const std::array<SpecialRow, kLastSpecialYakumanId - kFirstSpecialYakumanId + 1> kSpecialYakumanRows;

// The row of a special yaku id, or an empty row.
inline SpecialRow SpecialYakuRow(int id) {
  if (id < 0 || id >= kSpecialYakuIds) return {};
  return kSpecialYakuRows[static_cast<size_t>(id)];
}
// The row of a special yakuman id, or an empty row.
inline SpecialRow SpecialYakumanRow(int id) {
  if (id < kFirstSpecialYakumanId || id > kLastSpecialYakumanId) return {};
  return kSpecialYakumanRows[static_cast<size_t>(id - kFirstSpecialYakumanId)];
}

}  // namespace zeq
