/*
 * Runs one screen at a time. Tick passes Update and Draw to RunFrameTick; Update polls the current
 * screen's object for a result code and changes `screen` on it, and Draw then shows whatever
 * `screen` has become. The title menu is shared state: the select, the gallery, the options and
 * the exit fade all draw over it or with it, so leaving them has to put it back into a known
 * state. Init has to come before the first Tick, because it starts the credit scene whose end
 * Update waits for.
 */
#include "app/app_state.h"

#include <memory>

#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/options_screen.h"
#include "app/title_menu.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/music_manager.h"
#include "engine/scene_manager.h"
#include "table/table.h"
#include "table/table_frames.h"

namespace zeq {
namespace {

std::unique_ptr<AppState> gAppState;

// The title from its first state: fade-in, then press to start.
void StartTitleOver(TitleMenu& title) {
  title.state = kTitlePressToStart;
  title.fade = 0;
  title.menuProgress = 0;
  title.backgroundScroll = 0;
  title.pulseAngle = 0;
  title.hoveredChoice = kTitleNone;
}

// Back from a screen drawn over the title: its buttons at once.
void ReturnTitleToInput(TitleMenu& title) {
  title.state = kTitleInput;
  title.fade = 1.0f;
  title.menuProgress = 100;
}

// The way back for screens that fade the title in again while they leave, so the title resumes at
// full strength. A finished match goes through StartTitleOver instead, since the title was not
// drawn during it.
void BackToTitleInput(AppState& app) {
  app.screen = ScreenId::Title;
  GetMusicManager()->Play(kTitleMusic);
  ReturnTitleToInput(*GetTitleMenu());
}

void SetAmbient(uint32_t colour) {
  if (platform::DrawDevice* device = GetDrawDevice())
    device->SetRenderState(platform::RenderState::kAmbient, colour);
}

void ClearToBlack(platform::DrawDevice& device) {
  device.Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
}

}  // namespace

void AppState::Init() {
  screen = ScreenId::Credit;
  GetSceneManager()->Start(kCreditScene);
  StartTitleOver(*GetTitleMenu());
}

int AppState::Tick() {
  return RunFrameTick(
      tick, [this] { return Update(); }, [this] { Draw(); }, *GetInputState());
}

int AppState::Update() {
  TitleMenu& title = *GetTitleMenu();
  switch (screen) {
    case ScreenId::Credit:
      if (GetSceneManager()->IsAtEnd(kCreditScene) != 0) {
        screen = ScreenId::Title;
        GetMusicManager()->Play(kTitleMusic);
      }
      break;
    case ScreenId::Title:
      switch (title.Update()) {
        case kTitlePlay:
          GetMusicManager()->Play(kSelectMusic);
          screen = ScreenId::CharacterSelect;
          SetAmbient(kSelectAmbient);
          GetCharacterSelect()->Start();
          break;
        case kTitleGallery:
          GetMusicManager()->Play(kSelectMusic);
          GetGalleryScreen()->Enter();
          screen = ScreenId::Gallery;
          break;
        case kTitleOptions:
          GetMusicManager()->Play(kOptionsMusic);
          GetGameOptions()->BeginEdit();
          screen = ScreenId::Options;
          break;
        case kTitleExit:
          exitFade = 1.0f;
          screen = ScreenId::ExitFade;
          break;
        default: break;
      }
      break;
    case ScreenId::CharacterSelect:
      title.AdvanceScroll();
      switch (GetCharacterSelect()->Update()) {
        case kSelectStartMatch:
          screen = ScreenId::Match;
          // The lighting option is read as the match begins, so a choice made earlier on the
          // options screen counts.
          GetGraphicsDevice()->EnableLightsForMode(GetGameOptions()->IsSet(kOptionLightingMask));
          GetMusicManager()->Play(kMatchMusic);
          break;
        case kSelectBackToTitle: BackToTitleInput(*this); break;
        default: break;
      }
      break;
    case ScreenId::Match:
      if (GetTable()->Update() != 0) {
        screen = ScreenId::Title;
        StartTitleOver(title);
        GetMusicManager()->Play(kTitleMusic);
      }
      break;
    case ScreenId::Gallery:
      title.AdvanceScroll();
      if (GetGalleryScreen()->Update() == kGalleryLeft) BackToTitleInput(*this);
      break;
    case ScreenId::Options:
      // The menu sits in its chosen state under the options screen; only its background moves.
      title.Update();
      if (UpdateOptionsScreen(*GetGameOptions()) != 0) BackToTitleInput(*this);
      break;
    case ScreenId::ExitFade:
      exitFade -= 0.05f;
      if (exitFade < 0) {
        // RunFrameTick may still draw after the update that returns 0, so the value is held at 0
        // to keep a negative alpha out of title.Draw. From 1.0 in steps of 0.05 the fade lasts
        // about 20 steps, some 0.6 s.
        exitFade = 0;
        return 0;
      }
      break;
  }
  return 1;
}

void AppState::Draw() {
  GraphicsDevice* graphics = GetGraphicsDevice();
  // A frame that cannot be drawn is simply dropped; the logic step before it has already run.
  if (graphics->CheckDevice() == 0) return;
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  TitleMenu& title = *GetTitleMenu();
  switch (screen) {
    // The credit and the match return before the BeginScene, EndScene and PresentFrame below,
    // which serve only the remaining screens.
    case ScreenId::Credit: DrawPg8Frame(kCreditScene); return;
    case ScreenId::Match: GetTable()->Draw(); return;
    case ScreenId::Title:
    case ScreenId::CharacterSelect:
    case ScreenId::Gallery:
    case ScreenId::Options:
    case ScreenId::ExitFade: break;
    default: return;
  }
  device->BeginScene();
  switch (screen) {
    case ScreenId::Title:
      ClearToBlack(*device);
      title.Draw(1.0f);
      break;
    case ScreenId::CharacterSelect: {
      CharacterSelect& select = *GetCharacterSelect();
      const float a = select.GetFade();
      if (a <= 0.75f) ClearToBlack(*device);
      // The two screens cross-fade: a = 0.25 during the intro draws the title at 0.75 and the
      // select over it at 0.25. On the way into the match the title is left out, so the select
      // fades to black.
      if (select.state != kSelectOutro && select.state != kSelectDone) title.Draw(1.0f - a);
      select.Draw(a);
      break;
    }
    case ScreenId::Gallery: {
      GalleryScreen& gallery = *GetGalleryScreen();
      // Read once per frame and reused, because GetFade also advances the gallery's transition.
      const float f = gallery.GetFade();
      ClearToBlack(*device);
      if (f < 0.75f) title.Draw(1.0f - f);
      gallery.Draw(f);
      break;
    }
    case ScreenId::Options:
      ClearToBlack(*device);
      // fadePercent counts in hundredths: 30 leaves the title at 0.7.
      title.Draw(1.0f - static_cast<float>(GetGameOptions()->fadePercent) * 0.01f);
      DrawOptionsScreen(100);
      break;
    case ScreenId::ExitFade:
      ClearToBlack(*device);
      title.Draw(exitFade);
      break;
    default: break;
  }
  device->EndScene();
  graphics->PresentFrame();
}

AppState* GetAppState() {
  if (gAppState == nullptr) gAppState = std::make_unique<AppState>();
  return gAppState.get();
}

// Pointers handed out earlier are dead after this; a later GetAppState makes a new object with
// default fields, which needs Init again.
void DeleteAppState() { gAppState.reset(); }

}  // namespace zeq
