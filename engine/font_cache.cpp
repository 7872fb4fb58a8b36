#include "engine/font_cache.h"

#include <cstdio>

namespace zeq {

platform::Font& FontCache::Ensure(int pixelHeight) {
  std::unique_ptr<platform::Font>& font = fonts_[pixelHeight];
  if (font != nullptr) return *font;
  font = platform::Font::Open(kTextFaceName, pixelHeight, true);
  if (font != nullptr) return *font;
  static bool warned = false;
  if (pixelHeight > 0 && !warned) {
    warned = true;
    std::fprintf(
        stderr, "zeq: no Japanese font serves \"%s\"; texts are drawn blank (install fonts-ipafont-gothic)\n",
        kTextFaceName);
  }
  font = platform::Font::Blank(pixelHeight);
  return *font;
}

FontCache* GetFontCache() {
  static FontCache cache;
  return &cache;
}

}  // namespace zeq
