// The game's one text face in every pixel height it is drawn at, shared by all text surfaces:
// each height is opened on first use and kept until the surfaces are destroyed.
#pragma once

#include <map>
#include <memory>

#include "platform/glyphs.h"

namespace zeq {

// The face every text of the game asks for, bold, by cell height in pixels.
inline constexpr char kTextFaceName[] = "ＭＳ ゴシック";

class FontCache {
 public:
  // The font of `pixelHeight`, opened on a miss; never null. Without an installed Japanese
  // font it is a blank font of that cell height, so screens keep their layout.
  platform::Font& Ensure(int pixelHeight);
  // Closes every font; they open again on their next use.
  void Clear() { fonts_.clear(); }
  size_t size() const { return fonts_.size(); }

 private:
  std::map<int, std::unique_ptr<platform::Font>> fonts_;
};

FontCache* GetFontCache();
void DeleteFontCache();
// Clear on the cache if there is one: a surface destroyed after DeleteFontCache (the graphics
// device's, at teardown) must not bring the cache back.
void CloseFonts();

}  // namespace zeq
