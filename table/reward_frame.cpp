#include "table/reward_frame.h"

#include "engine/graphics_device.h"
#include "platform/draw_device.h"
#include "table/table_services.h"

namespace zeq {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

}  // namespace

void DrawRewardFrame() {
  GraphicsDevice* graphics = GetGraphicsDevice();
  if (!graphics->CheckDevice()) return;
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  device->BeginScene();
  device->Clear(platform::kClearTarget | platform::kClearDepth, kOpaqueBlack, 1.0f);
  GetTableServices().DrawRewardScreen(1.0f);
  device->EndScene();
  graphics->PresentFrame();
}

}  // namespace zeq
