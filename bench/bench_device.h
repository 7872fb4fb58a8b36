// The graphics device for drawing benchmarks: the game's device on a hidden window with the
// software renderer. Null (and the benchmark marked skipped) when no window or device can be had.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/graphics_device.h"
#include "platform/window.h"

namespace zeq::bench {

inline std::unique_ptr<platform::Window> StartBenchDevice(benchmark::State& state) {
  std::unique_ptr<platform::Window> window = platform::Window::Create("zeq bench");
  if (!window) {
    state.SkipWithError("no video driver");
    return nullptr;
  }
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->SetDeviceFactory([](platform::Window& w, platform::DrawDevice::Kind) {
    return platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
  });
  graphics->SetDesktopBytesPerPixel([] { return 4; });
  if (graphics->CreateDevice(window.get(), 1) != 0) {
    state.SkipWithError("no drawing device");
    DeleteGraphicsDevice();
    return nullptr;
  }
  return window;
}

}  // namespace zeq::bench
