#include "mahjong/special_yaku.h"

#include <array>
#include <bit>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_hand.h"
#include "mahjong/special_rows.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

constexpr int kAllHonoursAnyShapeId = 21;

// Special ids as the bits of WinFacts::specialIds.
using IdBits = std::array<uint64_t, 2>;
constexpr IdBits BitsOfIds(int first, int last) {
  IdBits bits{};
  for (int id = first; id <= last; ++id) bits[static_cast<size_t>(id / 64)] |= uint64_t{1} << (id % 64);
  return bits;
}
constexpr IdBits kYakuIds = BitsOfIds(0, kSpecialYakuIds - 1);
constexpr IdBits kYakumanIds = BitsOfIds(kFirstSpecialYakumanId, kLastSpecialYakumanId);

template <typename F>
void ForEachBit(uint64_t bits, int first, F& score) {
  for (; bits != 0; bits &= bits - 1) score(first + std::countr_zero(bits));
}

// Runs `score` for every id among `ids` that the seat holds, lowest first. Most seats hold
// three ids, so only their three tests run.
template <typename F>
void ForEachHeldId(const WinFacts& facts, const IdBits& ids, F score) {
  ForEachBit(facts.specialIds[0] & ids[0], 0, score);
  ForEachBit(facts.specialIds[1] & ids[1], 64, score);
}

}  // namespace

void CountSpecialYaku(const WinFacts& facts, const ReadingFacts& reading, YakuRecord& record) {
  if (!facts.special) return;
  const SpecialHand hand(facts, reading, &record);
  ForEachHeldId(facts, kYakuIds, [&](int id) {
    const SpecialRow& row = kSpecialYakuRows[static_cast<size_t>(id)];
    const int han = row.test(hand);
    record[static_cast<size_t>(row.slot)] = han;
    // The seven pairs of a character's kind replace the plain seven pairs.
    if (han != 0 && row.slot >= 86 && row.slot <= 89) record[kYakuSevenPairs] = 0;
  });
}

int SumOfHeldSpecialYaku(const WinFacts& facts, const YakuRecord& record) {
  int han = 0;
  ForEachHeldId(facts, kYakuIds, [&](int id) {
    han += record[static_cast<size_t>(kSpecialYakuRows[static_cast<size_t>(id)].slot)];
  });
  return han;
}

int CountSpecialYakuman(const WinFacts& facts, const ReadingFacts& reading, YakumanTable& table) {
  if (!facts.special) return 0;
  const SpecialHand hand(facts, reading, nullptr);
  int yakuman = 0;
  ForEachHeldId(facts, kYakumanIds, [&](int id) {
    const SpecialRow& row = kSpecialYakumanRows[static_cast<size_t>(id - kFirstSpecialYakumanId)];
    if (row.test == nullptr) return;
    const int n = row.test(hand);
    table[static_cast<size_t>(row.slot)] = n;
    yakuman += n;
  });
  return yakuman;
}

bool MayScoreSpecialWinningShape(const Player& p) {
  return IsSpecialYakuUnavailable(SpecialYakuCode(kAllHonoursAnyShapeId), p) == 0;
}

int IsSpecialWinningShape(Player& p) {
  if (!MayScoreSpecialWinningShape(p)) return 0;
  // Only a whole hand: the winning tile in it, or the discard making it whole.
  if ((CountHandTiles(p) + (p.canRon != 0 ? 1 : 0)) % 3 != 2) return 0;
  const HandSets sets = GatherSets(p);
  const SpecialHand hand(p, HandShape::kNoSets, sets, WinningKind(p), IsConcealed(p) != 0, nullptr);
  return SpecialYakuRow(kAllHonoursAnyShapeId).test(hand) != 0 ? 1 : 0;
}

}  // namespace zeq
