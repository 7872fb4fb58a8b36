// One whole frame of the match on the graphics device: checked (a lost device draws nothing,
// not even the clear), begun, cleared to opaque black and depth 1, drawn, ended and presented.
#pragma once

#include "engine/graphics_device.h"
#include "platform/draw_device.h"

namespace zeq {

template <typename Content>
void DrawWholeFrame(Content&& content) {
  GraphicsDevice* graphics = GetGraphicsDevice();
  if (!graphics->CheckDevice()) return;
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  device->BeginScene();
  device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  content();
  device->EndScene();
  graphics->PresentFrame();
}

}  // namespace zeq
