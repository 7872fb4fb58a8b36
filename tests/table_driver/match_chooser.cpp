/*
 * Plays the human's seat through whole matches by sending mouse input to the real table, one
 * decision per update. PlayMatch seeds and seats a match, then repeats Act, a table step, the rule
 * checks and the counting until the table reports the end. Act chooses by table state, with
 * ActOnBar taking over while the action bar is open. To make rare calls happen often enough,
 * ApplyFixture rearranges tiles after a deal and leaves intentions in intentKan_, wantOwnBar_ and
 * keepKind_ for the later choices to follow.
 */
#include "tests/table_driver/match_chooser.h"

#include <algorithm>
#include <sstream>

#include "engine/input_state.h"
#include "mahjong/cpu_player.h"
#include "mahjong/draw_discard.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/rule_checks.h"
#include "mahjong/rule_options.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "table/action_menu.h"
#include "tests/table_driver/table_invariants.h"
#include "tests/table_driver/tile_fixtures.h"

namespace zeq::test {
namespace {

// Both limits turn a match that hangs into a failure message: this one counts updates without a
// change of state, the next all updates of a match.
constexpr int kMaxUpdatesPerState = 3000;
constexpr int64_t kMaxUpdatesPerMatch = 400000;

// Bar positions of the commands.
constexpr int kQuitButton = 0, kRulesButton = 1, kPonButton = 3, kChiButton = 4, kKanButton = 5,
              kRiichiButton = 6, kTsumoButton = 7, kRonButton = 8, kCancelButton = 9;
// The nine-terminals question is a bar mode of its own, so its positions start from 0 again.
constexpr int kAcceptButton = 0, kDeclineButton = 1;

// Where the pointer rests when it points at nothing: above the bar, off the centre icons.
constexpr int kRestX = 400, kRestY = 450;
constexpr int kMenuIconX = 544, kOpacityIconX = 512, kIconY = 336;
constexpr int kYesX = 328, kNoX = 472, kDialogY = 300;

// Relies on the order of the enum: a state inserted between these two counts as part of the hand.
bool InHand(TableState s) { return s >= TableState::kTurnStart && s <= TableState::kKanChoice; }

// A meld counts as three tiles even when it is a kan, since the fourth is made up for by a
// replacement tile. A player with one kan and 11 tiles in hand therefore has 14 and is due to
// discard.
int HandSize(const Player& p) { return CountHandTiles(p) + 3 * CountMelds(p); }

// Counts melds by the number of their kind, leaving out 0, an unused meld. Copies taken before and
// after an update show what was called in between.
std::array<int, 11> MeldCounts(const Player& p) {
  std::array<int, 11> counts{};
  for (const Meld& m : p.melds) {
    const int k = static_cast<int>(m.kind);
    if (k > 0 && k < 11) ++counts[k];
  }
  return counts;
}

// Must stay in the order of Decision. The static_assert below catches a missing name but not two
// that are swapped.
constexpr const char* kDecisionNames[] = {"tsumo",
                                          "ron",
                                          "riichi",
                                          "replacement-tile win",
                                          "pon",
                                          "chi (one)",
                                          "chi (choice)",
                                          "chi given up",
                                          "open kan",
                                          "added kan",
                                          "concealed kan",
                                          "kan (choice)",
                                          "cancel tsumo",
                                          "cancel ron",
                                          "cancel pon",
                                          "cancel chi",
                                          "cancel kan",
                                          "cancel riichi",
                                          "bar by right click",
                                          "bar by icon",
                                          "rules and back",
                                          "nine terminals accepted",
                                          "nine terminals declined",
                                          "nine terminals automatic",
                                          "quit no",
                                          "quit yes",
                                          "speech dismissed",
                                          "opacity by middle click",
                                          "opacity by icon"};
static_assert(std::size(kDecisionNames) == static_cast<size_t>(Decision::kCount));

}  // namespace

const char* DecisionName(Decision d) { return kDecisionNames[static_cast<int>(d)]; }

// Adds field by field, so a new counter has to be added here as well or the totals leave it out.
void MatchStats::Add(const MatchStats& o) {
  matches += o.matches;
  hands += o.hands;
  humanWins += o.humanWins;
  computerWins += o.computerWins;
  exhaustiveDraws += o.exhaustiveDraws;
  abortiveDraws += o.abortiveDraws;
  rewards += o.rewards;
  updates += o.updates;
  for (size_t i = 0; i < decisions.size(); ++i) decisions[i] += o.decisions[i];
}

std::string MatchStats::Summary() const {
  std::ostringstream s;
  s << matches << " matches, " << hands << " hands, " << humanWins << " human wins, " << computerWins
    << " computer wins, " << exhaustiveDraws << " exhaustive and " << abortiveDraws << " abortive draws, "
    << rewards << " rewards, " << updates << " updates\n ";
  for (int i = 0; i < static_cast<int>(Decision::kCount); ++i)
    s << " " << kDecisionNames[i] << " " << decisions[i] << ";";
  return s.str();
}

MatchChooser::MatchChooser(TableHarness& harness) : harness_(harness), table_(harness.table()) {}

// Plays one match and returns an empty string on success, else a message with the seed, state and
// hand. The same seed gives the same clock, random numbers and choices, but the fixture also
// depends on how many hands this chooser has already seen dealt, so repeating a late match exactly
// means playing those before it too.
std::string MatchChooser::PlayMatch(uint32_t seed, bool quit) {
  // Every shuffle reseeds from the clock, so the clock's start replays the match.
  platform::UseManualClock(seed * 7919u + 17u);
  platform::SeedRandom(seed);
  // The chooser draws from a generator of its own, so its choices do not use up numbers from the
  // game's.
  rng_.seed(seed);
  quit_ = quit;
  // The recorders keep one match.
  harness_.sounds.Clear();
  harness_.hooks.lines.clear();
  harness_.services.scenes.clear();
  // Intentions left by an earlier match would steer this one. The count of hands is kept on
  // purpose, so that the fixtures go on rotating across matches.
  intentKan_ = wantOwnBar_ = inRules_ = false;
  keepKind_ = 0;
  harness_.services.ThrowDice();
  // Read before the second throw, which replaces the dice.
  const int firstRoll = harness_.services.DiceTotal();
  harness_.services.ThrowDice();
  harness_.SeatMatch({0, 1, 2, 3}, firstRoll, harness_.services.DiceTotal());
  RoundState& rs = GetRoundState();
  // The sum at the start is the reference that CheckPointTotal uses after every update.
  pointTotal_ = PointTotal(rs);
  stateUpdates_ = 0;
  const auto fail = [&](const std::string& what) {
    std::ostringstream s;
    s << "seed " << seed << ", state " << static_cast<int>(table_.state) << ", hand " << rs.windRoundNumber
      << "/" << rs.handNumber << ": " << what;
    return s.str();
  };
  for (int64_t u = 0; u < kMaxUpdatesPerMatch; ++u) {
    // Taken before the input and the step, because CountChanges learns what happened only by
    // comparing these with the table afterwards.
    const TableState before = table_.state;
    const std::array<int, 11> meldsBefore = MeldCounts(table_.Human());
    const size_t rewardsBefore = harness_.services.rewards.size();
    Act();
    // Only the table's step is timed; choosing and checking stay out of the figure.
    const auto start = std::chrono::steady_clock::now();
    const int result = harness_.Step();
    updateTime_ += std::chrono::steady_clock::now() - start;
    ++stats_.updates;
    stateUpdates_ = table_.state == before ? stateUpdates_ + 1 : 0;
    if (stateUpdates_ > kMaxUpdatesPerState) return fail("the state lasted too long");
    // The deal has just ended and nobody has moved, the one moment at which hands and wall can be
    // rearranged. The checks that follow already run on the rearranged tiles.
    if (before == TableState::kDiceAndDeal && table_.state == TableState::kTurnStart) {
      ++stats_.hands;
      ++handsThisTable_;
      // The deal copied its tiles out of the wall, which still holds the whole set.
      redFives_ = CountRedFivesInWall(rs);
      ApplyFixture();
    }
    if (std::string e = checks_ ? CheckAfterUpdate() : std::string(); !e.empty()) return fail(e);
    CountChanges(before, meldsBefore);
    stats_.rewards += static_cast<int>(harness_.services.rewards.size() - rewardsBefore);
    if (result != 1) continue;
    // A quit match must end through the fade-out, any other through the standings or the reward,
    // so that ending by the wrong path fails even though the table reports an end.
    if (quit) {
      if (before != TableState::kFadeOut) return fail("a quit match ended elsewhere than in the fade-out");
    } else {
      if (before != TableState::kStandingsOut && before != TableState::kReward)
        return fail("the match ended before the standings");
      std::array<int, 4> placings{};
      for (int i = 0; i < 4; ++i) placings[i] = table_.players[i].placing;
      std::sort(placings.begin(), placings.end());
      // Compared after sorting, so the order of the seats is free but ties and gaps are not: 1, 2,
      // 2, 4 fails.
      if (placings != std::array<int, 4>{1, 2, 3, 4}) return fail("the placings are not 1..4");
    }
    ++stats_.matches;
    return {};
  }
  return fail("the match never ended");
}

// Gives the input for one update. An open bar comes first, then a speech, then whatever the
// table's state asks for; where nothing is to be done the pointer just rests.
void MatchChooser::Act() {
  RecordingHooks& hooks = harness_.hooks;
  // pickSlot is the hand slot plus one, with 0 for no tile. It is cleared on every update so that
  // an old pick cannot go with a new click.
  hooks.pickSlot = 0;
  harness_.MoveTo(kRestX, kRestY);
  const ActionMenu& menu = *GetActionMenu();
  if (menu.openRequest != 0) {
    // While the bar is still opening nothing is pressed.
    if (menu.fullyOpen) ActOnBar();
    return;
  }
  if (ActionBarHoldsTable()) return;
  const TableState s = table_.state;
  const bool standings =
      s == TableState::kStandings || s == TableState::kStandingsOut || s == TableState::kReward;
  const bool speaking = std::any_of(table_.players.begin(), table_.players.end(),
                                    [](const Player& p) { return p.speechText[0] != 0; });
  // During the standings a speech is not clicked away, so those states are handled by the switch
  // below.
  if (speaking && !standings) {
    harness_.Click(platform::MouseButton::kLeft);
    ++stats_[Decision::kSpeechDismissed];
    return;
  }
  // One update in a hundred. It does not return, so the state's own input follows in the same
  // update.
  if (Chance(1)) {
    harness_.Click(platform::MouseButton::kMiddle);
    ++stats_[Decision::kOpacityByMiddleClick];
  }
  switch (s) {
    case TableState::kDiceAndDeal:
    case TableState::kWinShow:
    case TableState::kWinFadeIn:
    case TableState::kWinSettled:
    case TableState::kWinScores:
    case TableState::kAbortiveShow:
    case TableState::kAbortiveFadeIn:
    case TableState::kExhaustiveShow:
    case TableState::kExhaustiveFadeIn:
    case TableState::kExhaustiveScores:
    case TableState::kStandings: harness_.Click(platform::MouseButton::kLeft); break;
    case TableState::kComputerWait:
      if (Chance(20)) harness_.Click(platform::MouseButton::kLeft);
      break;
    case TableState::kHumanDraw: ActOnHumanDraw(); break;
    case TableState::kHumanDiscard: ActOnHumanDiscard(); break;
    case TableState::kRiichiDiscard: {
      const Player& h = table_.Human();
      // The loop does not stop at a match, so the last slot holding one of the allowed kinds is
      // picked.
      for (int slot = 0; slot < kHandSlots; ++slot) {
        const bool candidate = h.hand[slot] != 0 &&
                               std::any_of(h.riichiDiscards.begin(), h.riichiDiscards.end(), [&](TileCode d) {
                                 return d != 0 && KindOf(d) == KindOf(h.hand[slot]);
                               });
        if (candidate) hooks.pickSlot = slot + 1;
      }
      harness_.Click(platform::MouseButton::kLeft);
      break;
    }
    case TableState::kChiChoice: {
      // One time in ten the choice is given up by a right click instead of a tile.
      if (Chance(10)) {
        harness_.Click(platform::MouseButton::kRight);
        break;
      }
      const Player& h = table_.Human();
      // The clamp keeps the remainder below from dividing by zero and the index inside the array,
      // even if the count were 0.
      const int options = std::clamp(h.chiOptionCount, 1, kMaxChiOptions);
      hooks.pickSlot = h.chiOptions[rng_() % static_cast<uint32_t>(options)].slotA + 1;
      harness_.Click(platform::MouseButton::kLeft);
      break;
    }
    case TableState::kKanChoice: {
      const Player& h = table_.Human();
      const int options = std::clamp(h.kanOptionCount, 1, kMaxKanOptions);
      // An option names a tile, while the table wants a pointed slot, so any slot holding that
      // kind will do; the last one is taken.
      const TileKind kind = KindOf(h.kanOptions[rng_() % static_cast<uint32_t>(options)].tile);
      for (int slot = 0; slot < kHandSlots; ++slot) {
        if (h.hand[slot] != 0 && KindOf(h.hand[slot]) == kind) hooks.pickSlot = slot + 1;
      }
      harness_.Click(platform::MouseButton::kLeft);
      break;
    }
    case TableState::kQuitConfirm:
      harness_.LeftClickAt(quit_ ? kYesX : kNoX, kDialogY);
      ++stats_[quit_ ? Decision::kQuitYes : Decision::kQuitNo];
      break;
    default: break;
  }
}

// Out of 100: 6 open the bar by right click, 3 by its icon, 2 change the opacity and 89 draw. A
// quit match fixes r at 0, so it always opens the bar, where ActOnBar presses quit.
void MatchChooser::ActOnHumanDraw() {
  const int r = quit_ ? 0 : static_cast<int>(rng_() % 100);
  if (r < 6) {
    harness_.Click(platform::MouseButton::kRight);
    ++stats_[Decision::kBarByRightClick];
  } else if (r < 9) {
    harness_.LeftClickAt(kMenuIconX, kIconY);
    ++stats_[Decision::kBarByIcon];
  } else if (r < 11) {
    harness_.LeftClickAt(kOpacityIconX, kIconY);
    ++stats_[Decision::kOpacityByIcon];
  } else {
    harness_.Click(platform::MouseButton::kLeft);
  }
}

void MatchChooser::ActOnHumanDiscard() {
  // Riichi is offered only on the bar: open it when the hand could declare.
  Player& h = table_.Human();
  // A remainder of 2 means that a tile has just been drawn: 14 without melds, or 11, 8, 5 or 2
  // with them. The question is put to a copy, which leaves the real player as it was.
  if (!h.riichi && !wantOwnBar_ && CountHandTiles(h) % 3 == 2) {
    Player copy = h;
    wantOwnBar_ = CanDeclareRiichi(copy) && Chance(85);
  }
  const int r = wantOwnBar_ ? 0 : static_cast<int>(rng_() % 100);
  // Cleared as soon as it is used. Otherwise a cancelled offer would open the bar again on every
  // later update and no tile would ever be discarded.
  wantOwnBar_ = false;
  if (r < 8) {
    harness_.Click(platform::MouseButton::kRight);
    ++stats_[Decision::kBarByRightClick];
  } else if (r < 10) {
    harness_.LeftClickAt(kMenuIconX, kIconY);
    ++stats_[Decision::kBarByIcon];
  } else {
    PickDiscard();
    harness_.Click(platform::MouseButton::kLeft);
  }
}

// Points at the tile to discard. After riichi that is the last one in the hand; before it, the
// tile a computer player would choose, as far as keepKind_ and the swap-call rule allow. Sensible
// discards matter because random ones would seldom bring a hand close to a win.
void MatchChooser::PickDiscard() {
  Player& h = table_.Human();
  const int tiles = CountHandTiles(h);
  if (tiles == 0) return;
  int slot = tiles - 1;
  if (!h.riichi) {
    // The computers' own choice for this hand, made on a copy and undone.
    RoundState& rs = GetRoundState();
    // DiscardForComputer really carries out the discard, so the round is saved first and put back
    // afterwards. Only the aim is kept, in aim_, so that the next turn goes on with the same plan.
    const RoundState saved = rs;
    Player copy = h;
    copy.isComputer = 1;
    copy.cpuAim = aim_.cpuAim;
    copy.aimSuit = aim_.aimSuit;
    copy.threeColourTargets = aim_.threeColourTargets;
    DiscardForComputer(copy);
    aim_.cpuAim = copy.cpuAim;
    aim_.aimSuit = copy.aimSuit;
    aim_.threeColourTargets = copy.threeColourTargets;
    rs = saved;
    // The choice is read from the end of the copy's river; the max keeps the index at 0 if the
    // river were empty.
    const TileKind wanted = KindOf(copy.river[std::max(CountDiscards(copy) - 1, 0)]);
    const bool swapFree = IsRuleOn(kRuleSwapCallAllowed);
    const auto allowed = [&](int s) {
      const TileKind k = KindOf(h.hand[s]);
      return h.hand[s] != 0 && k != keepKind_ && (swapFree || !IsSwapCallKind(h, k));
    };
    // Three attempts: a permitted tile of the wanted kind, then the first permitted tile, then any
    // tile at random, since something has to go even if every kind in the hand is barred.
    slot = -1;
    for (int s = 0; s < tiles && slot < 0; ++s) {
      if (allowed(s) && KindOf(h.hand[s]) == wanted) slot = s;
    }
    for (int s = 0; s < tiles && slot < 0; ++s) {
      if (allowed(s)) slot = s;
    }
    if (slot < 0) slot = static_cast<int>(rng_() % static_cast<uint32_t>(tiles));
  }
  harness_.hooks.pickSlot = slot + 1;
}

void MatchChooser::PressButton(int position) {
  // Clicks the middle of the button: position 3 is three widths plus half a width from the left.
  harness_.LeftClickAt(position * kActionMenuButtonWidth + kActionMenuButtonWidth / 2,
                       (kActionMenuButtonTop + kActionMenuButtonBottom) / 2);
  // Kept because the table state does not tell how a win was called; CountChanges uses it to tell
  // a tsumo from a ron.
  lastCommand_ = ActionMenuButtonCommand(GetActionMenu()->mode, position);
}

// Answers the open bar with one button press or a right click. The nine-terminals question is
// handled first, even in a quit match, because that mode has no quit button at position 0.
void MatchChooser::ActOnBar() {
  const ActionMenu& menu = *GetActionMenu();
  // Now and then a wheel turn comes before the press. It is extra input and does not replace the
  // decision.
  if (Chance(5)) {
    platform::Event wheel;
    wheel.type = platform::EventType::kWheel;
    wheel.wheel = Chance(50) ? 1 : -1;
    GetInputState()->Receive(wheel);
  }
  if (menu.mode == kActionMenuNineTerminalsMode) {
    const bool accept = Chance(50);
    PressButton(accept ? kAcceptButton : kDeclineButton);
    ++stats_[accept ? Decision::kNineTerminalsAccepted : Decision::kNineTerminalsDeclined];
    return;
  }
  if (quit_) {
    PressButton(kQuitButton);
    return;
  }
  const int* f = menu.enableFlags[kActionMenuCommandMode];
  const bool tsumo = f[kTsumoButton], ron = f[kRonButton], kan = f[kKanButton], riichi = f[kRiichiButton],
             pon = f[kPonButton], chi = f[kChiButton];
  // Turns down everything on offer at once and counts each offer as cancelled. The right click
  // does not go through PressButton, so the last command has to be set by hand.
  const auto cancel = [&] {
    const std::pair<bool, Decision> offers[] = {
        {tsumo, Decision::kCancelTsumo},   {ron, Decision::kCancelRon}, {kan, Decision::kCancelKan},
        {riichi, Decision::kCancelRiichi}, {pon, Decision::kCancelPon}, {chi, Decision::kCancelChi}};
    for (const auto& [offered, d] : offers) {
      if (offered) ++stats_[d];
    }
    if (Chance(50)) {
      PressButton(kCancelButton);
    } else {
      harness_.Click(platform::MouseButton::kRight);
      lastCommand_ = MenuCommand::kCancel;
    }
  };
  // The strongest offer first: taken mostly, else cancelled.
  struct Offer {
    bool offered;
    int button;
    int percent;
  };
  // The first entry that is offered decides, and if its chance fails the whole bar is cancelled,
  // pon and chi included. With a kan prepared by a fixture, kan and tsumo are certain, so the
  // arrangement is not wasted.
  const Offer offers[] = {{tsumo, kTsumoButton, intentKan_ ? 100 : 90},
                          {ron, kRonButton, 85},
                          {kan, kKanButton, intentKan_ ? 100 : 60},
                          {riichi, kRiichiButton, 75}};
  for (const Offer& o : offers) {
    if (!o.offered) continue;
    if (Chance(o.percent)) {
      PressButton(o.button);
    } else {
      cancel();
    }
    return;
  }
  // When both are offered, pon is taken in 40% of cases, chi in 45% of the remaining 60, which is
  // 27%, and the other 33% cancel.
  if (pon && Chance(40)) {
    PressButton(kPonButton);
  } else if (chi && Chance(45)) {
    PressButton(kChiButton);
  } else if (pon || chi) {
    cancel();
  } else if (Chance(8)) {
    PressButton(kRulesButton);
  } else if (Chance(3)) {
    // A match that is to be played out presses quit as well; Act then answers no in the dialog,
    // which is how that decision gets covered.
    PressButton(kQuitButton);
  } else {
    cancel();
  }
}

// Finds a kind whose four tiles are all in the human's hand or the live wall, and so can be
// gathered without touching another player. The search starts at a random kind and wraps round; it
// skips the kind passed in and returns 0 if there is none.
TileKind MatchChooser::KindAvailableFourTimes(TileKind other) {
  const RoundState& rs = GetRoundState();
  const Player& h = table_.Human();
  std::array<int, kTileKindCount> counts{};
  for (TileCode t : h.hand) {
    if (t != 0) ++counts[KindOrderIndex(t)];
  }
  // Starts one past liveWallPosition, leaving out the very slot that the replacement-tile fixture
  // fills with a tile of its own.
  for (int w = rs.liveWallPosition + 1; w < kFirstDeadWallSlot; ++w) ++counts[KindOrderIndex(rs.wall[w])];
  const int start = static_cast<int>(rng_() % kTileKindCount);
  for (int i = 0; i < kTileKindCount; ++i) {
    const TileKind k = kTileKindOrder[(start + i) % kTileKindCount];
    if (counts[KindOrderIndex(k)] == 4 && k != other) return k;
  }
  return 0;
}

// Sets up the hand that makes a rare decision likely, taking the fixtures in turn by the number of
// hands dealt. If the kinds needed are not to be had, the deal is left alone. The intentions and
// the aim belong to one hand and are cleared first.
void MatchChooser::ApplyFixture() {
  intentKan_ = wantOwnBar_ = false;
  keepKind_ = 0;
  aim_ = {};
  const RoundState& rs = GetRoundState();
  Player& h = table_.Human();
  const bool dealer = h.seatIndex == 0;
  const int next = rs.liveWallPosition;
  switch (static_cast<Fixture>(handsThisTable_ % static_cast<int>(Fixture::kCount) + 0)) {
    case Fixture::kTwoConcealedKans: {
      const TileKind a = KindAvailableFourTimes(0), b = KindAvailableFourTimes(a);
      if (a == 0 || b == 0) break;
      std::vector<TileKind> kinds(13);
      // Four of each kind, and the dealt tiles in slots 8 to 12 fill up the 13. The bar is sought
      // only if BuildHand succeeds.
      for (int i = 0; i < 13; ++i) kinds[i] = i < 4 ? a : i < 8 ? b : KindOf(h.hand[i]);
      intentKan_ = wantOwnBar_ = BuildHand(h, kinds);
      break;
    }
    case Fixture::kAddedKan: {
      const TileKind k = KindAvailableFourTimes(0);
      if (k == 0) break;
      std::vector<TileKind> kinds(13);
      for (int i = 0; i < 13; ++i) kinds[i] = i < 4 ? k : KindOf(h.hand[i]);
      if (!BuildHand(h, kinds)) break;
      // Three of them become a called pon, the fourth stays in the hand.
      Meld& pon = h.melds[0];
      pon.kind = MeldKind::kPon;
      int moved = 0;
      for (TileCode& t : h.hand) {
        // Exactly three tiles move, each marked as shown and the last one sideways. The hand drops
        // from 13 to 10, which with the meld's three still makes 13.
        if (moved < 3 && KindOf(t) == k) {
          pon.tiles[moved] = t | kTileShown | (moved == 2 ? kTileSideways : 0);
          ++moved;
          t = 0;
        }
      }
      // Closes the gaps left by the three tiles that moved.
      SortHand(h);
      intentKan_ = wantOwnBar_ = true;
      // Without this PickDiscard might throw away the fourth tile before the kan is declared.
      keepKind_ = k;
      break;
    }
    case Fixture::kReplacementTileWin: {
      // The dealer draws the second of a pair, declares a kan and wins on the replacement
      // tile, which is the pair's first.
      const TileKind k = KindAvailableFourTimes(0);
      // Only the dealer is sure to draw the next wall tile. The rest of the hand is pins and sou,
      // so the kan must be an honour or a character, or a kind could be needed more than four
      // times.
      if (!dealer || k == 0 || (IsNumberTile(k) && SuitOf(k) != kSuitCharacters)) break;
      if (BuildHand(h,
                    {k, k, k, k, Pin(2), Pin(3), Pin(4), Pin(5), Pin(6), Pin(7), Sou(7), Sou(8), Sou(9)})) {
        // The hand is four of k, pins 234 and 567 and sou 789. The dealer draws a sou 5, declares
        // the kan and draws the other sou 5 as the replacement, which completes the pair.
        intentKan_ = wantOwnBar_ = PlaceInWall(Sou(5), next) && PlaceInWall(Sou(5), kFirstDeadWallSlot + 12);
      }
      break;
    }
    case Fixture::kNineTerminals:
      // Ten kinds of terminals and honours: the least the table's rule asks.
      BuildHand(h, {Man(1), Man(9), Pin(1), Pin(9), Sou(1), Sou(9), kEast, kSouth, kWest, kNorth, Man(3),
                    Man(4), Man(5)});
      break;
    case Fixture::kOpenKan:
      // Three white dragons in the hand, the fourth left in the live wall for a discard.
      if (std::none_of(h.hand.begin(), h.hand.end(), [](TileCode t) { return KindOf(t) == kWhiteDragon; })) {
        // Done only if no white dragon was dealt: one among the tiles kept from the deal would
        // make a fourth, with none left to be discarded.
        std::vector<TileKind> kinds(13);
        for (int i = 0; i < 13; ++i) kinds[i] = i < 3 ? kWhiteDragon : KindOf(h.hand[i]);
        // wantOwnBar_ stays off, as the chance comes with another player's discard and not on the
        // human's own turn.
        intentKan_ = BuildHand(h, kinds);
        keepKind_ = kWhiteDragon;
      }
      break;
    default: break;
  }
}

// Runs the table's invariants and returns the first one broken, or an empty string. Tiles are
// checked only once some are dealt, and hand sizes only in the states of play, but the point total
// after every update.
std::string MatchChooser::CheckAfterUpdate() {
  const RoundState& rs = GetRoundState();
  const bool dealt = std::any_of(table_.players.begin(), table_.players.end(),
                                 [](const Player& p) { return CountHandTiles(p) > 0; });
  if (dealt) {
    if (std::string e = CheckTileAccounting(rs, redFives_); !e.empty()) return e;
    if (std::string e = CheckLiveWall(rs); !e.empty()) return e;
  }
  if (dealt && InHand(table_.state)) {
    const Player* holder = nullptr;
    for (const Player& p : table_.players) {
      // One player at most may hold 14, namely the one to move. CheckHandSizes is told who it is,
      // so that the others are held to their normal size.
      if (HandSize(p) == 14) holder = &p;
    }
    if (std::string e = CheckHandSizes(rs, holder); !e.empty()) return e;
    if (holder != nullptr && holder != &table_.PlayerToMove()) return "a player holds 14 tiles out of turn";
  }
  return CheckPointTotal(rs, pointTotal_);
}

// Counts what the last update brought about by comparing the table with the copies taken before
// it. Calls are recognised by melds that appeared, the rest by the change of state.
void MatchChooser::CountChanges(TableState before, const std::array<int, 11>& meldsBefore) {
  const Player& h = table_.Human();
  const std::array<int, 11> now = MeldCounts(h);
  // An added kan turns a pon into another kind, so the pon count falls and only the kan is
  // counted.
  const auto grew = [&](MeldKind k) { return now[static_cast<int>(k)] > meldsBefore[static_cast<int>(k)]; };
  const bool choice = before == TableState::kKanChoice;
  if (grew(MeldKind::kPon)) ++stats_[Decision::kPon];
  if (grew(MeldKind::kChi))
    ++stats_[before == TableState::kChiChoice ? Decision::kChiChoice : Decision::kChiOneOption];
  const bool kan = grew(MeldKind::kOpenKan) || grew(MeldKind::kAddedKan) || grew(MeldKind::kConcealedKan);
  if (grew(MeldKind::kOpenKan)) ++stats_[Decision::kOpenKan];
  if (grew(MeldKind::kAddedKan)) ++stats_[Decision::kAddedKan];
  if (grew(MeldKind::kConcealedKan)) ++stats_[Decision::kConcealedKan];
  if (kan && choice) ++stats_[Decision::kKanChoice];
  // After a prepared kan the bar is wanted again, for the second concealed kan or for the win on
  // the replacement tile.
  if (kan && intentKan_) wantOwnBar_ = true;
  const TableState s = table_.state;
  // Everything below is counted on entering a state, so a state that lasts many updates counts
  // once.
  if (s == before) return;
  if (s == TableState::kWinShow) {
    if (table_.winner == &h) {
      ++stats_.humanWins;
      if (lastCommand_ == MenuCommand::kTsumo) {
        ++stats_[Decision::kTsumo];
        if (h.replacementDraws > 0) ++stats_[Decision::kReplacementTileWin];
      } else {
        ++stats_[Decision::kRon];
      }
    } else {
      ++stats_.computerWins;
    }
  } else if (s == TableState::kRiichiDiscard) {
    ++stats_[Decision::kRiichi];
  } else if (before == TableState::kRulesView && s == TableState::kMenuOpen) {
    ++stats_[Decision::kRulesAndBack];
  } else if (before == TableState::kChiChoice && s == TableState::kTurnStart) {
    ++stats_[Decision::kChiGivenUp];
  } else if (s == TableState::kExhaustiveShow) {
    ++stats_.exhaustiveDraws;
    // Coming straight from the draw means that the bar never asked, so the rule ended the hand by
    // itself.
    if (table_.endOfHandType == EndOfHandType::kNineTerminals && before == TableState::kHumanDraw)
      ++stats_[Decision::kNineTerminalsAutomatic];
  } else if (s == TableState::kAbortiveShow) {
    ++stats_.abortiveDraws;
  }
}

}  // namespace zeq::test
