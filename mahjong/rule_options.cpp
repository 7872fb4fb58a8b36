/*
 * Reads one masked field of the working option words per call and turns its raw bits into a plain
 * number the match can count with. A field whose bits match no named constant falls to the
 * default, which differs from field to field.
 */
#include "mahjong/rule_options.h"

namespace zeq {

int StartingPointsFromOptions() {
  switch (RuleValue(kRuleStartingPoints)) {
    case kStartingPoints25000: return 25000;
    case kStartingPoints26000: return 26000;
    case kStartingPoints28000: return 28000;
    case kStartingPoints29000: return 29000;
    case kStartingPoints30000: return 30000;
    default: return -1;
  }
}

int OvertimeWindRounds() {
  switch (RuleValue(kRuleOvertime)) {
    case kOvertimeUnlimited: return 10000;
    case kOvertimeFour: return 4;
    case kOvertimeThree: return 3;
    case kOvertimeTwo: return 2;
    case kOvertimeNone: return 0;
    // Reached by mixed bits such as 0x300000; a clear field is already the unlimited case.
    default: return 1;
  }
}

int MatchLengthWindRounds() {
  switch (RuleValue(kRuleMatchLength)) {
    case kMatchLengthEast: return 1;
    case kMatchLengthEastSouth:
    case kMatchLengthEastNorth: return 2;
    case kMatchLengthFourWinds: return 4;
    default: return -1;
  }
}

int MarkedWhiteCount() {
  switch (RuleValue(kRuleMarkedWhites)) {
    case kMarkedWhitesOne: return 1;
    case kMarkedWhitesTwo: return 2;
    case kMarkedWhitesThree: return 3;
    case kMarkedWhitesFour: return 4;
    default: return 0;
  }
}

}  // namespace zeq
