// Set-up of the win-evaluation suites: a hand in the middle of an East round (wall not empty,
// everybody has discarded once), and helpers that lay out a winning hand and evaluate it by ron
// or by self-draw.
#pragma once

#include <initializer_list>
#include <string_view>

#include "mahjong/meld.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {

class WinTest : public RulesTest {
 protected:
  void SetUp() override;

  // The concealed tiles as written; for a self-draw the drawn tile is the last one.
  void Deal(Player& p, std::string_view concealed);
  // A called set in calling order: "555m" (pon), "456m" (chi), "5555m" (open kan).
  void Call(Player& p, MeldKind kind, std::string_view tiles);
  // Several sets: "p555m c456m k5555m a1111z" (pon, chi, open kan, concealed kan, added kan d).
  void CallAll(Player& p, std::string_view melds);
  // Marks the win as a ron on `discard` by players[0], or as a self-draw of the last tile.
  void SetRon(Player& p, std::string_view discard);
  void SetTsumo(Player& p);
  // EvaluateWin after SetRon / SetTsumo.
  int Ron(Player& p, std::string_view concealed, std::string_view discard);
  int Tsumo(Player& p, std::string_view concealed);

  // The non-dealer who wins in most cases (South, record 1).
  Player& south() { return players[1]; }
};

}  // namespace zeq::test
