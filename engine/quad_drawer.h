// The 2D side of the graphics device: every picture on screen is a quad of pre-transformed
// vertices in 800x600 pixels (y down), with an alpha, a scale about the rectangle's centre and a
// rotation by whole degrees. The drawing members themselves belong to GraphicsDevice; this
// header holds their argument records and the helpers that stand beside them.
#pragma once

#include <cstdint>

#include "platform/draw_types.h"

namespace zeq {

struct RectF {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// GraphicsDevice::DrawQuad's arguments. A negative alpha turns and scales the quad about the
// fixed point (511.5, 383.5); its low 16 bits are the percent.
struct QuadParams {
  platform::RectI source;
  platform::RectI destination;
  int32_t alphaPercent = 100;
  int32_t angle = 0;
  int32_t scaleXPercent = 100;
  int32_t scaleYPercent = 100;
};

// GraphicsDevice::DrawAnimationCel's arguments: a .pa8 cel.
struct CelQuadParams {
  platform::RectI source;
  platform::RectI destination;
  uint8_t alphaPercent = 100;
  uint16_t angle = 0;
  float scale = 1.0f;  // both axes; 1.0 is the natural size
};

// The shared scroll position of the tiled menu backgrounds; the screens step it by (-5, +5)
// per update and DrawTiledBackground folds it back into one picture's size.
struct ScrollOffset {
  int x = 0;
  int y = 0;
};
ScrollOffset* GetScrollOffset();
void DeleteScrollOffset();

// 1 when the point lies inside the triangle (x0, y0, x1, y1, x2, y2) or on an edge or corner.
int PointInTriangle2D(const float triangle[6], const float point[2]);

// An alpha of 0..1 as a colour's alpha byte: 1 or more gives 255, 0 or less (or NaN) 0,
// otherwise rounded to the nearest step.
uint32_t AlphaByte(float alpha);

// Passes each (x, y) through the centre-relative round trip (x + 400) - 400, (y + 300) - 300
// in single precision, as the screens do before drawing.
void AdjustScreenPoints(float* pairs, int count);

}  // namespace zeq
