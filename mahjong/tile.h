// Tiles: a TileCode is one 32-bit word. The low 16 bits are the kind (one suit bit OR a face
// index), bits 16-23 say how the tile lies on the table, bits 24-31 travel with the tile
// (red five, marked white, riichi discard). 0 is an empty slot. Tiles compare by kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zeq {

using TileCode = uint32_t;
// The low 16 bits of a TileCode: suit bit OR face.
using TileKind = uint32_t;

// Suit bits (bits 8-15). Number faces are 0..8 for 1..9; winds 0 East .. 3 North; dragons
// 0 white, 1 green, 2 red.
constexpr TileCode kSuitDragon = 0x100;
constexpr TileCode kSuitWind = 0x200;
constexpr TileCode kSuitBamboo = 0x400;
constexpr TileCode kSuitCircles = 0x800;
constexpr TileCode kSuitCharacters = 0x1000;

// Display bits (16-23): how the tile lies on the table.
constexpr TileCode kTileClaimed = 0x40000;    // a river tile another player called
constexpr TileCode kTileShown = 0x200000;     // face up on the table
constexpr TileCode kTileSideways = 0x400000;  // the called tile of a meld, the riichi discard
constexpr TileCode kTileFaceDown = 0x800000;  // dead wall, the hidden tiles of a concealed kan
// Identity flags (24-31): they stay with the tile wherever it goes.
constexpr TileCode kTileRedFive = 0x10000000;
constexpr TileCode kTileMarkedWhite = 0x20000000;
constexpr TileCode kTileRiichiDiscard = 0x80000000;

constexpr TileCode kKindMask = 0xFFFF;
constexpr TileCode kSuitMask = 0xFF00;
constexpr TileCode kFaceMask = 0xFF;
constexpr TileCode kHonourSuits = 0x300;
constexpr TileCode kNumberSuits = 0x1C00;
// A tile as it enters a hand from the wall: display bits dropped.
constexpr TileCode kDealtTileMask = 0xFF00FFFF;
// The current discard: kind plus the red-five and marked-white flags.
constexpr TileCode kDiscardMask = 0x3000FFFF;
// Both display-bit words of the dead wall.
constexpr TileCode kTileShownFaceDown = kTileShown | kTileFaceDown;
// The marked white dragon with no other flag: the tile that completes a one-shot riichi hand
// as any kind.
constexpr TileCode kMarkedWhiteDragon = kTileMarkedWhite | kSuitDragon;

// Named kinds the rules refer to.
constexpr TileKind kEast = kSuitWind | 0, kSouth = kSuitWind | 1, kWest = kSuitWind | 2,
                   kNorth = kSuitWind | 3;
constexpr TileKind kWhiteDragon = kSuitDragon | 0, kGreenDragon = kSuitDragon | 1,
                   kRedDragon = kSuitDragon | 2;

constexpr int kTileKindCount = 34;
constexpr int kWallSize = 136;

// The fixed order of the 34 kinds: characters 1-9, circles 1-9, bamboo 1-9, the four winds,
// the three dragons. Its index is that of RoundState::visibleCounts and the computers'
// histograms.
constexpr std::array<TileKind, kTileKindCount> kTileKindOrder = {
    0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008,  //
    0x800,  0x801,  0x802,  0x803,  0x804,  0x805,  0x806,  0x807,  0x808,   //
    0x400,  0x401,  0x402,  0x403,  0x404,  0x405,  0x406,  0x407,  0x408,   //
    0x200,  0x201,  0x202,  0x203,  0x100,  0x101,  0x102};

constexpr TileKind KindOf(TileCode t) { return t & kKindMask; }
constexpr uint32_t SuitOf(TileCode t) { return t & kSuitMask; }
constexpr uint32_t FaceOf(TileCode t) { return t & kFaceMask; }
constexpr bool IsHonour(TileCode t) { return (t & kHonourSuits) != 0; }
constexpr bool IsNumberTile(TileCode t) { return (t & kNumberSuits) != 0; }
// 1s and 9s of the number suits.
constexpr bool IsTerminal(TileCode t) { return IsNumberTile(t) && (FaceOf(t) & 7) == 0; }
constexpr bool IsTerminalOrHonour(TileCode t) { return IsHonour(t) || IsTerminal(t); }

// KindOrderIndex by kind (suit bit OR face, all below 0x1100): -1 where no kind is. One load
// per tile, as the rules count the kinds of a hand many times for every hand they judge.
inline constexpr int kKindIndexLimit = 0x1100;
inline constexpr std::array<int8_t, kKindIndexLimit> kKindOrderIndexByKind = [] {
  std::array<int8_t, kKindIndexLimit> t{};
  for (int8_t& v : t) v = -1;
  for (std::size_t i = 0; i < kTileKindOrder.size(); ++i) t[kTileKindOrder[i]] = static_cast<int8_t>(i);
  return t;
}();

// Index of a kind in kTileKindOrder (flags ignored), -1 for anything that is no tile kind.
constexpr int KindOrderIndex(TileCode t) {
  const TileKind k = KindOf(t);
  return k < static_cast<TileKind>(kKindIndexLimit) ? kKindOrderIndexByKind[k] : -1;
}

// The dora that an indicator points at: the next kind of its suit, going round (9 to 1,
// North to East, red to white).
constexpr TileKind DoraKindFor(TileCode indicator) {
  const uint32_t suit = SuitOf(indicator), face = FaceOf(indicator);
  const uint32_t faces = suit == kSuitWind ? 4 : suit == kSuitDragon ? 3 : 9;
  return suit | ((face + 1) % faces);
}

}  // namespace zeq
