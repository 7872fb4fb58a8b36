#include "mahjong/special_yaku.h"

#include <bit>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/rule_options.h"
#include "mahjong/special_hand.h"
#include "mahjong/special_rows.h"
#include "mahjong/yaku_slots.h"

namespace zeq {
namespace {

constexpr int kIdsPerWord = 28;
constexpr int kAllHonoursAnyShapeId = 21;

// Runs `score` for every id in [first, last] whose bit the player holds, lowest first. Most
// seats hold three ids, so only their three tests run.
template <typename F>
void ForEachHeldId(const Player& p, int first, int last, F score) {
  for (int w = first / kIdsPerWord; w <= last / kIdsPerWord && w < kSpecialYakuWords; ++w) {
    uint32_t bits = p.specialYaku[static_cast<size_t>(w)] & 0x0FFFFFFFu;
    while (bits != 0) {
      const int id = w * kIdsPerWord + std::countr_zero(bits);
      bits &= bits - 1;
      if (id >= first && id <= last) score(id);
    }
  }
}

}  // namespace

void CountSpecialYaku(const WinFacts& facts, const ReadingFacts& reading, YakuRecord& record) {
  if (!facts.special) return;
  const SpecialHand hand(facts, reading, &record);
  ForEachHeldId(facts.p, 0, kSpecialYakuIds - 1, [&](int id) {
    const SpecialRow row = SpecialYakuRow(id);
    const int han = row.test(hand);
    record[static_cast<size_t>(row.slot)] = han;
    // The seven pairs of a character's kind replace the plain seven pairs.
    if (han != 0 && row.slot >= 86 && row.slot <= 89) record[kYakuSevenPairs] = 0;
  });
}

void CountSpecialYakuman(const WinFacts& facts, const ReadingFacts& reading, YakumanTable& table) {
  if (!facts.special) return;
  const SpecialHand hand(facts, reading, nullptr);
  ForEachHeldId(facts.p, kFirstSpecialYakumanId, kLastSpecialYakumanId, [&](int id) {
    const SpecialRow row = SpecialYakumanRow(id);
    if (row.test != nullptr) table[static_cast<size_t>(row.slot)] = row.test(hand);
  });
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
