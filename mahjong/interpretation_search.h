// The interpretations of a complete hand, one after another: every decomposition the shape
// tests find (runs first, then triplets first at each pair position, then the readings neither
// greedy attempt finds, then seven pairs), then the special winning shapes. Each one is laid
// into Player::pair and Player::sets (a special shape with both cleared) before the visitor
// runs; duplicates are skipped, so of equal readings the first found is the one visited.
#pragma once

#include <type_traits>

#include "mahjong/hand_facts.h"
#include "mahjong/hand_search.h"
#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

// What the search knows of the interpretation it visits: the reading, and the work copy it laid
// into Player::workHand (the same for every interpretation of one search).
struct VisitFacts {
  const ReadingFacts& reading;
  WorkCopyFacts work;
};

using InterpretationVisitor = void (*)(Player& p, const VisitFacts& facts, void* context);

// Searches of one hand with each kind in turn as its winning tile share the standard waits of
// the hand without that tile: pass the same hint to each. It checks itself against the hand, so
// a hint kept from another hand only costs the work it would have saved.
struct StandardWaitsHint {
  bool known = false;
  KindCounts without{};  // the concealed tiles less one of the winning kind
  uint64_t waits = 0;    // StandardWaits(without)
};

// `eachPlace`: visit a decomposition once for every place the winning kind can take in it
// (Player::winningSet: the pair or a concealed set holding that kind); otherwise once with
// Player::winningSet unknown. Leaves the work copies and the decomposition as the last
// attempt left them.
void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, InterpretationVisitor visit,
                           void* context, StandardWaitsHint* hint = nullptr);

// `visit` takes the Player, or the Player and the VisitFacts.
template <typename F>
void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, F&& visit,
                           StandardWaitsHint* hint = nullptr) {
  using Fn = std::remove_reference_t<F>;
  ForEachInterpretation(
      p, extra, eachPlace,
      [](Player& q, const VisitFacts& v, void* c) {
        Fn& f = *static_cast<Fn*>(c);
        if constexpr (std::is_invocable_v<Fn&, Player&, const VisitFacts&>)
          f(q, v);
        else
          f(q);
      },
      &visit, hint);
}

}  // namespace zeq
