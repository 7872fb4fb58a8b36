// The command script of the characters' picture scenes: after a caption card with its opening
// text, picture steps play one per fixed step and command steps open a message window that
// types and waits for a click, show timed messages, pause, run a countdown that limits the
// steps that follow, run a gauge to fill and one whose mashing drives the pictures forward,
// and loop earlier pictures while a message, gauge or pause waits.
//
// Every update does a bounded amount of work and never reads a step at or beyond the step
// count: the index is held at the count, a loop replays at most one pass per update, and a
// duration of 0 or less ends at the next update.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/message_band.h"
#include "engine/pg8_scene.h"
#include "engine/sprite_animation.h"
#include "platform/clock.h"

namespace zeq {
namespace {

constexpr uint32_t kTypeTickMs = 50;
constexpr int kGaugeClick = 7;
constexpr char kPromptBottom[] = "zeq_hitanykey_d.pa8";
constexpr char kPromptTop[] = "zeq_hitanykey_u.pa8";
constexpr int kPromptTopLift = -470;
constexpr char kChargeAnimation[] = "zeq_charge.pa8";
constexpr char kCountdownAnimation[] = "zeq_countdown.pa8";

TextSurface& Composer() { return GetGraphicsDevice()->textSurfaces[0]; }

// Whether text surface 0 has laid out the whole of `text`.
bool WhollyDrawn(const std::string& text) {
  return text.size() <= static_cast<size_t>(Composer().progress());
}

// One update off a duration; true once it has run out. A duration of 0 or less (which counting
// down would never bring to 0) runs out at once, and no count wraps.
bool RunsOut(int32_t& updates) {
  if (updates <= 1) {
    updates = 0;
    return true;
  }
  --updates;
  return false;
}

// A command's slot filled the way the commands start one: the other fields as they were.
void Occupy(Pg8MessageSlot& slot, int32_t kind, uint32_t startTime, int32_t parameter, int32_t last,
            const std::string& text) {
  slot.kind = kind;
  slot.startTime = startTime;
  slot.parameter = parameter;
  slot.last = last;
  slot.text = text;
}

}  // namespace

int Pg8Scene::StepIndexAfterNthPicture(int n) const {
  if (n <= 0) return 0;
  int pictures = 0;
  for (int i = 0; i < stepCount(); ++i) {
    if (steps_[static_cast<size_t>(i)].IsPicture() && ++pictures == n) return i + 1;
  }
  return stepCount();
}

void Pg8Scene::StepForward() { currentStep_ = std::min(currentStep_ + 1, stepCount()); }

void Pg8Scene::EndCommand(int code) {
  Slot(code).Clear();
  StepForward();
}

void Pg8Scene::Update() {
  const int count = stepCount();
  if (currentStep_ < count && steps_[static_cast<size_t>(currentStep_)].IsPicture())
    lastPicture_ = currentStep_;
  countdownActive_ = 0;
  const uint32_t now = platform::NowMs();
  if (now - lastTickTime_ > kTypeTickMs) {
    lastTickTime_ = now;
    typeTick_ = 1;
  }
  InputState* input = GetInputState();
  const int clicked = input->leftClicked;
  input->cursorKind = kCursorPointer;

  if (openingRunning_ != 0) {
    if (!WhollyDrawn(openingText_)) {
      // One more character per tick; the frame's own drawing covers what this draws.
      platform::DrawDevice* device = GetDrawDevice();
      if (device != nullptr) device->BeginScene();
      if (typeTick_ != 0) {
        DrawMessageBand(kMessageWindowBand, openingText_, false, clicked != 0, 1.0f);
      } else {
        RedrawMessageBand(kMessageWindowBand, false, 1.0f);
      }
      if (device != nullptr) device->EndScene();
      typeTick_ = 0;
    } else if (clicked != 0) {
      openingRunning_ = 0;
    }
    return;
  }
  if (currentStep_ >= count) return;

  int busy = 0;
  bool indexMoved = false;
  ServeSlots(clicked, busy, indexMoved);
  if (currentStep_ >= count) return;
  const Pg8Step& step = steps_[static_cast<size_t>(currentStep_)];
  if (busy == 0) {
    if (step.IsPicture()) {
      StepForward();
    } else {
      commandStep_ = currentStep_;
      RunCommand(step);
    }
    return;
  }
  // A waiting message window, pause or fill gauge alone leaves the step after it for the
  // normal run once the wait is over; only a loop's end, a countdown's end or an advance gauge,
  // which moved the index in this update, has the step it reached looked at now.
  if (Slot(kPg8Loop).GetKind() != 0 || !indexMoved || step.IsPicture()) return;
  RunCommandWhileBusy(step);
}

void Pg8Scene::ServeSlots(int clicked, int& busy, bool& indexMoved) {
  if (Slot(kPg8MessageWindow).GetKind() != 0) {
    busy = 1;
    if (WhollyDrawn(Slot(kPg8MessageWindow).text) && clicked != 0) {
      Slot(kPg8MessageWindow).Clear();
      busy = 0;
      Slot(kPg8Loop).finished = 1;
      StepForward();
      ResetMessageComposers();
    }
  }
  if (Pg8MessageSlot& timed = Slot(kPg8TimedMessage); timed.GetKind() != 0) {
    if (RunsOut(timed.parameter)) timed.Clear();
  }
  if (Pg8MessageSlot& pause = Slot(kPg8Pause); pause.GetKind() != 0) {
    ++busy;
    if (RunsOut(pause.parameter)) {
      pause.Clear();
      Slot(kPg8Loop).finished = 1;
      StepForward();
    }
  }
  if (Slot(kPg8Loop).GetKind() != 0) {
    ++busy;
    indexMoved = true;
    ServeLoop();
  }
  ServeCountdown(busy, indexMoved);
  if (Pg8MessageSlot& fill = Slot(kPg8FillGauge); fill.GetKind() != 0) {
    ++busy;
    if (clicked != 0) fillGauge_ += kGaugeClick;
    if (fillGauge_ >= fill.last) {
      fill.Clear();
      Slot(kPg8Loop).finished = 1;
    }
  }
  if (Slot(kPg8AdvanceGauge).GetKind() != 0) {
    ++busy;
    indexMoved = true;
    ServeAdvanceGauge(clicked);
  }
}

// One picture of the loop per update: the steps between are passed over in the same update,
// but never more than one pass of the whole scene; a loop that finds no picture in that pass
// (or steps outside the scene) stops replaying and leaves the index on the waiting command.
void Pg8Scene::ServeLoop() {
  Pg8MessageSlot& loop = Slot(kPg8Loop);
  const int count = stepCount();
  for (int passed = 0;; ++passed) {
    const int next = loop.StepLoop();
    if (Pg8WaitFlag != 1) {
      currentStep_ = std::clamp(next, 0, count);
      return;
    }
    if (next < 0 || next >= count || passed > count) {
      loop.Clear();
      currentStep_ = std::clamp(Pg8WaitingStep, 0, count);
      return;
    }
    currentStep_ = next;
    if (steps_[static_cast<size_t>(next)].IsPicture()) return;
  }
}

void Pg8Scene::ServeCountdown(int& busy, bool& indexMoved) {
  Pg8MessageSlot& countdown = Slot(kPg8Countdown);
  if (countdown.GetKind() == 0 || !RunsOut(countdown.parameter)) return;
  ++busy;
  indexMoved = true;
  countdown.Clear();
  const int count = stepCount();
  while (currentStep_ < count) {
    const Pg8Step& step = steps_[static_cast<size_t>(currentStep_)];
    if (!step.IsPicture() && step.command == kPg8EndCountdown) break;
    ++currentStep_;
  }
  Slot(kPg8AdvanceGauge).Clear();
  countdown.Clear();
}

void Pg8Scene::ServeAdvanceGauge(int clicked) {
  const Pg8MessageSlot& gauge = Slot(kPg8AdvanceGauge);
  if (clicked != 0) advanceGauge_ += kGaugeClick;
  if (advanceGauge_ > 0) --advanceGauge_;
  if (advanceGauge_ != 0) {
    StepForward();
  } else if (gauge.parameter != 0) {
    --currentStep_;
    if (currentStep_ <= gauge.last) currentStep_ = std::clamp(gauge.last + 1, 0, stepCount());
  }
}

void Pg8Scene::StartTimedMessage(const Pg8Step& step) {
  Occupy(Slot(kPg8TimedMessage), kPg8TimedMessage, platform::NowMs(), step.b, step.a, step.text);
  Pg8WaitingStep = 0;
  Slot(kPg8MessageWindow).Clear();
  Composer().Clear();
  StepForward();
}

void Pg8Scene::RunCommand(const Pg8Step& step) {
  const uint32_t now = platform::NowMs();
  switch (step.command) {
    case kPg8MessageWindow:
      Occupy(Slot(kPg8MessageWindow), kPg8MessageWindow, now, step.b, step.a, step.text);
      Pg8WaitingStep = currentStep_;
      Pg8WaitFlag = 1;
      Slot(kPg8TimedMessage).Clear();
      Composer().Clear();
      break;  // dismissing the window moves the index on
    case kPg8TimedMessage: StartTimedMessage(step); break;
    case kPg8EndTimedMessage: EndCommand(kPg8TimedMessage); break;
    case kPg8Countdown:
      countdownActive_ = 1;
      if (countdownDone_ == 0) break;  // the countdown animation plays first
      StepForward();
      countdownActive_ = 0;
      fillGauge_ = 0;
      Occupy(Slot(kPg8Countdown), kPg8Countdown, now, steps_[static_cast<size_t>(commandStep_)].b, 0, {});
      Pg8WaitingStep = 0;
      GetSpriteAnimationManager()->Rewind(kCountdownAnimation);
      countdownDone_ = 0;
      break;
    case kPg8EndCountdown:
      Slot(kPg8Countdown).Clear();
      StepForward();
      countdownDone_ = 0;
      break;
    case kPg8FillGauge: {
      fillGauge_ = 0;
      Pg8MessageSlot& fill = Slot(kPg8FillGauge);
      fill.origin = currentStep_;
      fill.position = static_cast<int32_t>(std::max<int64_t>(int64_t{step.b} - 1, INT32_MIN));
      fill.finished = 0;
      fill.kind = kPg8FillGauge;
      fill.startTime = 0;
      fill.parameter = 0;
      fill.last = step.b;
      Pg8WaitingStep = currentStep_;
      Pg8WaitFlag = 1;
      countdownDone_ = 0;
      StepForward();
      break;
    }
    case kPg8AdvanceGauge:
      advanceGauge_ = 0;
      fillGauge_ = 0;
      Occupy(Slot(kPg8AdvanceGauge), kPg8AdvanceGauge, now, step.a, currentStep_, {});
      Pg8WaitingStep = 0;
      StepForward();
      break;
    case kPg8EndAdvanceGauge: EndCommand(kPg8AdvanceGauge); break;
    case kPg8Loop: {
      // The loop replays from its first picture up to the step before itself; one whose first
      // picture is not before it would never wrap, so it is passed over.
      const int after = StepIndexAfterNthPicture(step.b);
      if (step.b > 0 && after - 1 < currentStep_) {
        Pg8MessageSlot& loop = Slot(kPg8Loop);
        loop.origin = currentStep_;
        loop.position = after - 1;
        loop.finished = 0;
        loop.kind = kPg8Loop;
        loop.startTime = static_cast<uint32_t>(step.a);
        loop.parameter = 0;
        loop.last = after;
        Pg8WaitingStep = currentStep_;
        Pg8WaitFlag = 0;
      }
      StepForward();
      break;
    }
    case kPg8Pause:
      Occupy(Slot(kPg8Pause), kPg8Pause, now, step.b, 0, {});
      Pg8WaitingStep = currentStep_;
      Pg8WaitFlag = 1;
      break;  // the pause's end moves the index on
    default:
      // An unknown command would hold the scene for ever, and with it the screen showing it.
      StepForward();
      break;
  }
}

void Pg8Scene::RunCommandWhileBusy(const Pg8Step& step) {
  switch (step.command) {
    case kPg8MessageWindow:
      if (Slot(kPg8MessageWindow).GetKind() == 0) StepForward();
      break;
    case kPg8TimedMessage: StartTimedMessage(step); break;
    case kPg8EndTimedMessage: EndCommand(kPg8TimedMessage); break;
    case kPg8Countdown:
    case kPg8AdvanceGauge:
    case kPg8Loop: StepForward(); break;
    case kPg8EndCountdown: EndCommand(kPg8Countdown); break;
    case kPg8EndAdvanceGauge:
      // The index stays: the next normal run ends the gauge as well.
      Slot(kPg8AdvanceGauge).Clear();
      Slot(kPg8Countdown).Clear();
      break;
    default: break;
  }
}

void Pg8Scene::DrawMessageWindow(float alpha) {
  InputState* input = GetInputState();
  const bool clicked = input->leftClicked != 0;
  input->cursorKind = kCursorPointer;
  SpriteAnimationManager* animations = GetSpriteAnimationManager();
  DrawPicture(lastPicture_, alpha, nullptr);

  if (openingRunning_ != 0) {
    DrawCentreBand(caption_, alpha, captionWidth_);
    if (!WhollyDrawn(openingText_)) {
      if (typeTick_ != 0) {
        DrawMessageBand(kMessageWindowBand, openingText_, false, clicked, alpha);
      } else {
        RedrawMessageBand(kMessageWindowBand, false, alpha);
      }
    } else {
      RedrawMessageBand(kMessageWindowBand, false, 1.0f);
      animations->DrawStep(kPromptBottom, 0);
    }
    return;
  }

  if (const Pg8MessageSlot& window = Slot(kPg8MessageWindow); window.GetKind() != 0) {
    const bool top = window.last != 0;
    if (typeTick_ != 0) {
      DrawMessageBand(kMessageWindowBand, window.text, top, clicked, 1.0f);
    } else {
      RedrawMessageBand(kMessageWindowBand, top, 1.0f);
    }
    if (WhollyDrawn(window.text)) {
      if (top) {
        animations->DrawStepAt(kPromptTop, 0, kPromptTopLift, 0);
      } else {
        animations->DrawStep(kPromptBottom, 0);
      }
    }
  }
  if (const Pg8MessageSlot& timed = Slot(kPg8TimedMessage); timed.GetKind() != 0)
    DrawMessageBand(kTimedMessageBand, timed.text, timed.last != 0, true, 1.0f);
  if (Slot(kPg8FillGauge).GetKind() != 0) animations->DrawStep(kChargeAnimation, 0);
  if (Slot(kPg8AdvanceGauge).GetKind() != 0) animations->DrawStep(kChargeAnimation, 0);
  if (countdownActive_ != 0) countdownDone_ = animations->DrawStep(kCountdownAnimation, 0);
}

}  // namespace zeq
