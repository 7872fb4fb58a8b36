// Fixture pictures for the win display and the standings whose every 8 x 8 block has a colour
// of its own: red the block's column, green its row, blue the picture's mark. A pixel read a
// few pixels inside a drawn cell so names the picture and the cell's top-left corner.
#pragma once

#include <string>

#include "platform/image.h"

namespace zeq::testing {

// Marks: 200 for "zeqres24.png", 180 for "zeqres25.png", 160 for "zeqres26.png".
platform::Image BlockPicture(int width, int height, int mark);

struct CellSeen {
  std::string picture;  // empty when nothing fixture-made was drawn
  int x = 0, y = 0;     // the source block's top-left
  bool operator==(const CellSeen&) const = default;
};
// What landed in the destination rectangle whose top-left is (left, top).
CellSeen CellDrawnAt(const platform::Image& frame, int left, int top);

}  // namespace zeq::testing
