#include "mahjong/rule_checks.h"

#include <random>
#include <utility>
#include <vector>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_shapes.h"
#include "mahjong/rule_options.h"
#include "tests/mahjong/rules_fixture.h"

namespace zeq::test {
namespace {

using Candidates = std::vector<std::pair<TileCode, TileCode>>;

// The riichi candidates as the position-by-position search builds them: every kind drawn in
// place of every hand slot, every pair position, triplets first and then any reading, then
// the special shapes.
Candidates CandidatesBySlots(Player& p) {
  Candidates out;
  for (const TileKind k : kTileKindOrder) {
    for (int m = 0; m < kHandSlots; ++m) {
      p.workHand = p.hand;
      const TileCode d = p.hand[m];
      p.workHand[m] = k;
      for (TileCode& t : p.workHand) t = KindOf(t);
      SortWorkHand(p);
      p.workHand2 = p.workHand;
      for (int j = 0; j < kHandSlots; ++j) {
        if (IsCandidateCompleteWithPairAt(p, j, 1)) out.push_back({k, d});
        if (IsCandidateCompleteWithPairAt(p, j, 0)) out.push_back({k, d});
      }
    }
    for (int m = 0; m < kHandSlots; ++m) {
      if (const TileCode r = IsSevenPairsAfterSwap(p, m, k)) out.push_back({k, r});
      if (const TileCode r = IsThirteenOrphans(p, m, k)) out.push_back({k, r});
    }
  }
  return out;
}

Candidates ListedCandidates(const Player& p) {
  Candidates out;
  for (int i = 0; i < kRiichiCandidateSlots && p.riichiWaits[i]; ++i)
    out.push_back({p.riichiWaits[i], p.riichiDiscards[i]});
  return out;
}

bool TenpaiBySlots(Player& p) {
  for (const TileKind k : kTileKindOrder) {
    for (int j = 0; j < kHandSlots; ++j) {
      if (IsCompleteWithPairAt(p, j, k)) return true;
    }
  }
  return false;
}

// Random hands near completion: built from sets and a pair, then one or two tiles changed.
class HandMaker {
 public:
  explicit HandMaker(uint32_t seed) : rng_(seed) {}
  std::vector<TileCode> Make(int tiles) {
    for (;;) {
      std::array<int, kTileKindCount> counts{};
      std::vector<TileCode> hand;
      auto take = [&](TileKind k) {
        if (counts[KindOrderIndex(k)] >= 4) return false;
        ++counts[KindOrderIndex(k)];
        hand.push_back(k);
        return true;
      };
      const int setCount = (tiles - 2) / 3;
      for (int tries = 0; static_cast<int>(hand.size()) < 3 * setCount && tries < 100; ++tries) {
        const TileKind k = kTileKindOrder[rng_() % kTileKindCount];
        if (rng_() % 2 && IsNumberTile(k) && FaceOf(k) <= 6) {
          if (counts[KindOrderIndex(k)] < 4 && counts[KindOrderIndex(k + 1)] < 4 &&
              counts[KindOrderIndex(k + 2)] < 4) {
            take(k), take(k + 1), take(k + 2);
          }
        } else if (counts[KindOrderIndex(k)] <= 1) {
          take(k), take(k), take(k);
        }
      }
      const TileKind pairKind = kTileKindOrder[rng_() % kTileKindCount];
      if (counts[KindOrderIndex(pairKind)] <= 2) take(pairKind), take(pairKind);
      if (static_cast<int>(hand.size()) != tiles) continue;
      const int changes = 1 + static_cast<int>(rng_() % 2);
      for (int c = 0; c < changes; ++c) {
        const size_t slot = rng_() % hand.size();
        const TileKind k = kTileKindOrder[rng_() % (rng_() % 3 ? 9 : kTileKindCount)];
        if (counts[KindOrderIndex(k)] >= 4) continue;
        --counts[KindOrderIndex(hand[slot])];
        ++counts[KindOrderIndex(k)];
        hand[slot] = k;
      }
      return hand;
    }
  }

 private:
  std::mt19937 rng_;
};

class RuleChecksTest : public RulesTest {
 protected:
  Player& p = players[0];
  void SetUp() override {
    RulesTest::SetUp();
    GetRoundState().liveTilesLeft = 40;
  }
  void SetTiles(const std::vector<TileCode>& tiles) {
    p.hand.fill(0);
    for (size_t i = 0; i < tiles.size(); ++i) p.hand[i] = tiles[i];
    SortHand(p);
  }
  void Discard(Player& who, std::string_view tiles) {
    const auto parsed = ParseHand(tiles);
    int n = CountDiscards(who);
    for (const TileCode t : parsed) {
      if (t) who.river[n++] = t | kTileShown;
    }
  }
};

TEST_F(RuleChecksTest, TenpaiTable) {
  struct Case {
    const char* hand;
    bool pon;  // one pon already called (the hand holds ten tiles)
    int tenpai;
  };
  const Case cases[] = {
      {"123m456p789s1122z", false, 1},  {"123m456p789s1234z", false, 0},
      {"333456567678p6s", false, 1},    // waits on the 6s the greedy extraction would miss
      {"1111m456p789s555z", false, 1},  // waits on a kind the hand holds all four of
      {"1357m246p1357s12z", false, 0},  {"112233m4455p667s", false, 1},  // seven pairs: 7s
      {"19m19p19s1234567z", false, 1},                                   // thirteen-sided orphans
      {"19m19p19s1234566z", false, 1},                                   // orphans waiting on the red dragon
      {"1133m5577p99s1155z", false, 0},                                  // six pairs, one single too many
      {"11m22p33s4455667z", false, 1},  {"23m456p789s77z", true, 1},
      {"113355m7799p11z", true, 0},  // seven pairs need a concealed hand
  };
  for (const Case& c : cases) {
    p = Player{};
    SetHand(p, c.hand);
    if (c.pon) p.melds[0] = {MeldKind::kPon, {0x102, 0x102, 0x102, 0}};
    if (CountHandTiles(p) % 3 != 1) {
      EXPECT_EQ(c.tenpai, 0) << c.hand;
      continue;
    }
    EXPECT_EQ(IsTenpai(p), c.tenpai) << c.hand;
    EXPECT_EQ(p.tenpai, c.tenpai) << c.hand;
    // A waiting hand is shown face up, any other stays hidden.
    EXPECT_EQ((p.hand[0] & kTileShown) != 0, c.tenpai == 1) << c.hand;
  }
}

TEST_F(RuleChecksTest, TenpaiInRiichiNeedsNoTest) {
  SetHand(p, "159m159p159s1234z");
  p.riichi = 1;
  EXPECT_EQ(IsTenpai(p), 1);
  for (int i = 0; i < 13; ++i) EXPECT_TRUE(p.hand[i] & kTileShown);
  EXPECT_FALSE(p.hand[13] & kTileShown);  // empty slots stay empty
}

TEST_F(RuleChecksTest, TenpaiAgreesWithThePositionSearchOnRandomHands) {
  HandMaker maker(11);
  int tenpai = 0;
  for (int i = 0; i < 800; ++i) {
    const bool open = i % 4 == 3;
    p = Player{};
    SetTiles(maker.Make(open ? 11 : 14));
    p.hand[open ? 10 : 13] = 0;  // one tile short of complete
    if (open) p.melds[0] = {MeldKind::kChi, {0x1000, 0x1001, 0x1002, 0}};
    const bool expected = TenpaiBySlots(p);
    ASSERT_EQ(IsTenpai(p), expected ? 1 : 0) << i;
    tenpai += expected;
  }
  EXPECT_GT(tenpai, 80);
}

TEST_F(RuleChecksTest, RiichiCandidatesAgreeWithThePositionSearchOnRandomHands) {
  HandMaker maker(5);
  int declared = 0;
  for (int i = 0; i < 150; ++i) {
    p = Player{};
    p.points = 25000;
    // Every fifth hand has called a pon this turn, under the riichi-after-one-pon option.
    const bool pon = i % 5 == 4;
    Word(2) = pon ? (Word(2) | 0x40000) : (Word(2) & ~0x40000u);
    SetTiles(maker.Make(pon ? 11 : 14));
    if (pon) {
      p.melds[0] = {MeldKind::kPon, {0x101, 0x101, 0x101, 0}};
      p.justCalled = 1;
    }
    if (i % 7 == 0) p.hand[0] |= kTileRedFive;  // flags travel with the candidate discard
    const Candidates expected = CandidatesBySlots(p);
    p.workHand.fill(0);
    const int result = CanDeclareRiichi(p);
    ASSERT_EQ(result, expected.empty() ? 0 : 1) << i;
    ASSERT_EQ(ListedCandidates(p), expected) << i;
    EXPECT_EQ(p.riichi, 0);  // the human declares by choice, not here
    declared += result;
  }
  EXPECT_GT(declared, 35);
}

TEST_F(RuleChecksTest, RiichiCandidatesOfAKnownHand) {
  // 123m 456p 789s 111z with a South and a West: discarding either keeps the hand waiting on the other.
  SetHand(p, "123m456p789s11123z");
  ASSERT_EQ(CanDeclareRiichi(p), 1);
  EXPECT_EQ(p.canRiichi, 1);
  const Candidates c = ListedCandidates(p);
  ASSERT_FALSE(c.empty());
  for (const auto& [wait, discard] : c) {
    EXPECT_TRUE((wait == kSouth && discard == kWest) || (wait == kWest && discard == kSouth))
        << std::hex << wait << " " << discard;
  }
  // Seven pairs: the single tile is the candidate discard, its flags kept.
  SetHand(p, "1122m3344p5566s17z");
  p.hand[12] |= kTileRedFive;
  ASSERT_EQ(CanDeclareRiichi(p), 1);
  bool sevenPairs = false;
  for (const auto& [wait, discard] : ListedCandidates(p)) {
    sevenPairs = sevenPairs || (wait == kRedDragon && discard == (kEast | kTileRedFive));
  }
  EXPECT_TRUE(sevenPairs);
}

TEST_F(RuleChecksTest, SpecialShapeRiichiCandidatesAgreeWithThePositionSearch) {
  // Seven pairs and thirteen orphans at the edge of the shape: a triplet standing for a pair,
  // six pairs with two singles, one tile that is no terminal or honour, thirteen kinds plus one.
  for (const char* hand :
       {"111m22m33p44p55s66s7z", "1122m3344p5566s17z", "1122m3344p556s117z", "19m19p19s12345677z",
        "19m19p19s1234567z5m", "19m19p19s1234567z1m", "19m19p19s123456z55m"}) {
    SetHand(p, hand);
    const Candidates expected = CandidatesBySlots(p);
    p.workHand.fill(0);
    EXPECT_EQ(CanDeclareRiichi(p), expected.empty() ? 0 : 1) << hand;
    EXPECT_EQ(ListedCandidates(p), expected) << hand;
  }
}

TEST_F(RuleChecksTest, RiichiEligibility) {
  struct Case {
    const char* name;
    int liveTiles;
    int points;
    int riichi;
    MeldKind meld;
    int justCalled;
    bool onePonOption;
    int expected;
  };
  const Case cases[] = {
      {"concealed", 40, 25000, 0, MeldKind::kNone, 0, false, 1},
      {"four live tiles", 4, 1000, 0, MeldKind::kNone, 0, false, 1},
      {"three live tiles", 3, 25000, 0, MeldKind::kNone, 0, false, 0},
      {"999 points", 40, 999, 0, MeldKind::kNone, 0, false, 0},
      {"already in riichi", 40, 25000, 1, MeldKind::kNone, 0, false, 0},
      {"called chi", 40, 25000, 0, MeldKind::kChi, 0, false, 0},
      {"concealed kan", 40, 25000, 0, MeldKind::kConcealedKan, 0, false, 1},
      {"pon without the option", 40, 25000, 0, MeldKind::kPon, 1, false, 0},
      {"pon called this turn", 40, 25000, 0, MeldKind::kPon, 1, true, 1},
      {"pon on a later turn", 40, 25000, 0, MeldKind::kPon, 0, true, 0},
      {"chi called this turn", 40, 25000, 0, MeldKind::kChi, 1, true, 0},
  };
  for (const Case& c : cases) {
    p = Player{};
    GetRoundState().liveTilesLeft = c.liveTiles;
    p.points = c.points;
    p.riichi = c.riichi;
    p.justCalled = c.justCalled;
    Word(2) = c.onePonOption ? (Word(2) | 0x40000) : (Word(2) & ~0x40000u);
    if (c.meld == MeldKind::kNone) {
      SetHand(p, "123m456p789s11123z");
    } else {
      SetHand(p, "456p789s11123z");
      p.melds[0] = {c.meld, {0x1000, 0x1001, 0x1002, 0}};
    }
    EXPECT_EQ(CanDeclareRiichi(p), c.expected) << c.name;
    EXPECT_EQ(p.canRiichi, c.expected) << c.name;
  }
  // A waiting hand of thirteen tiles has nothing to discard.
  p = Player{};
  p.points = 25000;
  SetHand(p, "123m456p789s1122z");
  EXPECT_EQ(CanDeclareRiichi(p), 0);
}

TEST_F(RuleChecksTest, AComputerDeclaresAtOnce) {
  Player& cpu = players[2];
  SetHand(cpu, "123m456p789s11123z");
  EXPECT_EQ(CanDeclareRiichi(cpu), 1);
  EXPECT_EQ(cpu.riichi, 1);
  EXPECT_EQ(cpu.points, 24000);
  EXPECT_EQ(GetRoundState().riichiSticks, 1);
  ASSERT_EQ(hooks.lines.size(), 1u);
  EXPECT_EQ(hooks.lines[0].event, CharacterEvent::kRiichi);
  EXPECT_EQ(cpu.speechLineId, 5);
  EXPECT_STREQ(cpu.speechText.data(), "line 5");
  EXPECT_EQ(hooks.balloons, std::vector<int32_t>{2});

  // The human only learns that it may.
  SetHand(p, "123m456p789s11123z");
  EXPECT_EQ(CanDeclareRiichi(p), 1);
  EXPECT_EQ(p.riichi, 0);
  EXPECT_EQ(p.points, 25000);
  DeclareRiichi(p);
  EXPECT_EQ(p.riichi, 1);
  EXPECT_EQ(p.points, 24000);
  EXPECT_EQ(GetRoundState().riichiSticks, 2);
}

TEST_F(RuleChecksTest, CandidatesOfAnEarlierTurnAreCleared) {
  SetHand(p, "11112222333344m");
  p.riichiWaits.fill(0x7777);
  p.riichiDiscards.fill(0x7777);
  ASSERT_EQ(CanDeclareRiichi(p), 1);
  int n = 0;
  while (n < kRiichiCandidateSlots && p.riichiWaits[n]) ++n;
  EXPECT_GT(n, 100);
  for (int i = n; i < kRiichiCandidateSlots; ++i) {
    EXPECT_EQ(p.riichiWaits[i], 0u);
    EXPECT_EQ(p.riichiDiscards[i], 0u);
  }
}

TEST_F(RuleChecksTest, FuritenTable) {
  RoundState& round = GetRoundState();
  Player& next = players[1];
  Player& opposite = players[2];
  // Waits on 3p and 6p.
  SetHand(p, "123m45p789s11122z");
  ASSERT_EQ(CountHandTiles(p), 13);
  round.currentDiscard = Tile("6p");
  round.discarder = &next;
  Discard(next, "6p");
  EXPECT_EQ(IsFuriten(p), 0);

  // The opposite player's latest discard was a 3p: passing it made the player furiten.
  Discard(opposite, "9m3p");
  EXPECT_EQ(IsFuriten(p), 1);
  // ...but not when that latest discard was itself the kind now on the table.
  Discard(opposite, "6p");
  EXPECT_EQ(IsFuriten(p), 0);
  // In riichi the latest discards play no part.
  opposite.river.fill(0);
  Discard(opposite, "3p");
  p.riichi = 1;
  EXPECT_EQ(IsFuriten(p), 0);
  // A wait in the player's own river: furiten, called away or not.
  Discard(p, "1z");
  EXPECT_EQ(IsFuriten(p), 0);
  p.river[1] = Tile("3p") | kTileShown | kTileClaimed;
  EXPECT_EQ(IsFuriten(p), 1);
  // A self-drawn win is never furiten.
  p.canTsumo = 1;
  EXPECT_EQ(IsFuriten(p), 0);
}

TEST_F(RuleChecksTest, FuritenFindsWaitsTheGreedySearchMisses) {
  RoundState& round = GetRoundState();
  SetHand(p, "333456567678p6s");
  round.currentDiscard = Tile("6s");
  round.discarder = &players[1];
  EXPECT_EQ(IsFuriten(p), 0);
  Discard(p, "6s");
  EXPECT_EQ(IsFuriten(p), 1);
}

TEST_F(RuleChecksTest, ThirteenSidedOrphansFuriten) {
  RoundState& round = GetRoundState();
  SetHand(p, "19m19p19s1234567z");
  p.hand[10] |= kTileMarkedWhite;  // still the white dragon of the shape
  round.currentDiscard = Tile("1m");
  round.discarder = &players[3];
  Discard(p, "5p");
  EXPECT_EQ(IsFuriten(p), 0);
  Discard(p, "9s");
  // Default: only the current discard's own kind counts.
  EXPECT_EQ(IsFuriten(p), 0);
  Discard(p, "1m");
  EXPECT_EQ(IsFuriten(p), 1);
  // Without the option any of the thirteen kinds in the river is enough.
  Word(3) &= ~0x40u;
  p.river.fill(0);
  Discard(p, "9s");
  EXPECT_EQ(IsFuriten(p), 1);
  p.river.fill(0);
  Discard(p, "5p");
  EXPECT_EQ(IsFuriten(p), 0);
}

}  // namespace
}  // namespace zeq::test
