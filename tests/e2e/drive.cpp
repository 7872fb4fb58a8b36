#include "tests/e2e/drive.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app_state.h"
#include "app/program.h"
#include "engine/graphics_device.h"
#include "engine/lookup_misses.h"
#include "platform/clock.h"
#include "platform/draw_device.h"
#include "platform/files.h"
#include "tests/support/headless_device.h"

namespace zeq::e2e {

LookupMisses::LookupMisses() {
  SetLookupMissObserver([this](LookupKind kind, std::string_view name) {
    std::lock_guard<std::mutex> hold(mutex_);
    names_.insert((kind == LookupKind::kTexture ? "texture " : "file ") + std::string(name));
  });
}

LookupMisses::~LookupMisses() { SetLookupMissObserver({}); }

std::set<std::string> LookupMisses::Names() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return names_;
}

Drive::Drive(const std::filesystem::path& gameFolder) : working_(gameFolder) {
  platform::OverrideProgramFolder(gameFolder);
}

Drive::~Drive() {
  if (running_) Close();
  if (running_) TearDownProgram();
  DeleteProgramState();
  platform::UseSystemClock();
  platform::OverrideProgramFolder({});
}

bool Drive::Start() {
  running_ = StartProgram();
  platform::UseManualClock(kDriveStartMs);
  return running_;
}

void Drive::Pass() {
  // The drive plays a window that has the focus: should the window system take it away, the
  // loop would wait for an event that never comes.
  if (GetProgramState()->active == 0) platform::PushFocus(true);
  running_ = RunLoopPass();
}

void Drive::Step(bool drawn) {
  if (!running_) return;
  const FrameTick& tick = GetAppState()->tick;
  const bool started = tick.started;
  const uint32_t due = tick.nextStepMs;
  const uint32_t now = platform::NowMs();
  if (started) {
    // Drawn: the clock stands at the step's time, so the update ends early enough to draw.
    // Late: the clock stands a whole step ahead, so the update ends after the next step's time.
    const uint32_t target = drawn ? due : due + 30;
    if (static_cast<int32_t>(target - now) > 0) platform::AdvanceManualClock(target - now);
  }
  // Events are dispatched one per pass before the tick runs; a tick that is early sleeps 1 ms
  // of the manual clock.
  for (int pass = 0; running_ && pass < 100000; ++pass) {
    Pass();
    if (!running_) break;
    const FrameTick& after = GetAppState()->tick;
    if (after.started && (!started || after.nextStepMs != due)) break;
  }
  ++steps_;
}

bool Drive::StepUntil(const std::function<bool()>& done, int limit, bool drawn) {
  for (int i = 0; i < limit; ++i) {
    if (!running_) return false;
    if (done()) return true;
    Step(drawn);
  }
  return running_ && done();
}

bool Drive::RunToEnd(int limit) {
  for (int i = 0; i < limit && running_; ++i) Step();
  return !running_;
}

void Drive::MoveTo(int x, int y) { platform::PushMouseMotion(x, y); }

void Drive::Click(int x, int y, platform::MouseButton button) {
  platform::PushMouseMotion(x, y);
  platform::PushMouseButton(button, true, x, y);
  platform::PushMouseButton(button, false, x, y);
  Step();
}

bool Drive::Close(int limit) {
  platform::PushClose();
  for (int i = 0; i < limit && running_; ++i) Pass();
  return !running_;
}

ScreenId Drive::Screen() const { return running_ ? GetAppState()->screen : ScreenId{0}; }

platform::Image Drive::Frame() const {
  platform::DrawDevice* device = running_ ? GetDrawDevice() : nullptr;
  return device != nullptr ? device->ReadTarget() : platform::Image();
}

void Drive::SaveScreen(const std::string& name) const {
  const char* folder = std::getenv("ZEQ_SCREENS");
  if (folder == nullptr || *folder == 0 || !running_) return;
  std::filesystem::create_directories(folder);
  const platform::Image frame = Frame();
  const std::vector<uint8_t> png = platform::EncodePng(frame);
  platform::ReplaceFile(std::filesystem::path(folder) / (name + ".png"), png);
}

Point FindPoint(const std::function<int(int, int)>& hit, int value) {
  int left = 800, top = 600, right = -1, bottom = -1;
  for (int y = 2; y < 600; y += 4) {
    for (int x = 2; x < 800; x += 4) {
      if (hit(x, y) != value) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {(left + right) / 2, (top + bottom) / 2};
}

}  // namespace zeq::e2e
