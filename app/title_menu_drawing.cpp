// The title menu's picture: two tiled layers sliding apart, the title art lifted by the menu's
// progress with its glow pulsing over it, and the four buttons once the menu is up.
#include <cmath>
#include <cstdint>
#include <numeric>

#include "app/title_menu.h"
#include "engine/graphics_device.h"
#include "engine/quad_drawer.h"
#include "engine/texture_cache.h"
#include "platform/draw_types.h"

namespace zeq {
namespace {

constexpr char kBackLayerPicture[] = "zeqres11.png";
constexpr char kFrontLayerPicture[] = "zeqres12.png";
constexpr char kTitlePicture[] = "zeqres13.png";
constexpr char kTitleGlowPicture[] = "zeqres14.png";
constexpr char kTitleButtonsPicture[] = "zeqres45.png";
constexpr int kButtonLeft = 352;
constexpr int kButtonTop = 400;
constexpr int64_t kScrollPeriodAtLeast = 1 << 20;
constexpr int64_t kScrollPeriodAtMost = 1 << 30;

// Every copy of a w x h tile that covers the screen when shifted down by `shift` (in -h..h).
template <class DrawAt>
void ForEachTile(int w, int h, DrawAt drawAt) {
  for (int x = -w; x <= (800 / w + 1) * w; x += w) {
    for (int y = -h; y <= (600 / h + 1) * h; y += h) drawAt(x, y);
  }
}

RectF Rect(int left, int top, int right, int bottom) {
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom)};
}

bool HasSize(const TextureEntry* picture) {
  return picture != nullptr && picture->imageWidth > 0 && picture->imageHeight > 0;
}

}  // namespace

void TitleMenu::AdvanceScroll() {
  // A common multiple of the layers' heights, made large so that the count mostly just grows.
  int64_t period = 1;
  TextureCache* cache = GetTextureCache();
  for (const char* name : {kBackLayerPicture, kFrontLayerPicture}) {
    const TextureEntry* layer = cache->Find(name);
    if (HasSize(layer)) period = std::lcm(period, static_cast<int64_t>(layer->imageHeight));
  }
  if (period < kScrollPeriodAtLeast) period *= (kScrollPeriodAtLeast + period - 1) / period;
  if (period > kScrollPeriodAtMost) period = kScrollPeriodAtLeast;  // heights without a usable multiple
  backgroundScroll = static_cast<int>((backgroundScroll % period + 5) % period);
}

void TitleMenu::Draw(float alpha) {
  if (alpha <= 0) return;
  GraphicsDevice& device = *GetGraphicsDevice();
  TextureCache& cache = *GetTextureCache();
  const TextureEntry* back = cache.Use(kBackLayerPicture);
  if (HasSize(back)) {
    const int w = back->imageWidth, h = back->imageHeight;
    const int shift = backgroundScroll % h;
    QuadParams quad;
    quad.source = {0, 0, w, h};
    quad.alphaPercent = static_cast<int32_t>(alpha * fade * 50);
    ForEachTile(w, h, [&](int x, int y) {
      quad.destination = {x, y + shift, x + w, y + shift + h};
      device.DrawQuad(back, quad);
    });
  }
  const TextureEntry* front = cache.Use(kFrontLayerPicture);
  if (HasSize(front)) {
    const int w = front->imageWidth, h = front->imageHeight;
    const int shift = -(backgroundScroll % h);
    ForEachTile(w, h, [&](int x, int y) {
      device.DrawSprite(front, Rect(0, 0, w, h), Rect(x, y + shift, x + w, y + shift + h),
                        alpha * fade * 0.5f, 0, 100, 100);
    });
  }
  // The glow takes the title's rectangles: the two pictures are made the same size.
  RectF titleSource{}, titlePlace{};
  bool haveTitle = false;
  if (const TextureEntry* title = cache.Use(kTitlePicture); HasSize(title)) {
    titleSource = Rect(0, 0, title->imageWidth, title->imageHeight);
    titlePlace = Rect(0, -menuProgress, title->imageWidth, title->imageHeight - menuProgress);
    haveTitle = true;
    device.DrawSprite(title, titleSource, titlePlace, alpha * fade, 0, 100, 100);
  }
  if (const TextureEntry* glow = cache.Use(kTitleGlowPicture); HasSize(glow)) {
    if (!haveTitle) {
      titleSource = Rect(0, 0, glow->imageWidth, glow->imageHeight);
      titlePlace = Rect(0, -menuProgress, glow->imageWidth, glow->imageHeight - menuProgress);
    }
    const float pulse = std::sin(static_cast<float>(pulseAngle) * platform::kDegreesToRadians);
    device.DrawSprite(glow, titleSource, titlePlace, alpha * (0.5f + 0.5f * fade * pulse), 0, 100, 100);
  }
  pulseAngle = (pulseAngle + 3) % 360;
  if (menuProgress != 100) return;
  const TextureEntry* sheet = cache.Use(kTitleButtonsPicture);
  if (!HasSize(sheet)) return;
  const int half = sheet->imageWidth / 2;
  const int row = sheet->imageHeight / 4;
  const float buttonAlpha = static_cast<float>(menuProgress) * fade * alpha * 0.01f;
  for (int i = 0; i < 4; ++i) {
    const int sourceLeft = hoveredChoice == i + 1 ? half : 0;
    device.DrawSprite(sheet, Rect(sourceLeft, row * i, sourceLeft + half, row * (i + 1)),
                      Rect(kButtonLeft, kButtonTop + row * i, kButtonLeft + half, kButtonTop + row * (i + 1)),
                      buttonAlpha, 0, 100, 100);
  }
}

}  // namespace zeq
