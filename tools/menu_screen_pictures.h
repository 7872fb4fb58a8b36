// The pictures of the demo set's character select, gallery and reward screen, painted by code:
// the three full-screen backgrounds with frames where the screens put their columns and lists,
// the select sheet (dice faces and scroll arrows) and the profile panel. Words go through the
// glyph service.
#pragma once

#include "platform/image.h"
#include "tools/demo_content.h"

namespace zeq::tools {

// 800 x 600 each.
platform::Image PaintSelectBackground();
platform::Image PaintGalleryBackground();
platform::Image PaintRewardBackground();
// 256 x 256: dice faces 32 x 32 at (32 (v - 1), 96); arrows 36 x 20 at y 128: up x 0, down
// x 36, lit up x 72, lit down x 108.
platform::Image PaintSelectSheet();
// 480 x 227: the name line at the top, the profile text below, the favourite hands from y 96.
platform::Image PaintProfilePanel();

// The pictures above under the names the screens ask for, and "fan.txt", in the base archive
// (the tiled background that scrolls over them comes with the standings' pictures).
void AddDemoMenuScreens(DemoDataSet& data);

}  // namespace zeq::tools
