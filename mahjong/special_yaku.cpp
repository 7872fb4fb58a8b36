#include "mahjong/special_yaku.h"

namespace zeq {

// No character hand is scored yet: every special slot stays 0.
void CountSpecialYaku(const Player&, HandShape, YakuRecord&) {}
void CountSpecialYakuman(const Player&, HandShape, YakumanTable&) {}
int IsSpecialWinningShape(Player&) { return 0; }

}  // namespace zeq
