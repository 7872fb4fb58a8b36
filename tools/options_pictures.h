// The options screens' pictures, painted from the same page tables the screens read: the
// background, the button sheet, one full-screen page per tab (tab heads, row captions and
// choice labels) and one marker sheet per page whose bands light the box of their value.
#pragma once

#include "engine/option_pages.h"
#include "platform/image.h"

namespace zeq::tools {

platform::Image PaintOptionsBackground();
// 568 x 64: reset tab, reset all, OK, Cancel; unlit row at y 0, lit at 32.
platform::Image PaintOptionButtonSheet();
// `inMatch`: the match's table page, without the tab strip.
platform::Image PaintOptionPage(const OptionPage& page, bool inMatch);
// markerCellWidth x 600.
platform::Image PaintOptionMarkers(const OptionPage& page);

// The colour of a lit box on a marker sheet, for tests that read the markers back.
constexpr uint32_t kOptionMarkerLit = 0xFFFFC840;

}  // namespace zeq::tools
