/*
 * Lays out win situations from short tile texts and runs EvaluateWin on them. A test adds melds
 * with Call or CallAll, while Ron and Tsumo deal the concealed tiles, set the matching win state
 * and evaluate. Dealing replaces only the concealed hand, so melds, riichi and river set earlier
 * stay in force.
 */
#include "tests/mahjong/win_fixture.h"

#include <algorithm>

#include "mahjong/hand_helpers.h"
#include "mahjong/win_evaluation.h"

namespace zeq::test {

void WinTest::SetUp() {
  RulesTest::SetUp();
  RoundState& round = GetRoundState();
  round.roundWind = 1;
  round.windRoundNumber = 1;
  round.liveTilesLeft = 40;
  // Everybody has discarded, so no first-turn hand applies unless a test says so.
  for (Player& p : players) p.river[0] = Tile("9p");
}

void WinTest::Deal(Player& p, std::string_view concealed) { p.hand = ParseHand(concealed); }

void WinTest::Call(Player& p, MeldKind kind, std::string_view tiles) {
  const int i = CountMelds(p);
  p.melds[static_cast<size_t>(i)].kind = kind;
  const auto parsed = ParseHand(tiles);
  for (size_t t = 0; t < 4; ++t) p.melds[static_cast<size_t>(i)].tiles[t] = parsed[t];
  // A concealed kan does not count as a call.
  if (kind != MeldKind::kConcealedKan) GetRoundState().callsThisHand += 1;
}

void WinTest::CallAll(Player& p, std::string_view melds) {
  size_t i = 0;
  while (i < melds.size()) {
    if (melds[i] == ' ') {
      ++i;
      continue;
    }
    // For "p555z c123m" the first space is at 5, so the meld text is "555z"; the last meld has no
    // space after it and ends at the size. A letter without a case, such as p, stays a pon.
    const size_t end = std::min(melds.find(' ', i), melds.size());
    MeldKind kind = MeldKind::kPon;
    switch (melds[i]) {
      case 'c': kind = MeldKind::kChi; break;
      case 'k': kind = MeldKind::kOpenKan; break;
      case 'a': kind = MeldKind::kConcealedKan; break;
      case 'd': kind = MeldKind::kAddedKan; break;
      default: break;
    }
    Call(p, kind, melds.substr(i + 1, end - i - 1));
    i = end;
  }
}

void WinTest::SetRon(Player& p, std::string_view discard) {
  RoundState& round = GetRoundState();
  round.currentDiscard = Tile(discard) & kDiscardMask;
  // The discarder has to be someone other than p: players[2] for players[0], and players[0] for
  // everyone else.
  round.discarder = &players[&p == &players[0] ? 2 : 0];
  p.canRon = 1;
  p.canTsumo = 0;
  p.winningTile = round.currentDiscard;
}

void WinTest::SetTsumo(Player& p) {
  GetRoundState().currentDiscard = 0;
  p.canRon = 0;
  p.canTsumo = 1;
  // The last concealed tile counts as drawn, so the hand must be dealt first and must not be
  // empty.
  p.winningTile = p.hand[static_cast<size_t>(CountHandTiles(p) - 1)];
}

int WinTest::Ron(Player& p, std::string_view concealed, std::string_view discard) {
  Deal(p, concealed);
  SetRon(p, discard);
  return EvaluateWin(p);
}

int WinTest::Tsumo(Player& p, std::string_view concealed) {
  Deal(p, concealed);
  SetTsumo(p);
  return EvaluateWin(p);
}

}  // namespace zeq::test
