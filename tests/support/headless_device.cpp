/*
 * Gives test programs a software-rendered device on one shared window, and saves frames as PNG.
 * StartTestGraphics configures the game's own graphics device, while MakeTestDevice makes a
 * separate one that the caller owns. StopTestGraphics undoes the former, so the next test starts
 * afresh.
 */
#include "tests/support/headless_device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/texture_cache.h"

namespace zeq::testing {

platform::Window* TestWindow() {
  // Created once and kept until the program ends; a failed creation is kept too, so later calls
  // return null without trying again.
  static std::unique_ptr<platform::Window> window = platform::Window::Create("zeq tests");
  return window.get();
}

std::unique_ptr<platform::DrawDevice> MakeTestDevice() {
  platform::Window* window = TestWindow();
  if (window == nullptr) return nullptr;
  return platform::DrawDevice::Create(*window, platform::DrawDevice::Kind::kSoftware);
}

GraphicsDevice* StartTestGraphics(int maxTextureSize) {
  platform::Window* window = TestWindow();
  if (window == nullptr) return nullptr;
  GraphicsDevice* graphics = GetGraphicsDevice();
  // The kind the game asks for is ignored, so the software renderer is used whatever it prefers.
  graphics->SetDeviceFactory([maxTextureSize](platform::Window& w, platform::DrawDevice::Kind) {
    auto device = platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
    if (device && maxTextureSize > 0) device->OverrideCaps({maxTextureSize, maxTextureSize});
    return device;
  });
  graphics->SetDesktopBytesPerPixel([] { return 4; });
  if (graphics->CreateDevice(window, 1) != 0) return nullptr;
  return graphics;
}

void StopTestGraphics() {
  // Cached textures belong to the device, so the cache goes first.
  DeleteTextureCache();
  DeleteGraphicsDevice();
  GetDeviceResourceHooks() = DeviceResourceHooks{};
}

bool DrawingTestsMaySkip() {
  const char* ci = std::getenv("CI");
  // CI set to an empty string counts as not being under CI.
  return ci == nullptr || *ci == '\0';
}

void SaveFrame(const platform::Image& image, const std::string& name) {
  const char* folder = std::getenv("ZEQ_TEST_FRAMES");
  const std::filesystem::path dir = folder != nullptr ? folder : "frames";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const std::vector<uint8_t> png = platform::EncodePng(image);
  std::ofstream out(dir / (name + ".png"), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace zeq::testing
