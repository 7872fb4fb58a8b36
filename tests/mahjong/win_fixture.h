// Set-up of the win-evaluation suites: a hand in the middle of an East round (wall not empty,
// everybody has discarded once), and helpers that lay out a winning hand and evaluate it by ron
// or by self-draw.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>

#include "mahjong/meld.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {

// One row of the yaku and yakuman tables: South (the dealer with `dealer`) wins by ron on
// `discard` or, with no discard, by self-draw of its last tile, after option word `word` got
// the bits `set` set and `clear` cleared; `value` is what the slot should hold (han, or 1 and 2
// for a yakuman and a double). With `firstTurn` nobody has discarded yet.
struct WinCase {
  const char* name;
  const char* melds;
  const char* concealed;
  const char* discard;
  int slot;
  int value;
  int word = 0;
  uint32_t set = 0;
  uint32_t clear = 0;
  bool firstTurn = false;
  bool dealer = false;

  friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }
};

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
  // The case's option bits set and its winner ready: calls made, river emptied for a first turn.
  Player& Prepare(const WinCase& c) {
    Word(c.word) = (Word(c.word) | c.set) & ~c.clear;
    Player& p = c.dealer ? players[0] : south();
    if (c.firstTurn) p.river = {};
    CallAll(p, c.melds);
    return p;
  }
  // Ron on the case's discard, or self-draw without one.
  int Win(Player& p, const WinCase& c) {
    return c.discard ? Ron(p, c.concealed, c.discard) : Tsumo(p, c.concealed);
  }
};

}  // namespace zeq::test
