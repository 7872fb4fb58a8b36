// The characters' special yaku and yakuman: every hand scored through the win evaluation with
// the character's id held, then again with the id missing and with the option off; the hands
// no reading of the evaluation reaches are scored on a prepared hand.
#include "mahjong/special_yaku.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "mahjong/hand_helpers.h"
#include "mahjong/interpretation.h"
#include "mahjong/win_evaluation.h"
#include "mahjong/yaku_slots.h"
#include "tests/mahjong/win_fixture.h"

namespace zeq::test {
namespace {

// HoldId must not be called with this value: -1 would become a shift by a negative amount. The
// gate test compares against it first, and expects such a case to score the same under all three
// gates.
constexpr int kNoId = -1;  // a slot no id gates
// This bit of option word 3 switches the special yaku as a whole. Clearing it must silence them
// even for a player who holds the id.
constexpr uint32_t kSpecialYakuBit = 0x800;

// The ids are packed 28 to a word, not 32, so id 76 is bit 20 of word 2 (76 = 2 * 28 + 20) and id
// 111 is bit 27 of word 3. The bit is ORed in, so a player can hold several ids at once and
// earlier ones stay until the player is reset.
void HoldId(Player& p, int id) { p.specialYaku[static_cast<size_t>(id / 28)] |= 1u << (id % 28); }
// A free function, because the prepare functions in the case table are plain function pointers
// built at namespace scope and have no fixture object to go through.
RoundState& Round() { return GetRoundState(); }
// Returns a reference into the working options, so an assignment through it changes the rules that
// the next scoring reads.
uint32_t& OptionWord(int w) { return GetGameOptions()->working[static_cast<size_t>(w)]; }
// Copies of a kind already seen in the other players' rivers.
void ShowInRivers(TileCode kind, int copies) {
  // Copies alternate between players 2 and 3 and begin at river slot 1, leaving slot 0 alone.
  // Three copies land in player 2's slot 1, player 3's slot 1 and player 2's slot 2. The winner's
  // own tiles are not counted here: two copies shown plus a pair in the hand make all four.
  for (int i = 0; i < copies; ++i)
    Round().players[static_cast<size_t>(2 + i % 2)]->river[static_cast<size_t>(1 + i / 2)] = kind;
}

// A double riichi (counted as double) with the live wall used up.
void DoubleRiichiOnEmptyWall(Player& p) {
  // The riichi alone is not enough for a double riichi. The flag on the next line marks the
  // player's first discard as the riichi discard, and the option bit cleared after it lets that
  // count as double.
  p.riichi = 1;
  p.river[0] |= kTileRiichiDiscard;
  OptionWord(4) &= ~0x80u;
  // With no live tile left the same setup serves both ways of winning: a self-draw becomes the
  // last-tile self-draw and a ron a win on the last discard. The cases for ids 81 and 108 tell the
  // two apart.
  Round().liveTilesLeft = 0;
}

// One row of the table: a hand, the slot it aims at and the value that slot must hold when the
// gate is open. Rows mostly come in pairs, a hand that scores and a near miss with value 0, so a
// condition that is too loose fails as surely as one that is too strict.
struct SpecialCase {
  const char* name;
  int id;
  // Picks the table that slot indexes: yakumanTable when true, bestYaku when false. The same
  // number means different things in the two, so this flag and the slot must be changed together.
  bool yakuman;
  int slot;
  // The expected slot content with the id held and the option on. A 0 marks a hand that must not
  // score even then.
  int value;
  // Calls separated by spaces, each a letter followed by its tiles: p for pon, c for chi, k for
  // kan and a for a concealed kan. Their order matters, since the pon, chi, kan yaku of id 9
  // depends on it.
  const char* melds;
  // For a ron the winning tile is left out and stands in discard; for a self-draw it is included
  // and must come last. Writing \"5z5z\" instead of \"55z\" makes no other difference than to set
  // the drawn tile apart for the reader.
  const char* concealed;
  const char* discard;  // null: self-drawn, the last tile drawn
  // Runs after the calls and before the win is scored, to set up state that the tile strings
  // cannot express, such as riichi, indicators, winds or an empty wall.
  void (*prepare)(Player& p) = nullptr;
  // Moves the hand from South to player 0. The yakuman of id 105 needs it, as the same win by a
  // non-dealer must score nothing.
  bool dealer = false;

  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in
  // failure messages instead of the raw bytes of the struct.
  friend void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }
};

// kOpen holds the id and leaves the option on. The other two each shut one half of the gate and
// leave the other half open, so a check that looks at just one of them is caught.
enum class Gate { kOpen, kIdMissing, kOptionOff };

// WinTest is already a test fixture, so the parameter is added through WithParamInterface rather
// than by deriving from TestWithParam, which would bring in a second Test base.
class SpecialSlotTest : public WinTest,
                        public ::testing::WithParamInterface<std::tuple<SpecialCase, Gate>> {};

// Builds the position in a fixed order: id and option, calls, special state, then the win. It then
// reads the one slot the case names, leaving the other yaku of the hand unchecked.
TEST_P(SpecialSlotTest, ScoresOnlyThroughTheGate) {
  const auto& [c, gate] = GetParam();
  Player& p = c.dealer ? players[0] : south();
  // The id goes in before anything is scored, because it may decide not just the value but whether
  // the tiles form a winning hand at all, as with all honours in any shape.
  if (c.id != kNoId && gate != Gate::kIdMissing) HoldId(p, c.id);
  if (gate == Gate::kOptionOff) Word(3) &= ~kSpecialYakuBit;
  CallAll(p, c.melds);
  // This has to come between the calls and the win: a preparation may adjust what the calls left
  // behind, and the scoring on the next line must already see it.
  if (c.prepare != nullptr) c.prepare(p);
  const int result = c.discard ? Ron(p, c.concealed, c.discard) : Tsumo(p, c.concealed);
  // A slot without an id is not subject to the option either, so its cases keep their value under
  // all three gates. For the others a shut gate turns the expected value into 0, whatever the row
  // says.
  const bool scored = gate == Gate::kOpen || c.id == kNoId;
  const int expected = scored ? c.value : 0;
  // The win has filled both tables by now; the flag selects which one the slot number refers to.
  const int got =
      c.yakuman ? p.yakumanTable[static_cast<size_t>(c.slot)] : p.bestYaku[static_cast<size_t>(c.slot)];
  EXPECT_EQ(got, expected) << c.name;
  // The win as a whole is checked just where the slot scores. With 0 expected, the hand may have
  // no other yaku, or may be no winning shape without the id, so its result says nothing about the
  // slot.
  if (expected != 0) {
    EXPECT_GT(result, 0) << c.name;
  }
}

// South (seat 2) in an East round unless a case prepares otherwise; z is 1-4 East..North,
// 5-7 white, green, red.
const SpecialCase kCases[] = {
    // ---- Waits and winning tiles.
    {"naked single wait", 0, false, 37, 1, "p111m p222p p333s p444z", "5z", "5z"},
    {"naked single wait, three melds", 0, false, 37, 0, "p111m p222p p333s", "4445z", "5z"},
    {"naked wait self-drawn", 1, false, 38, 1, "p111m p222p p333s p444z", "5z5z", nullptr},
    {"naked wait self-drawn, on a discard", 1, false, 38, 0, "p111m p222p p333s p444z", "5z", "5z"},
    {"naked wait on a discard", 2, false, 39, 1, "p111m p222p p333s p444z", "5z", "5z"},
    {"naked wait on a discard, self-drawn", 2, false, 39, 0, "p111m p222p p333s p444z", "5z5z", nullptr},
    {"win on the eight of characters", 3, false, 40, 1, "", "123m456p789s55s79m", "8m"},
    {"win on the seven of characters", 3, false, 40, 0, "", "123m456p789s55s89m", "7m"},
    {"five in the middle", 4, false, 41, 1, "", "123m46p789s678s55s", "5p"},
    {"five at the edge", 4, false, 41, 0, "", "123m67p789s678s55s", "5p"},
    {"white on the last tile", 10, false, 47, 1, "", "123m456p789s555s5z", "5z",
     [](Player&) { Round().liveTilesLeft = 0; }},
    {"white before the last tile", 10, false, 47, 0, "", "123m456p789s555s5z", "5z"},
    {"last copy on the pair", 23, false, 60, 1, "", "123m456p789s111s5z5z", nullptr,
     [](Player&) { ShowInRivers(0x100, 2); }},
    {"last copy in a closed wait", 23, false, 60, 1, "", "123m46p789s111s55z5p", nullptr,
     [](Player&) { ShowInRivers(0x804, 3); }},
    {"third copy on the pair", 23, false, 60, 0, "", "123m456p789s111s5z5z", nullptr,
     [](Player&) { ShowInRivers(0x100, 1); }},
    {"single wait on the pair", 24, false, 61, 1, "", "123m456p789s111s5z", "5z"},
    {"closed wait is no pair wait", 24, false, 61, 0, "", "123m46p789s111s55z", "5p"},
    {"winning tile is a dora", 26, false, 63, 1, "", "123m46m789p111s55z", "5m",
     [](Player&) { Round().wall[130] = 0x1003; }},
    {"winning tile next to the dora", 26, false, 63, 0, "", "123m46m789p111s55z", "5m",
     [](Player&) { Round().wall[130] = 0x1002; }},
    {"winning tile is a red five", 26, false, 63, 1, "", "123m46p789p111s55z", "0p",
     [](Player&) { OptionWord(2) |= 0x2; }},
    {"red five of a suit without red fives", 26, false, 63, 0, "", "123m46p789p111s55z", "0p"},
    {"ura indicators follow the kans", 26, false, 63, 1, "a1111z", "123m46m789p55z", "5m",
     [](Player& p) {
       // The hand is in riichi with one kan counted. Slot 130 gets an indicator that does not
       // point to the winning tile, while the one that does lies in slot 129. The case therefore
       // scores only if the evaluation reads on past slot 130.
       p.riichi = 1;
       Round().kanCount = 1;
       Round().wall[130] = 0x805;
       Round().wall[129] = 0x1003;
     }},
    {"one of circles on the last tile", 62, false, 99, 4, "", "23p456m789s111s55z", "1p",
     [](Player&) { Round().liveTilesLeft = 0; }},
    {"four of circles on the last tile", 62, false, 99, 0, "", "23p456m789s111s55z", "4p",
     [](Player&) { Round().liveTilesLeft = 0; }},
    {"win on North", 64, false, 102, 4, "", "123m456p789s111s4z", "4z"},
    {"win on West", 64, false, 102, 0, "", "123m456p789s111s3z", "3z"},
    {"concealed kan made", 7, false, 44, 1, "a1111z", "123m456p789s5s", "5s",
     [](Player& p) { p.madeConcealedKan = 1; }},
    {"no concealed kan made", 7, false, 44, 0, "a1111z", "123m456p789s5s", "5s"},
    {"pon, chi, kan in order", 9, false, 46, 1, "p111z c123m k4444p", "789s5s", "5s"},
    {"pon, chi, kan self-drawn", 9, false, 46, 0, "p111z c123m k4444p", "789s5s5s", nullptr},
    {"chi, pon, kan", 9, false, 46, 0, "c123m p111z k4444p", "789s5s", "5s"},

    // ---- Honour sets.
    {"white dragon with a triplet of threes of bamboo", 5, false, 42, 4, "p555z", "333s123m456p8p", "8p"},
    {"threes of bamboo without the white dragon", 5, false, 42, 0, "p666z", "333s123m456p8p", "8p"},
    {"two dragon sets and a dragon pair", 6, false, 43, 1, "p555z", "666z123m456p7z", "7z"},
    {"one dragon set and a dragon pair", 6, false, 43, 0, "p555z", "123m456p789s7z", "7z"},
    {"white and red without bamboo or circles", 11, false, 48, 1, "", "123m456m11m555z77z7z", nullptr},
    {"white and red with a circles pair", 11, false, 48, 0, "", "123m456m11p555z77z7z", nullptr},
    {"East and green dragon", 12, false, 49, 1, "p111z p666z", "123m456p5s", "5s"},
    {"East and white dragon", 12, false, 49, 0, "p111z p555z", "123m456p5s", "5s"},
    {"South and white dragon", 13, false, 50, 1, "p222z p555z", "123m456p5s", "5s"},
    {"South and green dragon", 13, false, 50, 0, "p222z p666z", "123m456p5s", "5s"},
    {"West and red dragon", 14, false, 51, 1, "p333z p777z", "123m456p5s", "5s"},
    {"West and green dragon", 14, false, 51, 0, "p333z p666z", "123m456p5s", "5s"},
    {"called one-two-three of circles and white", 15, false, 52, 1, "c123p p555z", "456m789s5s", "5s"},
    {"concealed one-two-three of circles and white", 15, false, 52, 0, "p555z", "123p456m789s5s", "5s"},
    {"concealed green and red dragons", 16, false, 53, 1, "", "666z777z123m456p9s", "9s"},
    {"called green dragon", 16, false, 53, 0, "p666z", "777z123m456p9s", "9s"},
    {"twos of three suits and the red dragon", 17, false, 54, 1, "", "123m123p123s777z5s", "5s"},
    {"a run of characters around the three", 17, false, 54, 0, "", "234m123p123s777z5s", "5s"},
    {"self-drawn bamboo with a concealed red dragon", 18, false, 55, 1, "", "777z123m456p55s789s", nullptr},
    {"bamboo on a discard", 18, false, 55, 0, "", "777z123m456p55s78s", "9s"},
    {"seat and round wind sets", 25, false, 62, 1, "p111z p222z", "123m456p5s", "5s"},
    {"seat wind and another wind", 25, false, 62, 0, "p111z p333z", "123m456p5s", "5s"},
    {"North is the round wind of the second round of a short match", 25, false, 62, 1, "p222z p444z", "123m456p5s",
     "5s",
     [](Player&) {
       // The second round would normally have South as its wind, as the cases of id 31 use it. The
       // seat wind here is South as well, so the North triplet can count only as the round wind.
       Round().roundWind = 2;
       // The low four bits are cleared first so that the default setting cannot mix with the new
       // one. With this value the match is a short one and its second round is played under North.
       OptionWord(1) = (OptionWord(1) & ~0xFu) | 0x4;
     }},
    {"the three other winds", 31, false, 68, 2, "p111z p333z p444z", "123m5p", "5p",
     [](Player&) { Round().roundWind = 2; }},
    {"the three other winds, seat wind not the round's", 31, false, 68, 0, "p111z p333z p444z", "123m5p", "5p"},
    {"three wind sets", 32, false, 69, 2, "p111z p222z p333z", "123m5p", "5p"},
    {"two wind sets", 32, false, 69, 0, "p111z p222z", "123m456p5s", "5s"},

    // ---- Combinations with the standard yaku.
    {"simple win in a straight half flush", 19, false, 56, 1, "", "1234567m9m55z777z", "8m"},
    {"terminal win in a straight half flush", 19, false, 56, 0, "", "12345678m55z777z", "9m"},
    {"two concealed triplets", 20, false, 57, 1, "", "111m222p123s456s55z", nullptr},
    {"one concealed triplet", 20, false, 57, 0, "", "111m234p123s456s55z", nullptr},
    {"high tile in a straight", 28, false, 65, 1, "", "12345789m111s55p", "6m"},
    {"low tile in a straight", 28, false, 65, 0, "", "12456789m111s55p", "3m"},
    {"North in a straight half flush", 45, false, 82, 2, "", "123456789m444z55m", nullptr},
    {"East in a straight half flush", 45, false, 82, 0, "", "123456789m111z55m", nullptr},
    {"green dragon with a circles straight", 47, false, 84, 2, "", "123456789p666z55p", nullptr},
    {"red dragon with a circles straight", 47, false, 84, 0, "", "123456789p777z55p", nullptr},
    {"two double runs bonus", 66, false, 104, 2, "", "112233m445566p55z", nullptr},
    {"one double run", 66, false, 104, 0, "", "112233m456789p55z", nullptr},

    // ---- Tiles of the whole hand.
    {"eights and nines", 8, false, 45, 1, "", "88m999p123s456s88p8m", nullptr},
    {"eights without nines", 8, false, 45, 0, "", "88m777p123s456s88p8m", nullptr},
    {"two suits only", 27, false, 64, 1, "", "123m456m789p123p55p", nullptr},
    {"three suits", 27, false, 64, 0, "", "123m456m789p123s55p", nullptr},
    {"all five kinds", 29, false, 66, 2, "", "123m456p789s111z55z", nullptr},
    {"no dragon", 29, false, 66, 0, "", "123m456p789s111z22z", nullptr},
    {"white dragon and odd circles", 42, false, 79, 2, "", "567p567p999p111p55z", nullptr},
    {"white dragon and odd circles in seven pairs", 42, false, 79, 2, "", "113355667799p55z", nullptr},
    {"odd circles with South", 42, false, 79, 0, "", "567p567p999p111p22z", nullptr},
    {"ones, sevens, eights, South and West", 43, false, 80, 2, "p111m", "777p888s222z5z", "5z"},
    {"a nine among them", 43, false, 80, 0, "p111m", "777p999s222z5z", "5z"},
    {"ones, sevens, eights as runs", 43, false, 80, 0, "c789m", "777p888s222z5z", "5z"},
    {"green dragon, winds and even circles", 44, false, 81, 2, "p222p", "444p888p111z6z", "6z"},
    {"a six of circles among them", 44, false, 81, 0, "p222p", "444p666p111z6z", "6z"},
    {"paired suits", 48, false, 85, 2, "", "123m456m123p456p99s", nullptr},
    {"suits not paired", 48, false, 85, 0, "", "123m456m123p567p99s", nullptr},
    {"small total", 54, false, 91, 3, "", "111m22m111p123p111s", nullptr},
    {"total of twenty-one", 54, false, 91, 0, "", "111m33m111p123p111s", nullptr},
    {"nine-gates shape", 55, false, 92, 3, "c789m", "111234567m9m", "9m"},
    {"two nines only", 55, false, 92, 0, "c789m", "111234567m8m", "8m"},
    {"full flush totalling 88", 56, false, 93, 3, "", "234456678m999m88m", nullptr},
    {"full flush totalling 86", 56, false, 93, 0, "", "234456678m999m77m", nullptr},
    {"single-suit total of 88", 70, false, 108, 1, "", "234456678m999m88m", nullptr},
    {"single-suit total of 86", 70, false, 108, 0, "", "234456678m999m77m", nullptr},
    {"a kan's fourth tile counts in the total", 70, false, 108, 1, "k9999m", "333m345m456m8m", "8m"},
    {"a pon has no fourth tile", 70, false, 108, 0, "p999m", "333m345m456m8m", "8m"},
    {"odd full flush", 57, false, 94, 3, "p111m p333m", "555m777m9m", "9m"},
    {"full flush with an eight", 57, false, 94, 0, "p111m p333m", "555m888m9m", "9m"},
    {"ones in every set", 68, false, 106, 6, "", "123m123p111s111z55z", nullptr},
    {"a South triplet without a one", 68, false, 106, 0, "", "123m123p111s222z55z", nullptr},
    {"nines in every set", 69, false, 107, 6, "", "789m789p999s789s99m", nullptr},
    {"a run without a nine", 69, false, 107, 0, "", "789m789p999s678s99m", nullptr},
    {"one suit and its dragon", 63, false, 101, 4, "", "123s456s789s777z11s", nullptr},
    {"bamboo with the green dragon", 63, false, 101, 0, "", "123s456s789s666z11s", nullptr},
    {"all honours in any shape", 21, false, 58, 1, "", "1111223344556z7z", nullptr},

    // ---- Triplets.
    {"triplets stepping by two", 33, false, 70, 2, "", "111m333m555m789p55s", nullptr},
    {"triplets one, three, six", 33, false, 70, 0, "", "111m333m666m789p55s", nullptr},
    {"triplets stepping by three", 34, false, 71, 2, "", "222p555p888p123m55s", nullptr},
    {"triplets two, five, seven", 34, false, 71, 0, "", "222p555p777p123m55s", nullptr},
    {"white dragon, five of bamboo, nine of circles", 35, false, 72, 2, "", "555z555s999p123m11m", nullptr},
    {"nine of bamboo, five of circles, one of characters", 35, false, 72, 0, "", "999s555p111m456m22m", nullptr},
    {"even triplets", 36, false, 73, 2, "p222m", "444p666s888m5z", "5z"},
    {"an odd triplet", 36, false, 73, 0, "p222m", "444p666s333m5z", "5z"},
    {"odd triplets in one suit", 37, false, 74, 2, "p111m p333m", "555m777m9m", "9m"},
    {"an even triplet in one suit", 37, false, 74, 0, "p111m p333m", "555m888m9m", "9m"},
    {"consecutive triplets rising through the suits", 38, false, 75, 2, "", "333s444p555m789m11z", nullptr},
    {"consecutive triplets falling through the suits", 38, false, 75, 0, "", "555s444p333m789m11z", nullptr},
    {"two numbers in two suits", 46, false, 83, 2, "p222s", "555s222p555p1z", "1z"},
    {"three numbers", 46, false, 83, 0, "p222s", "555s222p666p1z", "1z"},
    {"four triplets of two numbers in two suits", 58, false, 95, 2, "p222s", "555s222p555p1z", "1z"},
    {"the discard completes a triplet", 58, false, 95, 0, "p222s", "555s222p55p11z", "5p"},
    {"the discard completes a triplet, plain two numbers", 46, false, 83, 2, "p222s", "555s222p55p11z", "5p"},
    {"threes, fives and sevens", 60, false, 97, 4, "p333m", "555p777s555m3p", "3p"},
    {"a four pair", 60, false, 97, 0, "p333m", "555p777s555m4p", "4p"},

    // ---- Runs.
    {"mixed straight", 30, false, 67, 2, "", "123m456p789s111s55z", nullptr},
    {"mixed straight open", 30, false, 67, 1, "c123m", "456p789s111s5z", "5z"},
    {"two suits of a mixed straight", 30, false, 67, 0, "", "123m456p789p111s55z", nullptr},
    {"two double runs with calls", 39, false, 76, 2, "c123m c123m", "456p456p5s", "5s"},
    {"one double run with calls", 39, false, 76, 0, "c123m c234m", "456p456p5s", "5s"},
    {"shifted runs rising through the suits", 40, false, 77, 2, "", "123s234p345m111z55z", nullptr},
    {"shifted runs falling through the suits", 40, false, 77, 0, "", "345s234p123m111z55z", nullptr},
    {"shifted runs in one suit", 41, false, 78, 2, "", "123m234m345m111z55z", nullptr},
    {"runs one, two, four in one suit", 41, false, 78, 0, "", "123m234m456m111z55z", nullptr},
    {"four identical runs", 53, false, 90, 2, "c123m", "123m123m123m5z", "5z"},
    {"three identical runs", 53, false, 90, 0, "c123m", "123m123m234m5z", "5z"},
    {"mirrored runs", 65, false, 103, 4, "c123s c456s", "123m456m5p", "5p"},
    {"runs not mirrored", 65, false, 103, 0, "c123s c456s", "123m567m5p", "5p"},

    // ---- Seven pairs of a kind replace the seven pairs.
    {"seven pairs of the four winds", 49, false, 86, 3, "", "11m55m99p11223344z", nullptr},
    {"seven pairs of three winds", 49, false, 86, 0, "", "11m55m99p112233z55z", nullptr},
    {"seven pairs of the three dragons", 50, false, 87, 3, "", "11m55m99p11z556677z", nullptr},
    {"seven pairs of odd numbers", 52, false, 88, 3, "", "11m33m55m77p99p11s33s", nullptr},
    {"seven pairs of odd numbers but a two", 52, false, 88, 0, "", "11m22m55m77p99p11s33s", nullptr},
    {"seven pairs of even numbers", 51, false, 89, 3, "", "22m44m66m88p22p44s66s", nullptr},
    {"seven pairs of even numbers, other id", 52, false, 89, 0, "", "22m44m66m88p22p44s66s", nullptr},

    // ---- Consecutive replacement tiles: no gate, and they clear the last-tile self-draw.
    {"consecutive replacement tiles", kNoId, false, kYakuConsecutiveReplacementTiles, 2, "a1111z", "123m456p789s55s",
     nullptr,
     [](Player& p) {
       // Two replacement draws in a row win on an exhausted wall, so the conditions for this yaku
       // and for the last-tile self-draw are both met. This row checks that the first is worth 2,
       // the next row that the second is gone.
       p.replacementDraws = 2;
       Round().liveTilesLeft = 0;
     }},
    {"consecutive replacement tiles clear the last-tile self-draw", kNoId, false, kYakuLastTileSelfDraw, 0, "a1111z",
     "123m456p789s55s", nullptr,
     [](Player& p) {
       // The same position as in the row above, read through a different slot. Without the
       // clearing, the empty wall would let the last-tile self-draw count too.
       p.replacementDraws = 2;
       Round().liveTilesLeft = 0;
     }},

    // ---- Yakuman.
    {"dragons, East, South and bamboo 1-5-9", 71, true, 24, 1, "", "555z666z111s555s9s", "9s"},
    {"a four of bamboo among them", 71, true, 24, 0, "", "555z666z111s444s9s", "9s"},
    {"green dragon, winds and even circles without chi", 72, true, 25, 1, "", "666z111z222p444p8p", "8p"},
    {"a five of circles among them", 72, true, 25, 0, "", "666z111z222p555p8p", "8p"},
    {"three nines and a five", 73, true, 26, 1, "", "999m999p999s555m5p", "5p"},
    {"three nines and a five with an eight pair", 73, true, 26, 0, "", "999m999p999s555m8p", "8p"},
    {"three nines and an eight", 74, true, 27, 1, "", "999m999p999s888m8p", "8p"},
    {"three nines and an eight with a five pair", 74, true, 27, 0, "", "999m999p999s888m5p", "5p"},
    {"East and three nines", 75, true, 28, 1, "", "999m999p999s111z7z", "7z"},
    {"East and three nines with a white pair", 75, true, 28, 0, "", "999m999p999s111z5z", "5z"},
    {"replacement seven of bamboo in riichi", 78, true, 31, 1, "", "123m456p789s11z567s", nullptr,
     [](Player& p) { p.riichi = 1, p.replacementDraws = 1; }},
    {"replacement five of bamboo in riichi", 78, true, 31, 0, "", "123m456p789s11z675s", nullptr,
     [](Player& p) { p.riichi = 1, p.replacementDraws = 1; }},
    {"replacement one of circles in riichi", 79, true, 32, 1, "", "23p456m789s111s55z1p", nullptr,
     [](Player& p) { p.riichi = 1, p.replacementDraws = 1; }},
    {"one of circles drawn from the wall in riichi", 79, true, 32, 0, "", "23p456m789s111s55z1p", nullptr,
     [](Player& p) { p.riichi = 1; }},
    {"South and West in the opposite seat", 80, true, 33, 1, "p222z p333z p777z", "123m5p", "5p",
     [](Player& p) { Round().roundWind = 2, p.seatWind = 3; }},
    {"South and West in an East round", 80, true, 33, 0, "p222z p333z p777z", "123m5p", "5p",
     [](Player& p) { p.seatWind = 3; }},
    {"double riichi on the last discard", 81, true, 34, 1, "", "123m456p789s111s5z", "5z",
     DoubleRiichiOnEmptyWall},
    {"double riichi on the last tile self-drawn", 81, true, 34, 0, "", "123m456p789s111s5z5z", nullptr,
     DoubleRiichiOnEmptyWall},
    {"concealed East kan and a two-sided wait", 82, true, 35, 1, "a1111z", "123m456p23s99s", "1s"},
    {"concealed East kan and a closed wait", 82, true, 35, 0, "a1111z", "123m456p13s99s", "2s"},
    {"naked wait on the white dragon", 83, true, 36, 1, "p111m p222p p333s p444z", "5z", "5z"},
    {"naked wait on the green dragon", 83, true, 36, 0, "p111m p222p p333s p444z", "6z", "6z"},
    {"four runs stepping by two", 104, true, 57, 1, "", "123m345m567m789m55z", nullptr},
    {"four runs, the last one short", 104, true, 57, 0, "", "123m345m567m678m55z", nullptr},
    {"dealer's replacement-tile win before the first discard", 105, true, 58, 1, "", "123m456p789s11z567s", nullptr,
     [](Player& p) { p.river = {}, p.replacementDraws = 1; }, true},
    {"non-dealer's replacement-tile win before the first discard", 105, true, 58, 0, "", "123m456p789s11z567s",
     nullptr, [](Player& p) { p.river = {}, p.replacementDraws = 1; }},
    {"twos to eights with four fours and four sixes", 106, true, 59, 1, "", "23444456666778m", nullptr},
    {"twos to eights with three sixes", 106, true, 59, 0, "", "23444456667788m", nullptr},
    {"four concealed kans on the last tile", 107, true, 60, 1, "a1111m a2222p a3333s a4444z", "5z", "5z",
     [](Player&) { Round().liveTilesLeft = 0; }},
    {"four concealed kans before the last tile", 107, true, 60, 0, "a1111m a2222p a3333s a4444z", "5z", "5z"},
    {"double riichi with the last-tile self-draw", 108, true, 61, 2, "", "123m456p789s111s55z", nullptr,
     DoubleRiichiOnEmptyWall},
    {"double riichi with a last-tile ron", 108, true, 61, 0, "", "123m456p789s111s5z", "5z",
     DoubleRiichiOnEmptyWall},
    {"seven pairs of the seven honours", 109, true, 62, 2, "", "11223344556677z", nullptr},
    {"seven pairs of six honours", 109, true, 62, 0, "", "112233445566z11m", nullptr},
    {"three dragon kans", 110, true, 63, 2, "k5555z k6666z k7777z", "123m5p", "5p"},
    {"two dragon kans and a pon", 110, true, 63, 0, "p555z k6666z k7777z", "123m5p", "5p"},
    {"four wind kans", 111, true, 64, 2, "k1111z k2222z k3333z k4444z", "5z", "5z"},
    {"three wind kans and a pon", 111, true, 64, 0, "k1111z k2222z k3333z p444z", "5z", "5z"},
};

// Combine crosses each case with the three gates, so a new row in the table yields three tests. A
// near miss runs under all three as well and must give 0 each time.
INSTANTIATE_TEST_SUITE_P(Slots, SpecialSlotTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Gate::kOpen, Gate::kIdMissing,
                                                              Gate::kOptionOff)));

// For hands and checks that do not fit the table: several ids at once, the same player scored more
// than once, or slots filled directly without a search for a winning reading.
class SpecialYakuTest : public WinTest {
 protected:
  // The hand laid out with no reading, as the special shapes are.
  void PrepareWithoutSets(Player& p, std::string_view concealed) {
    // Deal takes the full fourteen tiles, the last of them being the drawn one. EvaluateYakuman or
    // FillYakuSlots can be called right after this, without going through the win evaluation.
    Deal(p, concealed);
    SetTsumo(p);
    // An empty river stands for a first draw. The unconnected shapes depend on it, so a test that
    // wants a discard there must add it after this call.
    p.river = {};
    // Pair and sets are zeroed so that no decomposition from an earlier scoring is mistaken for a
    // reading of this hand.
    p.pair = {};
    p.sets = {};
    PrepareMeldKinds(p);
  }
  YakuRecord SlotsOf(Player& p) {
    // The record starts zeroed on each call, so a slot that reads non-zero was filled by this
    // call. That makes it possible to change the player and ask again, as the total-of-eighteen
    // test does.
    YakuRecord r{};
    FillYakuSlots(p, r);
    return r;
  }
};

// No reading of the search reaches these hands (they have no pair), so they are scored on the
// hand itself.
TEST_F(SpecialYakuTest, HandsWithoutPairScoreOnThePreparedHand) {
  struct Case {
    const char* hand;
    int id;
    int slot;
    int value;
    bool yakuman;
  };
  // Most near misses differ from a scoring row by a tile or two. In the first hand the numbers of
  // a suit lie three apart (1-4-7, 2-5-8, 3-6-9); changing 5 to 4 of circles leaves 2 and 4 just
  // two apart, which already counts as connected.
  const Case cases[] = {
      {"147m258p369s12345z", 76, 29, 1, true},  // fourteen unconnected tiles
      {"147m248p369s12345z", 76, 29, 0, true},  // two of circles next-but-one to four
      {"13579m13579p2468s", 77, 30, 1, true},   // stepping by two
      {"13579m13579p2468s", 76, 29, 0, true},   // the same hand is connected
      {"13579m13579p2467s", 77, 30, 0, true},   // six and seven of bamboo
      {"13579m1357p2468s1z", 77, 30, 0, true},  // an honour
      {"1234567m1234567z", 61, 98, 4, false},   // seven honours and a run of seven
      {"3456789s1234567z", 61, 98, 4, false},   // the same in bamboo, from three
      {"1234568m1234567z", 61, 98, 0, false},   // a gap in the run
      {"1234567m1234566z", 61, 98, 0, false},   // a green dragon for the red
  };
  for (const Case& c : cases) {
    Player& p = south();
    // The loop reuses one player. HoldId only adds bits, so without the reset the ids of earlier
    // rows would stay held and the results of an earlier row could show through.
    p = Player{};
    // The reset wiped the seat wind too, so South's is put back.
    p.seatWind = 2;
    HoldId(p, c.id);
    PrepareWithoutSets(p, c.hand);
    // The comma expression runs EvaluateYakuman first, because it fills yakumanTable and the read
    // after it depends on that. Ordinary slots come from SlotsOf in a fresh record instead.
    const int got = c.yakuman ? (EvaluateYakuman(p), p.yakumanTable[static_cast<size_t>(c.slot)])
                              : SlotsOf(p)[static_cast<size_t>(c.slot)];
    EXPECT_EQ(got, c.value) << c.hand << " id " << c.id;
  }
}

// Takes the hand that scores in slot 29 in the first row of the test above and changes nothing but
// the river.
TEST_F(SpecialYakuTest, FirstDrawShapesNeedAnEmptyRiver) {
  Player& p = south();
  HoldId(p, 76);
  PrepareWithoutSets(p, "147m258p369s12345z");
  // Placed after the preparation, which empties the river. One discard is enough to show that this
  // is no longer the first draw.
  p.river[0] = Tile("9p");
  EvaluateYakuman(p);
  EXPECT_EQ(p.yakumanTable[29], 0);
}

// The sum of eighteen cannot be met by four tiles of a kind at most; the test still reads a
// prepared decomposition so.
TEST_F(SpecialYakuTest, TotalOfEighteenOnAPreparedDecomposition) {
  // The dealt tiles hold six ones of characters, which no real wall can supply. Pair and sets are
  // therefore written by hand rather than found by a search.
  Player& p = south();
  HoldId(p, 59);
  Deal(p, "111m111p111s111m33m");
  SetTsumo(p);
  PrepareMeldKinds(p);
  p.pair = {Tile("3m"), Tile("3m")};
  const TileKind sets[4] = {Tile("1m"), Tile("1p"), Tile("1s"), Tile("1m")};
  // The sets array is laid out as three rows of four: set k occupies indices k, k + 4 and k + 8.
  // Set 1, the ones of circles, fills 1, 5 and 9. Writing the same kind in all three places makes
  // the set a triplet.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) p.sets[static_cast<size_t>(i * 4 + k)] = sets[k];
  // Twelve ones and a pair of threes: 12 + 3 + 3 = 18.
  EXPECT_EQ(SumOfNumbers(p), 18);
  EXPECT_EQ(SlotsOf(p)[96], 4);
  // Just the pair changes, which raises the total to 12 + 4 + 4 = 20. The dealt hand still holds
  // the threes, so the slot must follow the decomposition and not the concealed tiles.
  p.pair = {Tile("4m"), Tile("4m")};
  EXPECT_EQ(SlotsOf(p)[96], 0);
}

// Walks one player through the conditions one after another: id, whole hand, closed hand, option.
// The id stays held from its first use on, so each later 0 is due to the condition being tested.
TEST_F(SpecialYakuTest, AllHonoursAnyShapeIsAWinningShapeOnlyForItsCharacter) {
  Player& p = south();
  Deal(p, "1111223344556z7z");
  SetTsumo(p);
  // The hand has no reading as four sets and a pair and is not seven pairs, so nothing but the
  // character's rule can make it a win.
  EXPECT_EQ(IsSpecialWinningShape(p), 0);
  HoldId(p, 21);
  EXPECT_EQ(IsSpecialWinningShape(p), 1);
  // Goes beyond the shape check: the full evaluation must also accept the hand and give it a
  // score.
  EXPECT_GT(EvaluateWin(p), 0);
  // Thirteen tiles with no discard are no whole hand.
  Deal(p, "111122334455z6z");
  // Empties the slot of the drawn tile and withdraws the self-draw, leaving thirteen honours. They
  // still satisfy the tile condition, so the missing fourteenth tile is what must be noticed.
  p.hand[13] = 0;
  p.canTsumo = 0;
  EXPECT_EQ(IsSpecialWinningShape(p), 0);
  // An open hand never is.
  Deal(p, "1223344556z7z");
  Call(p, MeldKind::kPon, "111z");
  SetRon(p, "7z");
  EXPECT_EQ(IsSpecialWinningShape(p), 0);
  Word(3) &= ~kSpecialYakuBit;
  Deal(p, "1111223344556z7z");
  // Drops the pon of the previous step. Left in place, it would make the hand open and the 0 below
  // would no longer prove anything about the option.
  p.melds = {};
  SetTsumo(p);
  EXPECT_EQ(IsSpecialWinningShape(p), 0);
}

// One hand meets three of the character's yaku at once; all three count.
TEST_F(SpecialYakuTest, SeveralSpecialYakuAddUp) {
  Player& p = south();
  // The three ids also cross a word boundary: 26 lies in word 0, while 29 and 30 are bits 1 and 2
  // of word 1.
  for (int id : {26, 29, 30}) HoldId(p, id);
  GetRoundState().wall[130] = Tile("4z");  // North: East is the dora
  // The winning tile is the last East, which completes the triplet and is itself a dora. That
  // makes the tile condition of id 26 hold together with the two whole-hand yaku.
  ASSERT_GT(Tsumo(p, "123m456p789s55z111z"), 0);
  EXPECT_EQ(p.bestYaku[63], 1);  // the winning East is a dora
  EXPECT_EQ(p.bestYaku[66], 2);  // all five kinds
  EXPECT_EQ(p.bestYaku[67], 2);  // mixed straight
  // With the self-draw, the East triplet and its three dora.
  EXPECT_EQ(p.bestYaku[kYakuWordHan], 1 + 2 + 2 + 1 + 1 + 3);
}

// A character's seven pairs replace the plain seven pairs: three han, not four.
TEST_F(SpecialYakuTest, SevenPairsOfAKindClearSevenPairs) {
  Player& p = south();
  // The hand is scored first without the id, to show that it does count as plain seven pairs and
  // that the later 0 comes from the replacement.
  ASSERT_GT(Tsumo(p, "11m55m99p11223344z"), 0);
  EXPECT_EQ(p.bestYaku[kYakuSevenPairs], 1);
  HoldId(p, 49);
  // Deals the same tiles to the same player again. The 1 from the first scoring must not survive
  // in the seven-pairs slot, so this also checks that a new evaluation does not keep old values
  // there.
  Tsumo(p, "11m55m99p11223344z");
  EXPECT_EQ(p.bestYaku[kYakuSevenPairs], 0);
  EXPECT_EQ(p.bestYaku[86], 3);
}

}  // namespace
}  // namespace zeq::test
