// The demo set's models, as .x files: the table, the tile, the riichi stick, the die and the
// starting-dealer marker. Tests load the same files.
#pragma once

#include "tools/demo_content.h"

namespace zeq::tools {

// The tile lies face up, centred on the origin: the table's rows are laid out for this size.
inline constexpr float kTileWidth = 2.25f;     // along x
inline constexpr float kTileThickness = 1.8f;  // along y
inline constexpr float kTileLength = 3.0f;     // along z
inline constexpr float kDieSize = 1.5f;

Bytes MakeTableModel();
// The face (+y) carries "mjtx0201.png", which the tile draw swaps for the tile's own picture.
Bytes MakeTileModel();
// Long along y, its face (-z, which ends up on top as the table lays it) carries "mjtx0108.png".
Bytes MakeRiichiStickModel();
// A cube whose +y, -y, +x, -x, +z and -z faces show 1, 6, 4, 3, 2 and 5 pips.
Bytes MakeDieModel();
// A flat plate whose top carries "mjtx0005.png".
Bytes MakeDealerMarkerModel();

}  // namespace zeq::tools
