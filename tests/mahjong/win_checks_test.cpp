/*
 * Asks CanRon and CanTsumo whether a player may win, then compares the answer with the flag and
 * winning tile they leave on the Player. Hands and round state come from the win fixture and
 * persist within a test, so later checks often change one field and ask again. The human is
 * players[0]; south() serves as the computer player.
 */
#include <gtest/gtest.h>

#include "mahjong/rule_checks.h"
#include "mahjong/yaku_record.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

class WinChecksTest : public WinTest {
 protected:
  int RonOn(Player& p, std::string_view concealed, std::string_view discard) {
    Deal(p, concealed);
    SetRon(p, discard);
    // SetRon has already filled in both fields; clearing them means that what a test reads
    // afterwards was written by CanRon.
    p.canRon = 0;
    p.winningTile = 0;
    return CanRon(p);
  }
};

TEST_F(WinChecksTest, RonNeedsAnotherPlayersDiscard) {
  Player& human = players[0];
  EXPECT_EQ(RonOn(human, "23m456p678p345s55s", "4m"), 1);
  EXPECT_EQ(human.canRon, 1);
  EXPECT_EQ(human.winningTile, 0u);  // set again when the human takes the ron
  GetRoundState().discarder = &human;
  EXPECT_EQ(CanRon(human), 0);
  EXPECT_EQ(human.canRon, 0);
  GetRoundState().discarder = nullptr;
  EXPECT_EQ(CanRon(human), 0);
  EXPECT_EQ(RonOn(human, "23m456p678p345s5s", "4m"), 0);  // no winning tile count
}

TEST_F(WinChecksTest, AComputerKeepsItsWinningTileAndNeverClaimsAPenalty) {
  Player& cpu = south();
  EXPECT_EQ(RonOn(cpu, "23m456p678p345s55s", "4m"), 1);
  EXPECT_EQ(cpu.winningTile, Tile("4m"));
  // 23m waits on 1m and 4m, so an own discarded 1m makes the hand furiten even for a ron on 4m.
  cpu.river[1] = Tile("1m");
  EXPECT_EQ(RonOn(cpu, "23m456p678p345s55s", "4m"), 0);
  EXPECT_EQ(cpu.canRon, 0);
  EXPECT_EQ(cpu.winningTile, 0u);
  // The human is offered the same ron, to be paid as a penalty.
  Player& human = players[0];
  human.river[1] = Tile("1m");
  EXPECT_EQ(RonOn(human, "23m456p678p345s55s", "4m"), 1);
  EXPECT_EQ(human.bestYaku[kYakuWordHan], -1);
}

TEST_F(WinChecksTest, RonAndTsumoFollowTheYakuOnEveryWaitRule) {
  Word(3) &= ~0x1u;
  Player& cpu = south();
  // 4m would make all simples, but the other wait, 1m, would not, so one wait has no yaku.
  EXPECT_EQ(RonOn(cpu, "23m456p678p555s88s", "4m"), 0);
  Deal(cpu, "23m456p678p555s88s4m");
  EXPECT_EQ(CanTsumo(cpu), 0);  // the self-draw yaku does not count for the rule
  EXPECT_EQ(cpu.canTsumo, 0);
  // 34m waits on 2m and 5m, and both give all simples.
  Deal(cpu, "34m456p678p555s88s5m");
  EXPECT_EQ(CanTsumo(cpu), 1);
}

TEST_F(WinChecksTest, TsumoOnACompleteHandTakesTheDrawnTile) {
  Player& p = south();
  Deal(p, "123m456m789p23s55s4s");
  EXPECT_EQ(CanTsumo(p), 1);
  EXPECT_EQ(p.winningTile, Tile("4s"));
}

TEST_F(WinChecksTest, NoTsumoRightAfterACallButOnItsReplacementDraw) {
  Player& p = south();
  Deal(p, "123m456m789p23s55s4s");
  p.justCalled = 1;
  EXPECT_EQ(CanTsumo(p), 0);
  EXPECT_EQ(p.canTsumo, 0);
  // justCalled is still set here; the replacement draw alone lifts the refusal.
  p.replacementDraws = 1;
  EXPECT_EQ(CanTsumo(p), 1);
}

TEST_F(WinChecksTest, TheMarkedWhiteDragonWinsARiichiOneShot) {
  Player& p = south();
  Deal(p, "139m456m789p23s55s");
  // Deal filled 13 slots, so this is the drawn tile. No kind completes 139m with the rest.
  p.hand[13] = kMarkedWhiteDragon;
  EXPECT_EQ(CanTsumo(p), 0);
  p.riichi = 1;
  p.oneShot = 1;
  EXPECT_EQ(CanTsumo(p), 1);  // the marked white dragon is taken without evaluation
  EXPECT_EQ(p.winningTile, kMarkedWhiteDragon);
}

}  // namespace
}  // namespace zeq::test
