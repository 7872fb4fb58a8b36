// The script state of a picture scene's commands: one slot per command code (the message
// window, the timed message, the countdown block, the two gauges, the loop and the pause), and
// the wait state that every scene shares. Only one picture scene runs at a time, so a waiting
// command of the scene that runs and the loop that replays pictures behind it meet there.
#pragma once

#include <cstdint>
#include <string>

namespace zeq {

// Set by the commands that wait (message window, fill gauge, pause); cleared by the loop
// command, when a loop ends and when a scene is built.
extern int Pg8WaitFlag;
// The step of the last message-window, fill-gauge, pause or loop command (0 after the other
// commands that write it); a loop that ends resumes one step after it.
extern int Pg8WaitingStep;

// The command codes of a scene's command steps; slot k belongs to code k.
enum Pg8Command : int32_t {
  kPg8MessageWindow = 1,
  kPg8TimedMessage = 2,
  kPg8EndTimedMessage = 3,
  kPg8Countdown = 4,
  kPg8EndCountdown = 5,
  kPg8FillGauge = 6,
  kPg8AdvanceGauge = 7,
  kPg8EndAdvanceGauge = 8,
  kPg8Loop = 9,
  kPg8Pause = 10,
};
constexpr int kPg8SlotCount = 16;

struct Pg8MessageSlot {
  int32_t origin = 0;
  int32_t position = 0;
  int32_t finished = 0;
  int32_t kind = 0;  // 0 idle, else the code of the command that owns the slot
  uint32_t startTime = 0;
  int32_t parameter = 0;  // a duration in updates, or a flag
  std::string text;
  int32_t last = 0;

  // Kind, start time, parameter and last to 0 and the text emptied; the loop's origin,
  // position and finished flag stay.
  void Clear();
  // Clear, and no command waits any more.
  void Reset();
  // The kind, except that a loop counts as idle while nothing waits.
  int GetKind() const;
  // The loop slot's next step: -1 when idle; the position while nothing waits; once the
  // waiting command has finished, the slot is cleared and the step after that command comes
  // back; else the next step, wrapping from the loop command to its first picture.
  int StepLoop();
};

}  // namespace zeq
