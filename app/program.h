// The program's run: start-up in a fixed order, one pass of the main loop at a time, and the
// one teardown. main() is RunProgram; tests drive StartProgram and RunLoopPass themselves.
//
// Start-up: seed the generator; the hidden window; the cursor animations; the input; the
// graphics device in full screen; the sound player; the window shown (the application is
// active from here on); the looping loading scene on a second thread while the character
// folders are scanned; the screen machine; the save file; the special hands' texts.
//
// The run ends through the teardown, once: the exit fade's end, closing the window (SIGINT and
// SIGTERM arrive as a close), or a device that could not be brought back. The teardown writes
// the save file first, then deletes every singleton.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/window.h"

namespace zeq {

struct ProgramState {
  std::unique_ptr<platform::Window> window;
  // The loop ticks only while this is set: from the window's showing until the focus is lost.
  int active = 0;
  // The system cursor's display count: -1 hidden over the client area, 0 shown outside it.
  int cursorDisplayCount = 0;
  // Set at start-up when the software cursors can be drawn; without them (a damaged data set)
  // the system cursor stays over the client area too, so the player always sees a pointer.
  bool softwareCursor = false;
  bool started = false;
  bool tornDown = false;
  // 0, or 1 when the start failed or the save file could not be written.
  int exitCode = 0;
  // Events the loop has handed to the window's dispatch.
  int eventsDispatched = 0;
  // NowMs when the first loading frame was drawn, and when start-up handed over to the loop.
  std::atomic<uint32_t> firstFrameMs{0};
  uint32_t startedMs = 0;
};

ProgramState* GetProgramState();
void DeleteProgramState();

// Set from any thread (the device's requestQuit hook): the next loop pass takes the close path.
std::atomic<bool>& QuitRequested();

// False (the cause on stderr, exit code 1) when the window or the device cannot be made.
bool StartProgram();
// One pass of the main loop; false once the program has ended.
bool RunLoopPass();
// The teardown; a second call does nothing.
void TearDownProgram();
// StartProgram, then loop passes until the end; the exit code.
int RunProgram();

}  // namespace zeq
