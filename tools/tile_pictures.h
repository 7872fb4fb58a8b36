// The pictures of the table's pieces, painted by code: the 34 tile faces with the red fives and
// the marked white, the starting-dealer marker's four wind faces and the riichi stick.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/painter.h"

namespace zeq::tools {

// "mjtx0201.png" ... in a fixed order.
const std::vector<std::string>& TablePictureNames();
// nullopt for a name that is not one of them.
std::optional<Painter> PaintTablePicture(const std::string& name);

}  // namespace zeq::tools
