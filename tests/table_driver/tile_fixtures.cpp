/*
 * Arranges positions by exchanging tiles in pairs, so none is made or lost. Each helper looks for
 * a tile of the right kind and gives both places to SwapTiles. Searches of the wall begin no
 * earlier than liveWallPosition, so slots already drawn are not used as a source. Hands are sorted
 * after a successful change, so slot numbers taken before it no longer hold.
 */
#include "tests/table_driver/tile_fixtures.h"

#include <algorithm>

#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"

namespace zeq::test {
namespace {

constexpr TileCode kDisplayBits = 0x00FF0000;

}  // namespace

void SwapTiles(TileCode& a, TileCode& b) {
  const TileCode ta = a, tb = b;
  // Bits 16 to 23 stay with the place: 0x00120005 and 0x00340009 become 0x00120009 and 0x00340005.
  a = (tb & ~kDisplayBits) | (ta & kDisplayBits);
  b = (ta & ~kDisplayBits) | (tb & kDisplayBits);
}

bool BuildHand(Player& p, const std::vector<TileKind>& kinds, unsigned sourceRecords) {
  RoundState& rs = GetRoundState();
  const int n = std::min(static_cast<int>(kinds.size()), CountHandTiles(p));
  for (int i = 0; i < n; ++i) {
    TileCode* source = nullptr;
    // Slots before `i` are already settled, so asking for a kind twice needs two different tiles.
    for (int j = i; j < n && source == nullptr; ++j) {
      if (KindOf(p.hand[j]) == kinds[i]) source = &p.hand[j];
    }
    for (int w = rs.liveWallPosition; w < kWallSize && source == nullptr; ++w) {
      if (KindOf(rs.wall[w]) == kinds[i]) source = &rs.wall[w];
    }
    for (int r = 0; r < 4; ++r) {
      Player* other = rs.players[r];
      // Bit r admits record r: 5 allows records 0 and 2.
      if (!(sourceRecords & (1u << r)) || other == nullptr || other == &p) continue;
      for (TileCode& t : other->hand) {
        if (source == nullptr && t != 0 && KindOf(t) == kinds[i]) source = &t;
      }
    }
    if (source == nullptr) return false;
    if (source != &p.hand[i]) SwapTiles(p.hand[i], *source);
  }
  SortHand(p);
  for (Player* other : rs.players) {
    if (other != nullptr) SortHand(*other);
  }
  return true;
}

bool ClearKind(Player& p, TileKind kind) {
  RoundState& rs = GetRoundState();
  for (TileCode& t : p.hand) {
    if (t == 0 || KindOf(t) != kind) continue;
    // The next draw at liveWallPosition is left alone. Tiles of `kind` are skipped, including
    // those just swapped out, or they would come straight back.
    int w = rs.liveWallPosition + 1;
    while (w < kFirstDeadWallSlot && KindOf(rs.wall[w]) == kind) ++w;
    if (w == kFirstDeadWallSlot) return false;
    SwapTiles(t, rs.wall[w]);
  }
  SortHand(p);
  return true;
}

bool PlaceInWall(TileKind kind, int slot) {
  RoundState& rs = GetRoundState();
  if (KindOf(rs.wall[slot]) == kind) return true;
  for (int w = rs.liveWallPosition + 1; w < kFirstDeadWallSlot; ++w) {
    if (w != slot && KindOf(rs.wall[w]) == kind) {
      SwapTiles(rs.wall[slot], rs.wall[w]);
      return true;
    }
  }
  return false;
}

}  // namespace zeq::test
