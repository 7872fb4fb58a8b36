/*
 * Plays computer matches under several rule sets and records each moment the rules are asked about
 * a win, so the same questions can be asked again later. SoakTable calls Recorder, which stores
 * seats, rounds and tables in pools and keeps a question as a table index and a seat. Consecutive
 * questions share whatever has not changed. To replay one, RestoreTable writes the snapshot into
 * the caller's players and the global round state, and PrepareWinEvaluation then sets the win
 * flags that snapshots leave out.
 */
#include "tests/table_driver/win_corpus.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "mahjong/hand_helpers.h"
#include "mahjong/hand_search.h"
#include "mahjong/round_state.h"
#include "tests/table_driver/soak_table.h"

namespace zeq::test {
namespace {

// The seat fields a snapshot keeps, copied either way.
template <typename From, typename To>
void CopySeat(const From& f, To& t) {
  // Used for recording and for restoring, so a field left out here keeps the target's old value
  // after a restore. canRon and canTsumo are such fields.
  t.cpuLevel = f.cpuLevel;
  t.personality = f.personality;
  t.characterId = f.characterId;
  t.seatIndex = f.seatIndex;
  t.isComputer = f.isComputer;
  t.specialYaku = f.specialYaku;
  t.screenSeat = f.screenSeat;
  t.points = f.points;
  t.pendingChange = f.pendingChange;
  t.seatWind = f.seatWind;
  t.kansDeclared = f.kansDeclared;
  t.furiten = f.furiten;
  t.tenpai = f.tenpai;
  t.riichi = f.riichi;
  t.oneShot = f.oneShot;
  t.replacementDraws = f.replacementDraws;
  t.justCalled = f.justCalled;
  t.hand = f.hand;
  t.river = f.river;
  t.winningTile = f.winningTile;
  t.melds = f.melds;
  t.swapCallKinds = f.swapCallKinds;
  t.madeConcealedKan = f.madeConcealedKan;
}

template <typename From, typename To>
void CopyRound(const From& f, To& t) {
  // The wall, the seat pointers, the discarder and the options are not plain copies; Question and
  // RestoreRound handle them.
  t.visibleCounts = f.visibleCounts;
  t.liveWallPosition = f.liveWallPosition;
  t.liveTilesLeft = f.liveTilesLeft;
  t.kanCount = f.kanCount;
  t.extraDoraCount = f.extraDoraCount;
  t.currentDiscard = f.currentDiscard;
  t.callsThisHand = f.callsThisHand;
  t.robbingKanWindow = f.robbingKanWindow;
  t.roundWind = f.roundWind;
  t.handNumber = f.handNumber;
  t.windRoundNumber = f.windRoundNumber;
  t.honba = f.honba;
  t.riichiSticks = f.riichiSticks;
}

// The rule sets the corpus is played under: the defaults, red fives with marked whites and
// kans, strict calls, and a long-match set with other payments.
struct CorpusRules {
  // Clear masks apply before set masks, so a pair can replace a whole field: with clear 0xF200 and
  // set 0x2400, a word of 0x1200 becomes 0x2400.
  uint32_t word1Set, word1Clear, word2Set, word2Clear;
  int kanChance;
};
constexpr CorpusRules kCorpusRules[] = {
    {0, 0, 0, 0, 0},
    {0, 0, 0x800007, 0, 70},
    {0x400 | 0x2000, 0x200 | 0xF000, 0x40000, 0, 50},
    {0x1000 | 0x10000 | 0x8 | 0x100, 0xF000 | 0x70000 | 0x800 | 0xF, 0x2000 | 0x1000000 | 0x10, 0x70000F0,
     30},
};
constexpr int kTablesPerRuleSet = 2;
// A match lasts a few dozen hands at most; a table that stops ending matches stops.
constexpr int kMaxHandsPerMatch = 200;

// Snapshots are compared byte for byte when a question may share the last one.
static_assert(std::has_unique_object_representations_v<SeatState> &&
              std::has_unique_object_representations_v<RoundSnapshot>);

// Appends `v` unless it equals the entry at `last`; the index of the entry that holds it.
template <typename T>
uint32_t Share(std::vector<T>& pool, const T& v, int64_t last) {
  // Only the latest entry is compared, which is cheap but stores a state again if it returns
  // later. A `last` of -1 means there is none yet. Entries are named by index because push_back
  // may move the pool.
  if (last >= 0 && std::memcmp(&pool[static_cast<size_t>(last)], &v, sizeof v) == 0)
    return static_cast<uint32_t>(last);
  pool.push_back(v);
  return static_cast<uint32_t>(pool.size() - 1);
}

class Recorder : public SoakObserver {
 public:
  explicit Recorder(WinCorpus& corpus) : corpus_(corpus) {}

  void BeforeTsumoCheck(const Player& mover) override {
    corpus_.tsumoChecks.push_back(Question(mover));
    // The drawn tile is already in the hand, so no extra tile is added. Only the shape is tested
    // here, so completeHands can hold hands that the rules refuse.
    if (IsComplete(mover, 0)) corpus_.completeHands.push_back(corpus_.tsumoChecks.back());
  }
  void BeforeDiscard(const Player& mover) override { corpus_.riichiChecks.push_back(Question(mover)); }
  void BeforeClaims(const Player& discarder) override {
    const RoundState& rs = GetRoundState();
    corpus_.tenpaiChecks.push_back(Question(discarder));
    // Nothing changes during the loop, so the snapshot made for the discarder serves the ron
    // offers too.
    const uint32_t table = corpus_.tenpaiChecks.back().table;
    for (int i = 0; i < 4; ++i) {
      const Player* q = rs.players[static_cast<size_t>(i)];
      // A seat waiting for a tile holds 13, 10, 7, 4 or 1 concealed tiles, each leaving 1 when
      // divided by 3.
      if (q == &discarder || CountHandTiles(*q) % 3 != 1) continue;
      corpus_.ronOffers.push_back({table, i});
      if (IsComplete(*q, rs.currentDiscard)) corpus_.completeHands.push_back(corpus_.ronOffers.back());
    }
  }

 private:
  // A question about `p` on the table as it stands; it shares the previous question's snapshot
  // when the table has not changed since.
  CorpusQuestion Question(const Player& p) {
    // The search stops at 3 without comparing, so `p` must be one of the four records.
    const RoundState& rs = GetRoundState();
    int seat = 0;
    while (seat < 3 && rs.players[static_cast<size_t>(seat)] != &p) ++seat;
    TableSnapshot t;
    for (size_t i = 0; i < 4; ++i) {
      SeatState seatState;
      CopySeat(*rs.players[i], seatState);
      // Each seat has its own last index: when one seat alone has changed, one new state is stored
      // and three are shared.
      t.seats[i] = Share(corpus_.seats, seatState, lastSeat_[i]);
      lastSeat_[i] = t.seats[i];
    }
    RoundSnapshot r;
    std::copy(rs.wall.begin() + kSnapshotWallFrom, rs.wall.end(), r.wallTail.begin());
    CopyRound(rs, r);
    r.options = GetGameOptions()->working;
    // A pointer would mean nothing on replay, so the discarder is kept as a record index.
    for (int i = 0; i < 4; ++i)
      if (rs.players[static_cast<size_t>(i)] == rs.discarder) r.discarder = i;
    t.round = Share(corpus_.rounds, r, lastRound_);
    lastRound_ = t.round;
    const TableSnapshot* back = corpus_.tables.empty() ? nullptr : &corpus_.tables.back();
    // Comparing indices is enough, because Share returns the old index for unchanged contents.
    if (!back || back->round != t.round || back->seats != t.seats) corpus_.tables.push_back(t);
    return {static_cast<uint32_t>(corpus_.tables.size() - 1), seat};
  }

  // The concealed tiles plus `extra` make a pair and sets, seven pairs or thirteen orphans.
  static bool IsComplete(const Player& p, TileCode extra) {
    std::array<TileCode, kHandSlots + 1> tiles{};
    std::copy(p.hand.begin(), p.hand.end(), tiles.begin());
    tiles[kHandSlots] = extra;
    const KindCounts c = CountKinds(tiles.data(), kHandSlots + 1);
    return HasStandardReading(c) || IsSevenPairsCounts(c) || IsThirteenOrphansCounts(c);
  }

  WinCorpus& corpus_;
  std::array<int64_t, 4> lastSeat_{-1, -1, -1, -1};
  int64_t lastRound_ = -1;
};

}  // namespace

WinCorpus BuildWinCorpus(int matches) {
  WinCorpus corpus;
  Recorder recorder(corpus);
  const auto saved = GetGameOptions()->working;
  const int tables = static_cast<int>(std::size(kCorpusRules)) * kTablesPerRuleSet;
  // Rounded up, so the corpus may hold more matches than asked: 10 matches over 8 tables give 2
  // each, 16 in all.
  const int matchesPerTable = (matches + tables - 1) / tables;
  for (int t = 0; t < tables; ++t) {
    // Neighbouring tables share a rule set: 0 and 1 use the first, 2 and 3 the second.
    const CorpusRules& r = kCorpusRules[t / kTablesPerRuleSet];
    auto& w = GetGameOptions()->working;
    w = kDefaultOptionWords;
    w[1] = (w[1] & ~r.word1Clear) | r.word1Set;
    w[2] = (w[2] & ~r.word2Clear) | r.word2Set;
    // Seeds are fixed by table number, 7001 onwards, so another build starts its tables from the
    // same seeds.
    SoakTable table(static_cast<uint32_t>(7001 + t), r.kanChance, false);
    table.SetObserver(&recorder);
    for (int h = 0; h < matchesPerTable * kMaxHandsPerMatch && table.Stats().matches < matchesPerTable; ++h) {
      // A failed invariant ends this table only; its hands so far stay in the corpus and are
      // counted below.
      if (!table.PlayHand()) break;
    }
    corpus.matches += table.Stats().matches;
    corpus.hands += table.Stats().hands;
  }
  // The caller's options come back, and the round state is reset because the tables and their
  // players are gone.
  GetGameOptions()->working = saved;
  ResetRoundState();
  return corpus;
}

void RestoreSeats(const WinCorpus& corpus, uint32_t table, std::array<Player, 4>& players) {
  const TableSnapshot& t = corpus.tables[table];
  for (size_t i = 0; i < 4; ++i) CopySeat(corpus.seats[t.seats[i]], players[i]);
}

void RestoreRound(const RoundSnapshot& r, std::array<Player, 4>& players) {
  RoundState& rs = GetRoundState();
  // Only the tail of the wall was kept; earlier slots hold whatever they held before.
  std::copy(r.wallTail.begin(), r.wallTail.end(), rs.wall.begin() + kSnapshotWallFrom);
  CopyRound(r, rs);
  // The global round now points into the caller's array, which must outlive each use of it. The
  // options are replaced as well, so a caller that needs its own must save them first.
  for (size_t i = 0; i < 4; ++i) rs.players[i] = &players[i];
  rs.discarder = r.discarder >= 0 ? &players[static_cast<size_t>(r.discarder)] : nullptr;
  GetGameOptions()->working = r.options;
}

void RestoreTable(const WinCorpus& corpus, uint32_t table, std::array<Player, 4>& players) {
  RestoreSeats(corpus, table, players);
  RestoreRound(corpus.rounds[corpus.tables[table].round], players);
}

void PrepareWinEvaluation(Player& p) {
  // The round must be restored first, since a ron reads currentDiscard. 13 tiles make it a ron; 14
  // make it a tsumo on hand[13], or on hand[10] with one meld. An empty hand gets winning tile 0.
  const int n = CountHandTiles(p);
  if (n % 3 == 1) {
    p.canRon = 1;
    p.canTsumo = 0;
    p.winningTile = GetRoundState().currentDiscard;
  } else {
    p.canRon = 0;
    p.canTsumo = 1;
    p.winningTile = n > 0 ? p.hand[static_cast<size_t>(n - 1)] : 0;
  }
}

}  // namespace zeq::test
