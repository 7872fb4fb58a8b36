// The pictures of the demo set's screen scenes, painted by code: the screens' header bands,
// full-screen black, curtains, sparks and glows, the opening credits' title and note, the
// loading spinner's dot and label, and the exit button. Texts go through the glyph service.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/bytes.h"

namespace zeq::tools {

constexpr int kSceneHeaderWidth = 800;
constexpr int kSceneHeaderHeight = 64;
constexpr int kSceneCurtainHeight = 300;
constexpr int kExitButtonSide = 96;

// A dark band with a light rule along its bottom edge and `title` (UTF-8) at its left.
Bytes PaintSceneHeader(std::string_view title, uint32_t accent);
// 800 x 600 opaque black.
Bytes PaintBlackScreen();
// 800 x 300 black with a rule in `accent` along its bottom edge.
Bytes PaintCurtain(uint32_t accent);
// A four-pointed star of `side` pixels fading out from its centre.
Bytes PaintSpark(int side, uint32_t colour);
// A soft ring of eight petals, `side` pixels wide, so a turn of it shows.
Bytes PaintGlow(int side, uint32_t colour);
// The opening credits: the game's name, and the line that says its data is original.
Bytes PaintCreditTitle();
Bytes PaintCreditNote();
// The loading spinner's dot and its label.
Bytes PaintLoadingDot();
Bytes PaintLoadingLabel();
// The 96 x 96 exit button.
Bytes PaintExitButton();

}  // namespace zeq::tools
