// The pictures of the human's controls at the table, painted by code: the action bar's panel
// of button cells and the quit confirmation with its lit buttons.
#pragma once

#include "tools/painter.h"

namespace zeq::tools {

// 800 x 240: ten 80 x 40 cells per row, rows 0 (enabled), 40 (disabled) and 80 (pointed at)
// for the command buttons, and the nine-terminals pair at x 640 and 720 in rows 120, 160 and
// 200. Position 2 and x 0..640 of rows 120..240 stay transparent (the draw notices share the
// sheet).
Painter PaintActionMenuPanel();
// 304 x 128: the question (0, 0)-(304, 96) with yes and no in its lower band (0, 64)-(304, 96),
// then the lit yes (0, 96)-(152, 128) and the lit no (152, 96)-(304, 128).
Painter PaintConfirmDialog();

}  // namespace zeq::tools
