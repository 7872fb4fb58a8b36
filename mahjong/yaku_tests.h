// The standard and optional yaku. Each test reads the facts of the win and of the reading under
// test (mahjong/hand_facts.h: the pair and sets of the decomposition, the melds, how the hand
// was won, the option words) and answers the han it is worth there, 0 when it does not apply.
// Nothing is written.
#pragma once

#include <array>

#include "mahjong/hand_facts.h"
#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq {

int ScoreAllRuns(const WinFacts& f, const ReadingFacts& r);  // closed only, two-sided wait
int ScoreAllSimples(const WinFacts& f, const ReadingFacts& r);
int ScorePureDoubleRun(const WinFacts& f, const ReadingFacts& r);  // closed only
int ScoreValueHonours(const WinFacts& f, const ReadingFacts& r);   // one per value, a double wind counts 2
int ScoreDora(const WinFacts& f, const ReadingFacts& r);           // dora, red fives, ura dora, extra dora
int ScoreAllTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreOutsideHand(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeColourRuns(const WinFacts& f, const ReadingFacts& r);
int ScoreStraight(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeColourTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreAllTerminalsAndHonours(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeConcealedTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeKans(const WinFacts& f, const ReadingFacts& r);
int ScoreLittleThreeDragons(const WinFacts& f, const ReadingFacts& r);
int ScoreSevenPairs(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeConsecutiveTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreThreeIdenticalRuns(const WinFacts& f, const ReadingFacts& r);
int ScoreTwoDoubleRuns(const WinFacts& f, const ReadingFacts& r);  // closed only
int ScoreHalfFlush(const WinFacts& f, const ReadingFacts& r);
int ScorePureOutsideHand(const WinFacts& f, const ReadingFacts& r);
int ScoreFullFlush(const WinFacts& f, const ReadingFacts& r);
int ScoreLastTileSelfDraw(const WinFacts& f);

// Fills the yaku slots of `record` for the reading, in ascending order, and applies the rules by
// which one yaku clears another. Words 0, 35 and 36 are not written.
void FillYakuSlotsOf(const WinFacts& facts, const ReadingFacts& reading, YakuRecord& record);

// A test above asked of the Player as it stands, its facts worked out for the one question.
int ScoreOnPlayer(int (*test)(const WinFacts&, const ReadingFacts&), const Player& p);

// The same few on the Player, for the characters' hands that name them.
int ScoreRiichi(const Player& p);  // 2 marks a double riichi
int ScoreDora(const Player& p);
// The win on the last tile, self-drawn, by its option (also a condition of a special yakuman).
int ScoreLastTileSelfDraw(const Player& p);
// Concealed triplets of the interpretation: concealed kans, and concealed sets that are
// triplets unless a discard completed them.
int CountConcealedTriplets(const Player& p);

// The red fives of the hand, its melds and a winning discard, by their options.
int CountRedFives(const Player& p, const RuleWords& rules);

}  // namespace zeq
