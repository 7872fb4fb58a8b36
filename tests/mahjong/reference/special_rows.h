// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// The characters' hands by special id: which record slot each fills and the test that scores
// it. A test answers the han (a yaku) or 1 / 2 (a yakuman, a double yakuman), 0 when the hand
// is not met; the gate has been passed before it runs.
#pragma once

#include "tests/mahjong/reference/special_hand.h"

namespace zeq::reference {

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

// The row of a special yaku id, or an empty row.
SpecialRow SpecialYakuRow(int id);
// The row of a special yakuman id, or an empty row.
SpecialRow SpecialYakumanRow(int id);

}  // namespace zeq::reference
