// The demo set's pictures of the win display and the standings, painted by code with their
// words through the game's glyph service: the yaku and yakuman names in 224 x 32 cells, the
// digits and labels of the win display, and the standings backgrounds.
#pragma once

#include "platform/image.h"

namespace zeq::tools {

// 448 x 928: standard yaku codes 1..28 down column 0 and 29..32 at the top of column 1, the
// double riichi at (0, 736), the penalty at (0, 896), yakuman 0x101..0x118 at (224, 128 + 32k).
platform::Image PaintYakuNames();
// 896 x 1024: the characters' special yaku 0x81..0xCB in columns of 32 from (0, 0), their
// special yakuman 0x301..0x32A from (448, 256), and the last three special yaku moved to
// (672, 736 + 32k).
platform::Image PaintSpecialYakuNames();
// 240 x 608: the unit labels, the limit labels, the yakuman-count labels and three rows of
// 24 x 32 digits (han and fu, positive points, negative points) from y 512.
platform::Image PaintWinDigits();
// 800 x 600: the standings background.
platform::Image PaintStandingsBackground();
// 128 x 128: a seamless, partly transparent pattern laid over the background.
platform::Image PaintStandingsTile();

}  // namespace zeq::tools
