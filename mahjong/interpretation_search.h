// The interpretations of a complete hand, one after another: every decomposition the shape
// tests find (runs first, then triplets first at each pair position, then the readings neither
// greedy attempt finds, then seven pairs), then the special winning shapes. Each one is laid
// into Player::pair and Player::sets (a special shape with both cleared) before the visitor
// runs; duplicates are skipped, so of equal readings the first found is the one visited.
#pragma once

#include <type_traits>

#include "mahjong/player.h"
#include "mahjong/tile.h"

namespace zeq {

using InterpretationVisitor = void (*)(Player& p, void* context);

// `eachPlace`: visit a decomposition once for every place the winning kind can take in it
// (Player::winningSet: the pair or a concealed set holding that kind); otherwise once with
// Player::winningSet unknown. Leaves the work copies and the decomposition as the last
// attempt left them.
void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, InterpretationVisitor visit,
                           void* context);

template <typename F>
void ForEachInterpretation(Player& p, TileCode extra, bool eachPlace, F&& visit) {
  using Fn = std::remove_reference_t<F>;
  ForEachInterpretation(
      p, extra, eachPlace, [](Player& q, void* c) { (*static_cast<Fn*>(c))(q); }, &visit);
}

}  // namespace zeq
