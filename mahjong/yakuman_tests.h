// The standard and optional yakuman. Each test reads the facts of the win and of the reading
// under test as the yaku tests do and answers 1 for a yakuman, 2 for a double yakuman, 0 when
// the hand is not one. The tests of the concealed hand's fourteen tiles read Player::workHand
// as CopyHandToWorkArea (or the interpretation search) leaves it, through WorkCopyFacts.
#pragma once

#include "mahjong/hand_facts.h"
#include "mahjong/player.h"

namespace zeq {

int ScoreThirteenOrphans(const WinFacts& f, const WorkCopyFacts& w);       // work copy
int ScoreThirteenSidedOrphans(const WinFacts& f, const WorkCopyFacts& w);  // work copy, double
int ScoreFourConcealedTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreBigThreeDragons(const WinFacts& f, const ReadingFacts& r);
int ScoreLittleFourWinds(const WinFacts& f, const ReadingFacts& r);
int ScoreAllHonours(const WinFacts& f, const ReadingFacts& r);
int ScoreAllTerminals(const WinFacts& f, const ReadingFacts& r);
int ScoreAllGreen(const WinFacts& f, const ReadingFacts& r);
int ScoreFourKans(const WinFacts& f, const ReadingFacts& r);
int ScoreNineGates(const WinFacts& f, const WorkCopyFacts& w);            // work copy
int ScorePureNineGates(const WinFacts& f, const WorkCopyFacts& w);        // work copy, double
int ScoreThirteenUnconnected(const Player& p);                            // work copy; also a winning shape
int ScoreCirclesWheel(const WinFacts& f, const WorkCopyFacts& w);         // work copy
int ScoreCirclesWheelShifted(const WinFacts& f, const WorkCopyFacts& w);  // work copy
int ScoreFourConsecutiveTriplets(const WinFacts& f, const ReadingFacts& r);
int ScoreFourIdenticalConcealedRuns(const WinFacts& f, const ReadingFacts& r);
int ScoreHundredInCharacters(const WinFacts& f, const ReadingFacts& r);
int ScoreBigFourWinds(const WinFacts& f, const ReadingFacts& r);  // double unless its option makes it single
int ScoreFourConsecutiveTripletsAndPair(const WinFacts& f, const ReadingFacts& r);  // double

// Fills Player::yakumanTable for the reading (the characters' yakuman included) and applies the
// rules by which one yakuman clears another; the sum of its slots.
int EvaluateYakumanOf(const WinFacts& facts, const ReadingFacts& reading, const WorkCopyFacts& work,
                      Player& p);

}  // namespace zeq
