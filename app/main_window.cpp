/*
 * Makes the main window with its painted icon and turns window events into changes of the shared
 * program and input state. RunLoopPass calls MainWndProc for one event at a time; pointer and
 * button events go to InputState, and activation sets the flag that lets the loop tick. A pointer
 * move hides the system cursor only if softwareCursor is set, which StartProgram fills from
 * CanDrawSoftwareCursors once the device exists.
 */
#include "app/main_window.h"

#include <string_view>

#include "app/program.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/music_manager.h"
#include "engine/sprite_animation.h"
#include "engine/texture_cache.h"
#include "platform/image.h"

namespace zeq {
namespace {

// The window's icon: a tile face, painted here so the program needs no file for it.
platform::Image PaintIcon() {
  constexpr int kSize = 32;
  platform::Image icon(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The inside test leaves two columns on the left and right fully transparent, so the visible
      // border is columns 2 to 3 and 28 to 29, and rows 0 to 1 and 30 to 31.
      const bool border = x < 4 || y < 2 || x >= kSize - 4 || y >= kSize - 2;
      const bool inside = x >= 2 && y >= 0 && x < kSize - 2;
      const bool mark = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 36;
      uint32_t colour = 0;
      if (inside) colour = border ? 0xFF1E6B3Au : mark ? 0xFFC8202Au : 0xFFF4EEDCu;
      icon.At(x, y) = colour;
    }
  }
  return icon;
}

bool CanDrawAnimation(std::string_view name) {
  const SpriteAnimation* animation = GetSpriteAnimationManager()->Find(name);
  if (animation == nullptr || animation->frames.empty()) return false;
  bool drawn = false;
  for (const Pa8Cel& cel : animation->frames[0].cels) {
    // Cels without a texture name are skipped, but a frame made up of nothing else counts as
    // undrawable, since drawn stays false.
    if (cel.texture.empty()) continue;
    if (GetTextureCache()->Use(cel.texture) == nullptr) return false;
    drawn = true;
  }
  return drawn;
}

void ShowSystemCursor(ProgramState& program, bool show) {
  // A software cursor that draws nothing must not take the player's pointer away.
  if (!show && !program.softwareCursor) return;
  // The count moves between 0 and -1 here, so a run of move events makes one platform call, not
  // one per event.
  if (show && program.cursorDisplayCount < 0) {
    platform::ShowSystemCursor(true);
    program.cursorDisplayCount = 0;
  } else if (!show && program.cursorDisplayCount >= 0) {
    platform::ShowSystemCursor(false);
    program.cursorDisplayCount = -1;
  }
}

}  // namespace

std::unique_ptr<platform::Window> CreateMainWindow() {
  std::unique_ptr<platform::Window> window = platform::Window::Create(kMainWindowTitle);
  if (window) window->SetIcon(PaintIcon());
  return window;
}

bool CanDrawSoftwareCursors() {
  return CanDrawAnimation(kPointerCursorAnimation) && CanDrawAnimation(kClickToContinueCursorAnimation);
}

void SetWheelDirection(int16_t delta, InputState& input) { input.wheel = delta > 0 ? 1 : delta < 0 ? -1 : 0; }

void MainWndProc(const platform::Event& event) {
  using platform::EventType;
  ProgramState& program = *GetProgramState();
  InputState& input = *GetInputState();
  switch (event.type) {
    // This destroys the window during the dispatch; RunLoopPass sees tornDown afterwards and ends
    // the loop.
    case EventType::kClose: TearDownProgram(); break;
    case EventType::kActivate:
      program.active = event.active ? 1 : 0;
      if (event.active) {
        GetMusicManager()->Unmute();
      } else {
        GetMusicManager()->Mute();
      }
      break;
    case EventType::kMouseLeave:
      input.Receive(event);
      ShowSystemCursor(program, true);
      break;
    case EventType::kMouseMove:
      input.Receive(event);
      ShowSystemCursor(program, false);
      break;
    case EventType::kButtonDown:
    case EventType::kButtonUp: input.Receive(event); break;
    case EventType::kWheel: SetWheelDirection(static_cast<int16_t>(event.wheel), input); break;
    case EventType::kToggleWindowMode: GetGraphicsDevice()->ToggleWindowMode(); break;
  }
}

}  // namespace zeq
