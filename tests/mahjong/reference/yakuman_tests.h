// Reference copy of the rules' win evaluation as it stood before it was made faster, in
// namespace zeq::reference: the differential test holds the game's evaluation to it word for
// word. Never edit it to follow a change of the game's evaluation.
// The standard and optional yakuman. Each test reads the interpretation under test as the yaku
// tests do and answers 1 for a yakuman, 2 for a double yakuman, 0 when the hand is not one.
// The tests of the concealed hand's fourteen tiles read Player::workHand as CopyHandToWorkArea
// leaves it; EvaluateYakuman makes that copy once before it runs them.
#pragma once

#include "mahjong/player.h"

namespace zeq::reference {

int ScoreThirteenOrphans(const Player& p);       // work copy
int ScoreThirteenSidedOrphans(const Player& p);  // work copy, double
int ScoreFourConcealedTriplets(const Player& p);
int ScoreBigThreeDragons(const Player& p);
int ScoreLittleFourWinds(const Player& p);
int ScoreAllHonours(const Player& p);
int ScoreAllTerminals(const Player& p);
int ScoreAllGreen(const Player& p);
int ScoreFourKans(const Player& p);
int ScoreNineGates(const Player& p);            // work copy
int ScorePureNineGates(const Player& p);        // work copy, double
int ScoreThirteenUnconnected(const Player& p);  // work copy; also a winning shape
int ScoreCirclesWheel(const Player& p);         // work copy
int ScoreCirclesWheelShifted(const Player& p);  // work copy
int ScoreFourConsecutiveTriplets(const Player& p);
int ScoreFourIdenticalConcealedRuns(const Player& p);
int ScoreHundredInCharacters(const Player& p);
int ScoreBigFourWinds(const Player& p);                    // double unless its option makes it single
int ScoreFourConsecutiveTripletsAndPair(const Player& p);  // double

}  // namespace zeq::reference
