// Clicks on the options screens: tabs, buttons and page rows.
#include "app/options_pages.h"
#include "engine/game_options.h"
#include "engine/input_state.h"
#include "engine/option_pages.h"
#include "engine/sound_player.h"

namespace zeq {
namespace {

bool Inside(const GameOptions& options, int left, int top, int right, int bottom) {
  return StrictlyInside(options.lastMouseX, options.lastMouseY, left, top, right, bottom);
}

void Play(const char* sound) { GetSoundPlayer()->Play(sound); }

// The lights, the music and the sound effects follow word 0 right after their own rows.
void ApplyAfterRow(const OptionRow& row, uint32_t w0) {
  const OptionAppliers& appliers = GetOptionAppliers();
  switch (row.mask) {
    case kOptionLightingMask:
      // The applier pointers may be null, in which case the choice is stored but not applied.
      if (appliers.setLights == nullptr) break;
      switch (w0 & kOptionLightingMask) {
        case kLightingThreeLights: appliers.setLights(true, true, true); break;
        case kLightingTwoLights: appliers.setLights(true, true, false); break;
        case kLightingOneLight: appliers.setLights(true, false, false); break;
        default: break;  // a value no choice names leaves the lights as they are
      }
      break;
    case kOptionMusic:
      if (appliers.setMusicEnabled) appliers.setMusicEnabled((w0 & kOptionMusic) != 0);
      break;
    case kOptionSoundEffects: SetSoundEffectsEnabled((w0 & kOptionSoundEffects) != 0); break;
    default: break;
  }
}

void HandlePage(GameOptions& options, const OptionPage& page, bool inMatch) {
  InputState& input = *GetInputState();
  input.cursorKind = kCursorPointer;
  if (!input.leftClicked) return;
  // A reference into the working words, so a write shows at once, yet the cancelling button can
  // still revert it until Commit.
  uint32_t& word = options.working[page.word];
  for (const OptionRow& row : page.rows) {
    if (!(inMatch && row.fixedInMatch)) {
      const int choice = OptionChoiceAt(row, options.lastMouseX, options.lastMouseY);
      if (choice >= 0) {
        const uint32_t written = WriteOptionChoice(row, choice, word);
        // Clicking the choice already set gives back the same word and so makes no sound.
        if (written != word) {
          word = written;
          Play(kOptionRowSound);
        }
      }
    }
    // Runs even for rows the click missed or may not change. The buttons are handled earlier in
    // the same update, so a word 0 they have just reset is applied here by that same click while
    // its page is open.
    if (page.word == 0) ApplyAfterRow(row, word);
  }
}

void ResetWord(GameOptions& options, int word) { options.working[word] = kDefaultOptionWords[word]; }

// Hover and click of the four buttons; `reset` runs a reset button's action.
template <class Reset>
void HandleButtons(GameOptions& options, Reset reset) {
  // Cleared on each call, so the highlight goes when the pointer leaves; DrawOptionButtons reads
  // it.
  options.hoveredButton = 0;
  const bool clicked = GetInputState()->leftClicked != 0;
  for (int button = 1; button <= kOptionButtonCount; ++button) {
    const OptionButtonCell& cell = kOptionButtonCells[button - 1];
    if (!Inside(options, cell.hitLeft, kOptionButtonTop, cell.hitRight, kOptionButtonBottom)) continue;
    options.hoveredButton = button;
    GetInputState()->cursorKind = kCursorPointer;
    if (!clicked) continue;
    switch (button) {
      case 1:
      case 2: reset(button); break;
      case 3:
        Play(kOptionCloseSound);
        options.Commit();
        // State 3 is the fade-out in options_screen.cpp. From the next update the active handlers
        // no longer run, so a second click cannot commit or revert again.
        options.screenState = 3;
        break;
      default:
        Play(kOptionCloseSound);
        // Changes to the lights and the sound took effect while the page was open, so leaving
        // without them needs more than restoring the words.
        options.RevertAndApply();
        options.screenState = 3;
        break;
    }
  }
}

}  // namespace

void HandleOptionTabs(GameOptions& options) {
  InputState& input = *GetInputState();
  for (int tab = 1; tab <= kOptionTabCount; ++tab) {
    const platform::RectI r = OptionTabRect(tab);
    if (!Inside(options, r.left, r.top, r.right, r.bottom)) continue;
    input.cursorKind = kCursorPointer;
    // Clicking the tab already open is silent and changes nothing.
    if (input.leftClicked && tab != options.currentTab) {
      Play(kOptionTabSound);
      options.currentTab = tab;
    }
  }
}

void HandleOptionButtons(GameOptions& options) {
  HandleButtons(options, [&](int button) {
    if (button == 1) {
      // Tab N resets word N - 1, so tab 3 resets word 2; the range test keeps currentTab from
      // indexing outside the words.
      if (options.currentTab >= 1 && options.currentTab <= kOptionTabCount)
        ResetWord(options, options.currentTab - 1);
    } else {
      options.working = kDefaultOptionWords;
    }
    Play(kOptionResetSound);
  });
}

void HandleInGameOptionButtons(GameOptions& options) {
  HandleButtons(options, [&](int) {
    Play(kOptionResetSound);
    // The match shows no rule pages, so the words behind them are left alone whichever reset was
    // clicked.
    ResetWord(options, 0);
  });
}

void HandleTableTab(GameOptions& options) { HandlePage(options, *FindOptionPage(1), false); }
// Passing true makes rows with fixedInMatch ignore clicks, though their settings are still
// re-applied.
void HandleInGameTableTab(GameOptions& options) { HandlePage(options, *FindOptionPage(1), true); }
void HandleRuleTabA(GameOptions& options) { HandlePage(options, *FindOptionPage(2), false); }
void HandleRuleTabB(GameOptions& options) { HandlePage(options, *FindOptionPage(3), false); }
void HandleRuleTabC(GameOptions& options) { HandlePage(options, *FindOptionPage(4), false); }
void HandleRuleTabD(GameOptions& options) { HandlePage(options, *FindOptionPage(5), false); }

void HandleOptionPage(GameOptions& options, int tab) {
  // A tab with no page is ignored here, while the handlers above count on their fixed tab having
  // one.
  if (const OptionPage* page = FindOptionPage(tab)) HandlePage(options, *page, false);
}

}  // namespace zeq
