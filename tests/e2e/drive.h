// The whole program driven in-process as a person plays it: the demo data set in a game folder
// of its own, the real start-up and main loop on SDL's offscreen window, the manual clock moved
// only by the drive, and mouse events pushed into the window's queue. The drive reads the
// program's state only to decide where and when to click.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "platform/events.h"
#include "platform/image.h"
#include "tests/support/temp_folder.h"

namespace zeq {
enum class ScreenId : int;
}

namespace zeq::e2e {

// Where the clock stands once the program has started: every run from here replays exactly.
constexpr uint32_t kDriveStartMs = 5'000'000;

// The names the archive and the texture cache found nowhere while it lives.
class LookupMisses {
 public:
  LookupMisses();
  ~LookupMisses();
  LookupMisses(const LookupMisses&) = delete;
  LookupMisses& operator=(const LookupMisses&) = delete;

  std::set<std::string> Names() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> names_;
};

class Drive {
 public:
  // `gameFolder` is the program's folder and the working folder for the whole run.
  explicit Drive(const std::filesystem::path& gameFolder);
  // Closes the window when the program still runs, then puts the clock and folders back.
  ~Drive();
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  // StartProgram, then the manual clock at kDriveStartMs.
  bool Start();
  bool Running() const { return running_; }

  // One logic step of the program: the events that wait are dispatched, then one update, drawn
  // unless `drawn` is false (the clock is set ahead so the step is late and skips its draw).
  void Step(bool drawn = true);
  // Steps until `done` holds (checked before each step); false when `limit` steps did not do.
  bool StepUntil(const std::function<bool()>& done, int limit, bool drawn = false);
  // The step ends the program (exit fade or close); false when it did not end within `limit`.
  bool RunToEnd(int limit);

  // The pointer moved to (x, y), seen by the next step.
  void MoveTo(int x, int y);
  // Move, press and release at (x, y), then one drawn step.
  void Click(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
  void RightClick(int x = 400, int y = 300) { Click(x, y, platform::MouseButton::kRight); }
  // Asks the window to close (Alt+F4) and runs the passes until the teardown is over.
  bool Close(int limit = 100);

  ScreenId Screen() const;
  // The 800x600 picture of the last drawn frame.
  platform::Image Frame() const;
  // With ZEQ_SCREENS set, the last drawn frame saved there as <name>.png.
  void SaveScreen(const std::string& name) const;

  int Steps() const { return steps_; }

 private:
  void Pass();

  testing::ScopedWorkingFolder working_;
  bool running_ = false;
  int steps_ = 0;
};

// The centre of the first client point for which `hit` answers `value`, scanning in 4-pixel
// steps; (-1, -1) when none does. Layout functions of the screens answer "what is under here".
struct Point {
  int x = -1;
  int y = -1;
};
Point FindPoint(const std::function<int(int, int)>& hit, int value);

}  // namespace zeq::e2e
