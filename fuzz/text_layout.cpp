// Texts come from character and scene files: any bytes must lay out, draw and wrap without
// reading or writing outside the text or the surface. The first byte picks the font height,
// the column limit and the surface's starting pen; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text_surface.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static zeq::TextSurface surface = [] {
    zeq::TextSurface s;
    s.Create(256, 128, 32);
    return s;
  }();
  constexpr int kHeights[] = {12, 16, 24, 60};
  const int height = kHeights[data[0] & 3];
  const int limit = (data[0] >> 2) & 15;  // 0 takes the default
  const bool whole = (data[0] & 0x40) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  surface.Reset();
  (void)surface.MeasureTextBlock(text, height, limit);
  (void)surface.DrawTextBlock(text, height, limit);
  surface.Reset();
  for (int step = 0; step < 64 && surface.DrawTextProgressive(text, height, whole, limit) == 0; ++step) {
  }
  surface.DrawTextAt(text, 256, 128, height, (data[0] & 0x80) != 0);
  (void)surface.DrawTextWrapped(text, 200, 100, height);
  (void)zeq::platform::Cp932ToUtf8(text);
  return 0;
}
