/*
 * Builds the ordered tile set under a manual clock, shuffles it into the round's wall and reads
 * the wall back slot by slot. With the options unchanged, the clock alone decides the order, so a
 * test that wants a different wall has to advance it before shuffling. Option word 2 decides how
 * many tiles carry the red five and marked white flags, and kanCount tells the dora reveal which
 * indicator is next.
 */
#include "mahjong/wall.h"

#include <map>

#include "mahjong/rule_options.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

class WallTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    platform::UseManualClock(1000);
    BuildTileSet();
  }
  void TearDown() override {
    // Put back so that the stopped clock does not carry over into tests that run later in the same
    // process.
    platform::UseSystemClock();
    RulesTest::TearDown();
  }
  int CountFlag(TileCode flag) {
    int n = 0;
    for (const TileCode t : GetRoundState().wall) n += (t & flag) != 0;
    return n;
  }
};

TEST_F(WallTest, OrderedSetHoldsFourOfEachKindGroupedInKindOrder) {
  const RoundState& round = GetRoundState();
  for (int slot = 0; slot < kWallSize; ++slot)
    EXPECT_EQ(round.orderedTileSet[slot], kTileKindOrder[slot / 4]);
  EXPECT_EQ(round.orderedTileSet[4 * 4], 0x1004u);  // slots 4f..4f+3 hold face f
  // 108 / 4 = 27, the first kind after three suits of nine; 124 / 4 = 31, the first after the four
  // winds.
  EXPECT_EQ(round.orderedTileSet[108], kEast);
  EXPECT_EQ(round.orderedTileSet[124], kWhiteDragon);
}

TEST_F(WallTest, EveryShuffleIsAPermutationWithTheDeadWallLaidOut) {
  RoundState& round = GetRoundState();
  Word(2) |= 0x7;  // red fives in all three suits
  Word(2) = (Word(2) & ~0xF00000u) | kMarkedWhitesThree;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    platform::AdvanceManualClock(37 * seed + 1);
    // Leftovers of an earlier hand: they are set to nonzero values so that the checks after the
    // shuffle show it resets them.
    round.visibleCounts[5] = 3;
    round.callsThisHand = 2;
    round.kanCount = 2;
    round.extraDoraCount = 3;
    round.discarder = &players[2];
    ShuffleWallForNewHand();

    std::map<TileKind, int> kinds;
    int redFives = 0, marked = 0;
    std::map<TileKind, int> redBySuit;
    for (int slot = 0; slot < kWallSize; ++slot) {
      const TileCode t = round.wall[slot];
      ++kinds[KindOf(t)];
      if (t & kTileRedFive) {
        ++redFives;
        EXPECT_EQ(FaceOf(t), 4u);
        ++redBySuit[SuitOf(t)];
      }
      if (t & kTileMarkedWhite) {
        ++marked;
        EXPECT_EQ(KindOf(t), kWhiteDragon);
      }
      const TileCode display = t & 0xFF0000;
      if (slot < kFirstDeadWallSlot) {
        EXPECT_EQ(display, 0u) << slot;
      } else if (slot == kFirstDoraIndicatorSlot) {
        EXPECT_EQ(display, kTileShown) << slot;
      } else {
        EXPECT_EQ(display, kTileShownFaceDown) << slot;
      }
    }
    // The loop below visits only kinds that occur, so a missing kind would go unnoticed without
    // this count.
    ASSERT_EQ(kinds.size(), 34u);
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n, 4) << std::hex << kind;
    EXPECT_EQ(redFives, 6);
    for (const auto& [suit, n] : redBySuit) EXPECT_EQ(n, 2);
    EXPECT_EQ(marked, 3);

    // 52 is four hands of 13 tiles, and 52 + 70 = 122 leaves 14 of the 136 tiles for the dead
    // wall.
    EXPECT_EQ(round.liveWallPosition, 52);
    EXPECT_EQ(round.liveTilesLeft, 70);
    EXPECT_EQ(round.kanCount, 0);
    EXPECT_EQ(round.extraDoraCount, 0);
    EXPECT_EQ(round.discarder, nullptr);
    EXPECT_EQ(round.callsThisHand, 0);
    EXPECT_EQ(round.visibleCounts[5], 0);
    std::map<TileKind, int> winds;
    for (const TileCode w : round.seatDrawWinds) ++winds[w];
    EXPECT_EQ(winds.size(), 4u);
    // The map is sorted, so its first key is the lowest wind value drawn.
    EXPECT_EQ(winds.begin()->first, kEast);
  }
}

TEST_F(WallTest, RedFivesAndMarkedWhitesFollowOptionWordTwo) {
  struct Case {
    uint32_t word2;
    int redFives;
    int marked;
  };
  // Each of the low three bits gives two red fives, so 0x6 gives four. The digit at bits 20 to 23
  // picks the marked whites: 2, 3, 4 and 8 give one, two, three and four, while 1, 5 and F give
  // none.
  const Case cases[] = {
      {0x000000, 0, 0}, {0x000001, 2, 0}, {0x000006, 4, 0}, {0x100000, 0, 0}, {0x200000, 0, 1},
      {0x300000, 0, 2}, {0x400000, 0, 3}, {0x500000, 0, 0}, {0x800000, 0, 4}, {0xF00007, 6, 0},
  };
  for (const Case& c : cases) {
    Word(2) = c.word2;
    ShuffleWallForNewHand();
    EXPECT_EQ(CountFlag(kTileRedFive), c.redFives) << std::hex << c.word2;
    EXPECT_EQ(CountFlag(kTileMarkedWhite), c.marked) << std::hex << c.word2;
  }
}

TEST_F(WallTest, TheSameClockGivesTheSameWall) {
  ShuffleWallForNewHand();
  const auto first = GetRoundState().wall;
  ShuffleWallForNewHand();
  EXPECT_EQ(GetRoundState().wall, first);
  platform::AdvanceManualClock(1);
  ShuffleWallForNewHand();
  EXPECT_NE(GetRoundState().wall, first);
}

TEST_F(WallTest, EachReplacementDrawTurnsUpTheNextIndicator) {
  RoundState& round = GetRoundState();
  ShuffleWallForNewHand();
  const int expected[] = {128, 126, 124, 122};
  for (int kan = 1; kan <= 4; ++kan) {
    round.kanCount = kan;
    RevealNextDoraIndicator();
    for (int slot = kFirstDeadWallSlot; slot < kWallSize; ++slot) {
      // Indicators add up from one kan to the next: at kan 2, slots 130, 128 and 126 are face up,
      // and the odd slots stay face down.
      const bool faceUp = slot == 130 || (slot % 2 == 0 && slot >= expected[kan - 1] && slot <= 128);
      EXPECT_EQ((round.wall[slot] & kTileFaceDown) == 0, faceUp) << "kan " << kan << " slot " << slot;
    }
  }
  // Out of range: nothing changes.
  const auto before = round.wall;
  round.kanCount = 0;
  RevealNextDoraIndicator();
  round.kanCount = 5;
  round.extraDoraCount = 4;
  RevealNextDoraIndicator();
  EXPECT_EQ(round.wall, before);
}

}  // namespace
}  // namespace zeq::test
