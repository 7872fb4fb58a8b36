// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// The standard and optional yaku. Each test reads the interpretation under test (the pair and
// sets of the decomposition, Player::meldKinds, how the hand was won) and the working option
// words, and answers the han it is worth there, 0 when it does not apply. Nothing is written.
#pragma once

#include "mahjong/player.h"

namespace zeq::reference {

int ScoreAllRuns(const Player& p);  // closed only, two-sided wait
int ScoreAllSimples(const Player& p);
int ScorePureDoubleRun(const Player& p);  // closed only
int ScoreValueHonours(const Player& p);   // one per value, a double wind counts 2
int ScoreRiichi(const Player& p);         // 2 marks a double riichi
int ScoreDora(const Player& p);           // dora, red fives, ura dora, extra dora
int ScoreAllTriplets(const Player& p);
int ScoreOutsideHand(const Player& p);
int ScoreThreeColourRuns(const Player& p);
int ScoreStraight(const Player& p);
int ScoreThreeColourTriplets(const Player& p);
int ScoreAllTerminalsAndHonours(const Player& p);
int ScoreThreeConcealedTriplets(const Player& p);
int ScoreThreeKans(const Player& p);
int ScoreLittleThreeDragons(const Player& p);
int ScoreSevenPairs(const Player& p);
int ScoreThreeConsecutiveTriplets(const Player& p);
int ScoreThreeIdenticalRuns(const Player& p);
int ScoreTwoDoubleRuns(const Player& p);  // closed only
int ScoreHalfFlush(const Player& p);
int ScorePureOutsideHand(const Player& p);
int ScoreFullFlush(const Player& p);

// Concealed triplets of the interpretation: concealed kans, and concealed sets that are
// triplets unless a discard completed them.
int CountConcealedTriplets(const Player& p);
// The win on the last tile, self-drawn, by its option (also a condition of a special yakuman).
int ScoreLastTileSelfDraw(const Player& p);

}  // namespace zeq::reference
