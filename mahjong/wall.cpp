/*
 * Keeps an ordered set of the 136 tiles and turns a copy of it into each hand's wall, all in the
 * shared RoundState. BuildTileSet must have run before the first shuffle, which copies that set.
 * Later indicators are turned up in place, from the kan and extra dora counts.
 */
#include "mahjong/wall.h"

#include <utility>

#include "mahjong/round_state.h"
#include "mahjong/rule_options.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace zeq {
namespace {

constexpr int kShuffleSwaps = 20000;
constexpr int kSeatWindSwaps = 1024;
// The first slot of the two red fives of each suit in the ordered set.
constexpr int kRedFiveSlotCharacters = 16;
// The five of circles is kind 13 in kTileKindOrder, so its four copies start at 4 * 13 = 52.
constexpr int kRedFiveSlotCircles = 52;
constexpr int kRedFiveSlotBamboo = 88;
constexpr int kLastWhiteDragonSlot = 127;

}  // namespace

void BuildTileSet() {
  RoundState& round = GetRoundState();
  round.wall.fill(0);
  for (int i = 0; i < kTileKindCount; ++i) {
    for (int copy = 0; copy < 4; ++copy) round.orderedTileSet[4 * i + copy] = kTileKindOrder[i];
  }
}

void ShuffleWallForNewHand() {
  RoundState& round = GetRoundState();
  round.liveWallPosition = kFirstLiveSlot;
  round.liveTilesLeft = kLiveWallTiles;
  round.kanCount = 0;
  round.extraDoraCount = 0;
  platform::SeedRandom(platform::NowMs());

  // The ordered set holds bare kinds, so this copy also drops the last hand's flags and display
  // bits.
  round.wall = round.orderedTileSet;
  const std::pair<OptionId, int> redFives[] = {{kRuleRedFivesCharacters, kRedFiveSlotCharacters},
                                               {kRuleRedFivesCircles, kRedFiveSlotCircles},
                                               {kRuleRedFivesBamboo, kRedFiveSlotBamboo}};
  for (const auto& [option, slot] : redFives) {
    if (!IsRuleOn(option)) continue;
    // Flags go on before the shuffle, while a tile's slot still tells its kind.
    round.wall[slot] |= kTileRedFive;
    round.wall[slot + 1] |= kTileRedFive;
  }
  for (int i = 0; i < MarkedWhiteCount(); ++i) round.wall[kLastWhiteDragonSlot - i] |= kTileMarkedWhite;

  for (int n = 0; n < kShuffleSwaps; ++n) {
    const int i = platform::NextRandom() % kWallSize;
    const int j = platform::NextRandom() % kWallSize;
    std::swap(round.wall[i], round.wall[j]);
  }
  round.seatDrawWinds = {kEast, kSouth, kWest, kNorth};
  for (int n = 0; n < kSeatWindSwaps; ++n) {
    const int i = platform::NextRandom() % 4;
    const int j = platform::NextRandom() % 4;
    std::swap(round.seatDrawWinds[i], round.seatDrawWinds[j]);
  }

  // Display bits belong to the slot, so they follow the shuffle.
  for (int slot = kFirstDeadWallSlot; slot < kWallSize; ++slot) round.wall[slot] |= kTileShownFaceDown;
  round.wall[kFirstDoraIndicatorSlot] &= ~kTileFaceDown;

  round.visibleCounts.fill(0);
  round.discarder = nullptr;
  round.callsThisHand = 0;
}

void RevealNextDoraIndicator() {
  RoundState& round = GetRoundState();
  // The counts must already include the new kan or extra dora: a total of 1 gives k = 0, two slots
  // below the first indicator; 2 gives four below.
  const int k = round.extraDoraCount + round.kanCount - 1;
  if (k < 0 || k > 7) return;
  round.wall[kFirstDoraIndicatorSlot - 2 - 2 * k] &= ~kTileFaceDown;
}

}  // namespace zeq
