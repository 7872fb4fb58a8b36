// The title's options pages seen through the drive: a page opened by its tab head, then its
// markers read from the frame.
#pragma once

#include <string>

#include "tests/e2e/drive.h"

namespace zeq::e2e {

// Opens page `tab` by its tab head (when it is not the current one), steps until it alone shows
// at full alpha, checks every marker on it and saves the frame as "04-options-<tab>". Says what
// is wrong, or "".
std::string VisitOptionPage(Drive& drive, int tab);

}  // namespace zeq::e2e
