/*
 * Checks a hand by adding things up: tiles per kind, tiles per seat, live wall slots and points.
 * The functions only read the state, so they can run in any order between two steps. A driver
 * takes CountRedFivesInWall and PointTotal as baselines, then passes them back to
 * CheckTileAccounting and CheckPointTotal after each step.
 */
#include "tests/table_driver/table_invariants.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "mahjong/hand_helpers.h"
#include "mahjong/tile.h"

namespace zeq::test {

int CountRedFivesInWall(const RoundState& rs) {
  return static_cast<int>(
      std::count_if(rs.wall.begin(), rs.wall.end(), [](TileCode t) { return (t & kTileRedFive) != 0; }));
}

std::string CheckTileAccounting(const RoundState& rs, int redFives) {
  std::array<int, kTileKindCount> counts{};
  int reds = 0, unknown = 0;
  const auto count = [&](TileCode t) {
    if (t == 0) return;
    const int index = KindOrderIndex(t);
    if (index < 0) {
      ++unknown;
      return;
    }
    ++counts[index];
    if (t & kTileRedFive) ++reds;
  };
  // The wall from the next live tile on (the tiles given up to the dead wall lie there too).
  for (int s = std::max(rs.liveWallPosition, 0); s < kWallSize; ++s) count(rs.wall[s]);
  for (const Player* p : rs.players) {
    if (p == nullptr) continue;
    for (TileCode t : p->hand) count(t);
    for (const Meld& m : p->melds) {
      if (m.kind == MeldKind::kNone) break;
      for (TileCode t : m.tiles) count(t);
    }
    for (TileCode t : p->river) {
      // A claimed tile stays in the river but also lies in the caller's meld; counting both would
      // give five of its kind.
      if (!(t & kTileClaimed)) count(t);
    }
  }
  std::ostringstream s;
  for (int i = 0; i < kTileKindCount; ++i) {
    // One tile turned into another shows as three of one kind and five of another; the first in
    // kTileKindOrder is reported. Unknown tiles and red fives are looked at only when every kind
    // has four.
    if (counts[i] != 4) {
      s << counts[i] << " tiles of kind 0x" << std::hex << kTileKindOrder[i];
      return s.str();
    }
  }
  if (unknown != 0 || reds != redFives)
    s << unknown << " unknown tiles, " << reds << " red fives of " << redFives;
  return s.str();
}

std::string CheckHandSizes(const RoundState& rs, const Player* toMove) {
  for (int i = 0; i < 4; ++i) {
    const Player* p = rs.players[i];
    if (p == nullptr) continue;
    const int n = CountHandTiles(*p);
    const int tiles =
        static_cast<int>(std::count_if(p->hand.begin(), p->hand.end(), [](TileCode t) { return t != 0; }));
    // A kan counts as three although it holds four tiles, so ten hand tiles and one kan make 13.
    // With a null `toMove`, each seat must have 13.
    const int size = n + 3 * CountMelds(*p);
    const int expected = p == toMove ? 14 : 13;
    if (tiles != n || size != expected) {
      std::ostringstream s;
      s << "record " << i << " holds " << tiles << " tiles in " << n << " slots and " << CountMelds(*p)
        << " melds, expected " << expected;
      return s.str();
    }
  }
  return {};
}

std::string CheckLiveWall(const RoundState& rs) {
  // Each kan shortens the live wall by one at its far end, besides the tiles drawn from the front.
  const int physicalLive = kFirstDeadWallSlot - rs.liveWallPosition - rs.kanCount;
  if (rs.liveTilesLeft >= 0 && rs.liveTilesLeft == std::max(0, physicalLive)) return {};
  std::ostringstream s;
  s << rs.liveTilesLeft << " live tiles left at position " << rs.liveWallPosition << " after " << rs.kanCount
    << " kans";
  return s.str();
}

int64_t PointTotal(const RoundState& rs) {
  // A riichi stick moves 1000 from a seat to the table: 25000 becomes 24000 plus one stick, and
  // the total stays.
  int64_t total = 1000LL * rs.riichiSticks;
  for (const Player* p : rs.players) {
    if (p != nullptr) total += p->points + p->pendingChange;
  }
  return total;
}

std::string CheckPointTotal(const RoundState& rs, int64_t expected) {
  const int64_t total = PointTotal(rs);
  // The sign is tested separately because surplus points could hide a negative stick count in the
  // sum.
  if (total == expected && rs.riichiSticks >= 0) return {};
  std::ostringstream s;
  s << "points and " << rs.riichiSticks << " riichi sticks add up to " << total << ", not " << expected;
  return s.str();
}

}  // namespace zeq::test
