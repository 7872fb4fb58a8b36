// The title menu's pictures: two seamless background tiles, the title art with its glow, and
// the sheet of the four buttons (normal left, lit right; Play, Gallery, Options, Exit).
#pragma once

#include "platform/image.h"

namespace zeq::tools {

// 128 x 128, opaque, seamless.
platform::Image PaintTitleBackTile();
// 160 x 160, mostly transparent, seamless.
platform::Image PaintTitleFrontTile();
// 800 x 600, transparent where the background shows.
platform::Image PaintTitleArt();
// 800 x 600: the light over the title's lettering.
platform::Image PaintTitleGlow();
// 192 x 192: four 96 x 48 buttons.
platform::Image PaintTitleButtons();

}  // namespace zeq::tools
