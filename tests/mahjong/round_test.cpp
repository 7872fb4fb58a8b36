/*
 * Tests how a match moves from hand to hand: the resets before a match and a hand, the binding of
 * a character, the seat and round winds, the dealer's continuation, and the end of the match. Most
 * match tests run StartMatch to seat the four players, then play hands by writing handChange and
 * calling AdvanceAfterHand, which answers 1 once the match is over. The round state and the option
 * words are shared by all of these calls, and the match reset rewrites the round counters, so a
 * test sets up its own round after StartMatch. No tiles are played: a hand is only the points that
 * changed.
 */
#include "mahjong/round.h"

#include "mahjong/rule_options.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

class RoundTest : public RulesTest {
 protected:
  Player& p = players[0];
  // Replaces just the bits under the mask and keeps the other options in the word. The value must
  // already stand in the field's place, as 0x20 does for mask 0xF0.
  void SetWordField(int word, uint32_t mask, uint32_t value) { Word(word) = (Word(word) & ~mask) | value; }
  // The four seats as they stand after the seat draw: record i has seat wind i + 1 (record 0
  // deals).
  void StartMatch(int points = 25000) {
    for (Player& q : players) {
      ResetPlayerForMatch(q);
      // The reset gives the starting points of the option, so the test's own figure has to be
      // written after it.
      q.points = points;
    }
    // The reset also clears the seat winds, which is why they are dealt out in a second loop.
    for (int i = 0; i < 4; ++i) {
      players[i].seatWind = i + 1;
      players[i].seatIndex = i;
    }
  }
  // The deal moves by changing seat winds while the records stay where they are, so the dealer has
  // to be looked up before each hand.
  int DealerRecord() {
    for (int i = 0; i < 4; ++i) {
      if (players[i].seatWind == 1) return i;
    }
    return 0;
  }
  Player& Dealer() { return players[DealerRecord()]; }
  // A hand that passes the deal in any round: the dealer paid the next record.
  int PassingHand() {
    // Changes left from the hand before would otherwise mix with this one. A real payment is
    // needed because a hand in which nothing moved passes the deal in the East round but not in
    // the South round.
    for (Player& q : players) q.handChange = 0;
    Dealer().handChange = -1000;
    players[(DealerRecord() + 1) % 4].handChange = 1000;
    return AdvanceAfterHand();
  }
};

TEST_F(RoundTest, MatchResetSetsCountersAndStartingPoints) {
  struct Case {
    uint32_t field;
    int points;
  };
  // 0x30 matches none of the point options, so the 12345 written before the reset must survive it.
  const Case cases[] = {{0x00, 25000}, {0x10, 26000}, {0x20, 28000},
                        {0x40, 29000}, {0x80, 30000}, {0x30, 12345}};
  for (const Case& c : cases) {
    RoundState& round = GetRoundState();
    // Each case starts from dirty values again, because the reset of the case before has already
    // cleared them.
    round = RoundState{};
    round.honba = 3;
    round.riichiSticks = 2;
    round.roundWind = 3;
    round.robbingKanWindow = 1;
    p = Player{};
    p.points = 12345;
    p.handChange = 700;
    p.characterId = 9;
    p.seatWind = 3;
    p.screenSeat = 2;
    p.canRiichi = p.canTsumo = p.riichi = p.placing = p.winsInMatch = 1;
    p.replacementDraws = p.kansDeclared = p.doubledPaymentSeat = p.winsInEastRound = 2;
    p.hand[0] = Tile("1m");
    p.speechLineId = 4;
    p.speechText[0] = 'x';
    SetWordField(1, 0xF0, c.field);
    ResetPlayerForMatch(p);
    EXPECT_EQ(p.points, c.points) << std::hex << c.field;
    EXPECT_EQ(round.roundWind, 1);
    EXPECT_EQ(round.windRoundNumber, 1);
    EXPECT_EQ(round.handNumber, 0);
    EXPECT_EQ(round.honba, 0);
    EXPECT_EQ(round.riichiSticks, 0);
    EXPECT_EQ(round.robbingKanWindow, 0);
    EXPECT_EQ(p.canRiichi + p.canTsumo + p.riichi + p.placing + p.winsInMatch + p.seatWind, 0);
    EXPECT_EQ(p.replacementDraws + p.kansDeclared + p.doubledPaymentSeat + p.winsInEastRound, 0);
    EXPECT_EQ(p.hand[0], 0u);
    EXPECT_EQ(p.speechLineId, -1);
    EXPECT_EQ(p.speechText[0], 0);
    // Kept: the pending and hand changes, the character, the screen seat.
    EXPECT_EQ(p.handChange, 700);
    EXPECT_EQ(p.characterId, 9);
    EXPECT_EQ(p.screenSeat, 2);
  }
}

TEST_F(RoundTest, HandResetClearsEveryOneTurnState) {
  // Every field gets a value other than its cleared one, so a field the reset forgets shows up
  // below.
  p.canRon = p.canTsumo = p.riichi = p.tenpai = p.furiten = p.oneShot = 1;
  p.canPon = p.canChi = p.canOpenKan = p.canConcealedKan = p.canAddedKan = p.madeConcealedKan = 1;
  p.kansDeclared = 2;
  p.cpuAim = 3;
  p.ponKind = Tile("5p");
  p.canRiichi = 1;
  p.replacementDraws = 2;
  p.justCalled = 1;
  p.swapCallKinds = {0x1002, 0x1003, 0x1004, 0x1005};
  p.handChange = p.pendingChange = 500;
  p.points = 31000;
  p.liveYaku[11] = 1;
  p.bestYaku[36] = 8000;
  p.river[3] = Tile("1z");
  p.melds[0].kind = MeldKind::kPon;
  GetRoundState().robbingKanWindow = 1;
  ResetPlayerForHand(p);
  EXPECT_EQ(p.canRon + p.canTsumo + p.riichi + p.tenpai + p.furiten + p.oneShot, 0);
  EXPECT_EQ(p.canPon + p.canChi + p.canOpenKan + p.canConcealedKan + p.canAddedKan + p.madeConcealedKan, 0);
  EXPECT_EQ(p.kansDeclared, 0);
  // The computer chooses its aim afresh at its first discard, and a call before that must not
  // follow the last hand's.
  EXPECT_EQ(p.cpuAim, 0);
  EXPECT_EQ(p.ponKind, 0u);
  // A replacement draw of the last hand must not count for this one, nor a call restriction.
  EXPECT_EQ(p.replacementDraws, 0);
  EXPECT_EQ(p.justCalled, 0);
  EXPECT_EQ(p.swapCallKinds, (std::array<TileKind, 4>{}));
  EXPECT_EQ(p.handChange + p.pendingChange, 0);
  EXPECT_EQ(p.liveYaku, YakuRecord{});
  EXPECT_EQ(p.bestYaku, YakuRecord{});
  EXPECT_EQ(p.river[3], 0u);
  EXPECT_EQ(p.melds[0].kind, MeldKind::kNone);
  EXPECT_EQ(GetRoundState().robbingKanWindow, 0);
  EXPECT_EQ(p.canRiichi, 1);  // left as it is
  EXPECT_EQ(p.points, 31000);
}

TEST_F(RoundTest, CharacterBindingTakesNameAndSpecialYakuBits) {
  hooks.names[4] = "Aoi";
  // An id fills bit id % 28 of word id / 28. 31 is bit 3 of word 1, and 139 is bit 27 of word 4,
  // the last one that five words can hold; 140 is the first out of range.
  hooks.specialIds[4] = {3, 31, 139};
  hooks.specialIds[5] = {-1, 140, 29};  // ids from a character file: out of range ones drop
  hooks.specialIds[6] = {28, 29, 30};   // ids sharing a word all keep their bits
  SetPlayerCharacter(4, p);
  EXPECT_EQ(p.characterId, 4);
  EXPECT_STREQ(p.name.data(), "Aoi");
  EXPECT_EQ(p.specialYaku, (std::array<uint32_t, 5>{1u << 3, 1u << 3, 0, 0, 1u << 27}));
  SetPlayerCharacter(5, p);
  EXPECT_STREQ(p.name.data(), "Aoi");  // the character has no name: left as it was
  EXPECT_EQ(p.specialYaku, (std::array<uint32_t, 5>{0, 1u << 1, 0, 0, 0}));
  SetPlayerCharacter(6, p);
  // Ids 28, 29 and 30 are bits 0, 1 and 2 of word 1, which together make 7.
  EXPECT_EQ(p.specialYaku[1], 0x7u);
  SetPlayerCharacter(77, p);  // no such character
  EXPECT_EQ(p.characterId, 77);
  EXPECT_EQ(p.specialYaku, (std::array<uint32_t, 5>{}));
}

TEST_F(RoundTest, SeatWindComesFromTheDrawnWindTile) {
  // South carries the shown flag to check that flags on the drawn tile do not disturb the wind.
  const std::pair<TileCode, int> winds[] = {{kEast, 1}, {kSouth | kTileShown, 2}, {kWest, 3}, {kNorth, 4}};
  for (const auto& [tile, wind] : winds) {
    SetSeatWindFromTile(tile, p);
    EXPECT_EQ(p.seatWind, wind);
    EXPECT_EQ(p.seatIndex, wind - 1);
  }
  // A tile that is no wind ends up as seat wind 4, the same as North.
  SetSeatWindFromTile(kWhiteDragon, p);
  EXPECT_EQ(p.seatWind, 4);
}

TEST_F(RoundTest, RotatingMovesEachSeatWindOneBackAndLeavesNoWindAlone) {
  // Indexed by the seat wind before the turn. East, 1, becomes North, 4, and entry 0 only fills
  // the place of no wind.
  const int rotated[] = {0, 4, 1, 2, 3};
  for (int w = 1; w <= 4; ++w) {
    p.seatWind = w;
    RotateSeatWind(p);
    EXPECT_EQ(p.seatWind, rotated[w]);
    EXPECT_EQ(p.seatIndex, rotated[w] - 1);
  }
  p.seatWind = 0;
  // 7 is no real seat index, so finding it again proves that the call wrote nothing.
  p.seatIndex = 7;
  RotateSeatWind(p);
  EXPECT_EQ(p.seatWind, 0);
  EXPECT_EQ(p.seatIndex, 7);
}

TEST_F(RoundTest, ScreenSeatCountsFromTheGivenSeat) {
  for (int w = 1; w <= 4; ++w) {
    SetRelativeSeat(w, 3, p);
    // Seen from seat 3, winds 3, 4, 1 and 2 land on screen seats 0, 1, 2 and 3. Adding 4 keeps the
    // remainder from going negative: wind 1 gives -2 + 4 = 2.
    EXPECT_EQ(p.screenSeat, (w - 3 + 4) % 4);
  }
}

TEST_F(RoundTest, RoundWindTile) {
  const TileCode plain[] = {kEast, kSouth, kWest, kNorth};
  // In an East-North match the even rounds are North, although the roundWind counter itself still
  // reads 2.
  const TileCode eastNorth[] = {kEast, kNorth, kEast, kNorth};
  for (int wind = 1; wind <= 4; ++wind) {
    GetRoundState().roundWind = wind;
    SetWordField(1, 0xF, kMatchLengthEastSouth);
    EXPECT_EQ(GetRoundWindTile(), plain[wind - 1]);
    SetWordField(1, 0xF, kMatchLengthEastNorth);
    EXPECT_EQ(GetRoundWindTile(), eastNorth[wind - 1]);
  }
}

TEST_F(RoundTest, DealerContinuation) {
  struct Case {
    const char* name;
    int roundWind;
    int handNumber;
    int dealerTenpai;
    int dealerChange;
    int otherChange;
    int passes;
    int honba;  // from 2
    int nextHand;
    int nextWind;
  };
  // In the East round the dealer stays only by gaining points or being tenpai. In the South round
  // a hand in which nothing moved also keeps the deal. Staying raises honba from 2 to 3, passing
  // clears it, and a pass on hand number 3 goes to hand 0 of the next wind.
  const Case cases[] = {
      {"East: dealer gains", 1, 1, 0, 1000, -1000, 0, 3, 1, 1},
      {"East: dealer tenpai at the draw", 1, 1, 1, 0, 0, 0, 3, 1, 1},
      {"East: dealer pays", 1, 1, 0, -1000, 1000, 1, 0, 2, 1},
      {"East: nothing moved", 1, 1, 0, 0, 0, 1, 0, 2, 1},
      {"East: last hand", 1, 3, 0, 0, 0, 1, 0, 0, 2},
      {"South: nothing moved", 2, 1, 0, 0, 0, 0, 3, 1, 2},
      {"South: others paid", 2, 1, 0, 0, 1000, 1, 0, 2, 2},
      {"South: last hand", 2, 3, 0, -1000, 0, 1, 0, 0, 3},
  };
  for (const Case& c : cases) {
    StartMatch();
    RoundState& round = GetRoundState();
    // These must follow StartMatch, whose reset puts the round back to East, hand 0 and no honba.
    round.roundWind = c.roundWind;
    round.handNumber = c.handNumber;
    round.honba = 2;
    Player& dealer = players[0];
    dealer.tenpai = c.dealerTenpai;
    // The match reset leaves handChange as it was, so each case writes both changes, even when
    // they are 0, to be rid of those of the case before.
    dealer.handChange = c.dealerChange;
    players[2].handChange = c.otherChange;
    // Asked before the dealer, while honba is still 2, so that any effect of this call would be
    // seen.
    EXPECT_EQ(UpdateDealerContinuation(players[1]), 0) << c.name;  // not the dealer: nothing
    EXPECT_EQ(round.honba, 2) << c.name;
    EXPECT_EQ(UpdateDealerContinuation(dealer), c.passes) << c.name;
    EXPECT_EQ(round.honba, c.honba) << c.name;
    EXPECT_EQ(round.handNumber, c.nextHand) << c.name;
    EXPECT_EQ(round.roundWind, c.nextWind) << c.name;
  }
}

TEST_F(RoundTest, LeavingTheEastRoundSettlesItsWins) {
  StartMatch();
  RoundState& round = GetRoundState();
  // Hand numbers start at 0, so 3 is the fourth and last hand of the East round, and the next pass
  // leaves it.
  round.handNumber = 3;
  players[1].winsInEastRound = 1;  // the settlement is off by default: the counts are cleared
  EXPECT_EQ(PassingHand(), 0);
  EXPECT_EQ(round.roundWind, 2);
  EXPECT_EQ(round.windRoundNumber, 2);
  EXPECT_EQ(round.handNumber, 0);
  EXPECT_EQ(players[1].winsInEastRound, 0);
  // The deal passed: the old South deals now.
  EXPECT_EQ(players[1].seatWind, 1);
  EXPECT_EQ(players[0].seatWind, 4);
}

TEST_F(RoundTest, MatchLengthAndOvertime) {
  struct Case {
    const char* name;
    uint32_t length;
    uint32_t overtime;
    int topPoints;
    int handsUntilEnd;  // passing hands played until the match ends (0: not within 40)
  };
  // Four passing hands make one wind round: East-South ends after 8, and two overtime rounds bring
  // it to 16. Overtime is played only while nobody has 30000, so a leader at 30000 ends it at 8
  // and one at 29900 does not.
  const Case cases[] = {
      {"East only", kMatchLengthEast, kOvertimeNone, 25000, 4},
      {"East-South, no overtime", kMatchLengthEastSouth, kOvertimeNone, 25000, 8},
      {"East-South, leader at 30000", kMatchLengthEastSouth, kOvertimeFour, 30000, 8},
      {"East-South, two overtime rounds", kMatchLengthEastSouth, kOvertimeTwo, 29900, 16},
      {"East-North", kMatchLengthEastNorth, kOvertimeNone, 25000, 8},
      {"four winds, one overtime round", kMatchLengthFourWinds, kOvertimeFour, 25000, 32},
      {"unlimited overtime", kMatchLengthEastSouth, kOvertimeUnlimited, 25000, 0},
      {"unknown length", 0x3, kOvertimeThree, 25000, 12},
  };
  for (const Case& c : cases) {
    SetWordField(1, 0xF, c.length);
    SetWordField(1, 0xF00000, c.overtime);
    StartMatch();
    players[3].points = c.topPoints;
    // Stays 0 if the match outlasts the 40 hands, which is the result expected of unlimited
    // overtime.
    int ended = 0;
    for (int hand = 1; hand <= 40 && !ended; ++hand) {
      if (PassingHand()) ended = hand;
    }
    EXPECT_EQ(ended, c.handsUntilEnd) << c.name;
  }
}

TEST_F(RoundTest, OvertimeEndsWhenTheDealPassesWithSomeoneAt30000) {
  SetWordField(1, 0xF, kMatchLengthEastSouth);
  SetWordField(1, 0xF00000, kOvertimeUnlimited);
  StartMatch();
  RoundState& round = GetRoundState();
  // Eight hands use up East and South, and the ninth is already the first of the West overtime
  // round. Nobody has 30000 yet, so none of them ends the match.
  for (int hand = 0; hand < 9; ++hand) ASSERT_EQ(PassingHand(), 0);
  EXPECT_EQ(round.roundWind, 3);
  EXPECT_EQ(round.windRoundNumber, 3);
  // A dealer who wins keeps the deal and the match goes on, whatever the points.
  players[2].points = 30000;
  Dealer().handChange = 3000;
  EXPECT_EQ(AdvanceAfterHand(), 0);
  EXPECT_EQ(round.honba, 1);
  // The next hand that passes the deal ends it.
  EXPECT_EQ(PassingHand(), 1);
}

TEST_F(RoundTest, FourWindMatchGoesRoundToEastAgain) {
  SetWordField(1, 0xF, kMatchLengthFourWinds);
  SetWordField(1, 0xF00000, kOvertimeUnlimited);
  StartMatch();
  RoundState& round = GetRoundState();
  // Sixteen hands are four full wind rounds. The wind starts again at East, while windRoundNumber
  // counts on to 5.
  for (int hand = 0; hand < 16; ++hand) ASSERT_EQ(PassingHand(), 0);
  EXPECT_EQ(round.roundWind, 1);
  EXPECT_EQ(round.windRoundNumber, 5);
  for (int hand = 0; hand < 3; ++hand) ASSERT_EQ(PassingHand(), 0);
  // Three hands into the second East round, these wins are in place before the fourth pass leaves
  // it.
  players[0].winsInEastRound = 2;
  ASSERT_EQ(PassingHand(), 0);
  EXPECT_EQ(round.roundWind, 2);
  EXPECT_EQ(round.windRoundNumber, 6);
  EXPECT_EQ(players[0].winsInEastRound, 0);  // settled again
}

TEST_F(RoundTest, BustingNeedsPointsBelowZero) {
  StartMatch();
  // Exactly 0 points is not yet bust.
  players[2].points = 0;
  Dealer().handChange = 1000;  // the dealer keeps the deal: only busting can end the match
  EXPECT_EQ(AdvanceAfterHand(), 0);
  players[2].points = -100;
  EXPECT_EQ(AdvanceAfterHand(), 0);  // the option is off
  // Switches the busting option on. The points are the same as in the call before, so the option
  // alone makes the difference.
  Word(1) |= 0x100;
  EXPECT_EQ(AdvanceAfterHand(), 1);
}

}  // namespace
}  // namespace zeq::test
