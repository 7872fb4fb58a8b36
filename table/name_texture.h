// The four players' names rendered once per match into "NAMETEXTURE", name i on the 16-pixel
// row i, which the score panels show.
#pragma once

#include <string>
#include <string_view>

namespace zeq {

// The part of `name` that fits one row of a surface `rowWidth` pixels wide from the left
// margin at `pixelHeight`: up to its first NUL or line-break marker, and no character past the
// row's end.
std::string NameForRow(std::string_view name, int rowWidth, int pixelHeight = 16);

// Lays the names out on the device's fifth text surface at 16 pixels and uploads them.
// Nothing is uploaded when the texture is missing.
void BuildNameTexture();

}  // namespace zeq
