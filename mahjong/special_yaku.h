// The characters' special yaku and yakuman: the hands a seated character names by its three
// special ids, each gated by option word 3 bit 0x800 and the player's special-yaku bit. The win
// evaluation calls these for every interpretation it scores; they read the interpretation as
// the standard tests do (mahjong/interpretation.h) and write only the record they are given.
#pragma once

#include "mahjong/hand_facts.h"
#include "mahjong/interpretation.h"
#include "mahjong/player.h"
#include "mahjong/yaku_record.h"

namespace zeq {

// Fills the special yaku slots 37..108 of `record` (all but slot 100, which is no character's)
// for the reading under test, when the win counts special ids (WinFacts::special): every special slot of an
// id the player holds, those whose condition is the win's own situation (the winning tile, the last tile, a
// concealed kan made, the calls in order) included; the slots of ids it does not hold are not written. The
// standard slots 4..34 are filled already and are read (straight, flushes, all triplets, two double runs);
// the rules by which one yaku clears another run after this. A special hand that replaces seven pairs clears
// slot 26 of `record` itself. Seven pairs come as HandShape::kSevenPairs; a special winning shape as
// HandShape::kNoSets.
void CountSpecialYaku(const WinFacts& facts, const ReadingFacts& reading, YakuRecord& record);

// The han of the special yaku slots of the ids the seat holds when the win counts them: all
// that CountSpecialYaku writes, so on a record cleared before it was filled, all its special
// yaku but slot 100.
int SumOfHeldSpecialYaku(const WinFacts& facts, const YakuRecord& record);

// Fills the special yakuman slots 24..36 and 57..64 of `table` for the reading under test, when
// the win counts special ids; every other slot is left as it is. The hands of the concealed tiles read the
// hand itself (plus the discard on a ron), not the work copy.
// Answers the sum of the slots it wrote.
int CountSpecialYakuman(const WinFacts& facts, const ReadingFacts& reading, YakumanTable& table);

// 1 when the concealed hand (plus the current discard on a ron) is one of the characters'
// winning shapes that no decomposition describes, for a player who may score it: a closed hand
// of honours only, in any shape. Writes nothing.
int IsSpecialWinningShape(Player& p);
// Whether the player may score that shape at all (the option and the character's id).
bool MayScoreSpecialWinningShape(const Player& p);

}  // namespace zeq
