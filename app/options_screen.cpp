/*
 * Runs and draws the title's and the match's options screens from one state machine: fade in,
 * active, fade out. UpdateScreen holds the shared steps and takes the variant's click handling as
 * a callable, run in the active state alone, whose buttons set screenState to 3 to close. The draw
 * functions read GetGameOptions, so the updates must be given that same object for their changes
 * to show.
 */
#include "app/options_screen.h"

#include <algorithm>

#include "app/options_pages.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/option_pages.h"

namespace zeq {
namespace {

constexpr int kFadeStep = 4;

enum ScreenState { kFadingIn = 1, kActive = 2, kFadingOut = 3 };

// The shared frame of both variants: the fades and the mouse copy; `handleActive` runs the
// clicks of the active state.
template <class HandleActive>
int UpdateScreen(GameOptions& options, HandleActive handleActive) {
  const InputState& input = *GetInputState();
  options.lastMouseX = input.x;
  options.lastMouseY = input.y;
  switch (options.screenState) {
    case kFadingIn:
      options.fadePercent += kFadeStep;
      // The test is > 100, so from 0 the 25th update reaches 100 and the 26th makes the screen
      // active.
      if (options.fadePercent > 100) {
        options.fadePercent = 100;
        options.screenState = kActive;
      }
      break;
    case kActive: handleActive(); break;
    case kFadingOut:
      options.fadePercent -= kFadeStep;
      if (options.fadePercent < 0) {
        options.fadePercent = 0;
        // screenState stays at kFadingOut, so opening the screen again needs it set back to
        // kFadingIn first.
        return 1;
      }
      return 0;
    default: return 0;
  }
  // The pages cross-fade toward the current tab, from wherever the last visit left them.
  for (int tab = 1; tab <= kOptionTabCount; ++tab) {
    int& fade = options.panelValues[tab - 1];
    fade = tab == options.currentTab ? std::min(100, fade + kFadeStep) : std::max(0, fade - kFadeStep);
  }
  return 0;
}

}  // namespace

int UpdateOptionsScreen(GameOptions& options) {
  return UpdateScreen(options, [&] {
    HandleOptionButtons(options);
    HandleOptionTabs(options);
    // currentTab is read after the tab strip ran, so a page just opened gets the same click.
    HandleOptionPage(options, options.currentTab);
  });
}

int UpdateInGameOptionsScreen(GameOptions& options) {
  return UpdateScreen(options, [&] {
    HandleInGameOptionButtons(options);
    HandleInGameTableTab(options);
  });
}

void DrawOptionsScreen(int alpha) {
  GameOptions& options = *GetGameOptions();
  // The fades multiply: alpha 50 at fadePercent 40 gives 20, and a page at fade 50 then gets 10.
  const int screenAlpha = alpha * options.fadePercent / 100;
  DrawOptionsBackground(screenAlpha);
  DrawOptionButtons(options, screenAlpha);
  using DrawPage = void (*)(GameOptions&, int);
  constexpr DrawPage kPages[kOptionTabCount] = {DrawTablePage, DrawRulePageA, DrawRulePageB, DrawRulePageC,
                                                DrawRulePageD};
  for (int tab = 1; tab <= kOptionTabCount; ++tab) {
    const int pageFade = options.panelValues[tab - 1];
    if (pageFade >= 1) kPages[tab - 1](options, screenAlpha * pageFade / 100);
  }
}

void DrawInGameOptionsScreen(int alpha) {
  GameOptions& options = *GetGameOptions();
  GetGraphicsDevice()->FillRect({0, 0, 800, 600}, options.fadePercent / 2, 0x000000);
  const int screenAlpha = alpha * options.fadePercent / 100;
  DrawOptionButtons(options, screenAlpha);
  DrawInGameTablePage(options, screenAlpha);
}

}  // namespace zeq
