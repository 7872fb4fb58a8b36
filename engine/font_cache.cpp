/*
 * Keeps one font per pixel height, opened by Ensure on first request and held until Clear.
 */
#include "engine/font_cache.h"

#include <cstdio>
#include <memory>

namespace zeq {
namespace {

std::unique_ptr<FontCache> gFontCache;

}  // namespace

platform::Font& FontCache::Ensure(int pixelHeight) {
  // A reference into the map: a miss inserts a null slot, and the assignments below fill it.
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
  // The blank font is cached too, so opening this height is not retried until Clear.
  font = platform::Font::Blank(pixelHeight);
  return *font;
}

FontCache* GetFontCache() {
  if (gFontCache == nullptr) gFontCache = std::make_unique<FontCache>();
  return gFontCache.get();
}

void DeleteFontCache() { gFontCache.reset(); }

void CloseFonts() {
  if (gFontCache != nullptr) gFontCache->Clear();
}

}  // namespace zeq
