#include "app/title_menu.h"

#include <memory>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

std::unique_ptr<TitleMenu> gTitleMenu;

constexpr int kButtonLeft = 352;
constexpr int kButtonRight = 448;
constexpr int kButtonTop = 400;
constexpr int kButtonPitch = 48;

// A left click in this step; polling it also shows the normal pointer.
bool LeftClicked() {
  InputState* input = GetInputState();
  input->cursorKind = kCursorPointer;
  return input->leftClicked != 0;
}

}  // namespace

int TitleButtonAt(int x, int y) {
  for (int choice = kTitlePlay; choice <= kTitleExit; ++choice) {
    const int top = kButtonTop + kButtonPitch * (choice - 1);
    if (x > kButtonLeft && x < kButtonRight && y > top && y < top + kButtonPitch) return choice;
  }
  return kTitleNone;
}

int TitleMenu::Update() {
  backgroundScroll += 5;
  switch (state) {
    case kTitlePressToStart: {
      const bool clicked = LeftClicked();
      if (clicked) {
        fade = 1.0f;
        menuProgress = 0;
      }
      fade += 0.01f;
      if (fade > 1.0f) {
        fade = 1.0f;
        if (clicked) state = kTitleMenuAppearing;
      }
      return kTitleNone;
    }
    case kTitleMenuAppearing:
      if (++menuProgress > 100) {
        menuProgress = 100;
        state = kTitleInput;
      } else if (LeftClicked()) {
        fade = 1.0f;
        menuProgress = 100;
        state = kTitleInput;
      }
      return kTitleNone;
    case kTitleInput:
      if (LeftClicked()) fade = 1.0f;
      fade += 0.01f;
      if (fade > 1.0f) {
        fade = 1.0f;
        return HandleInput();
      }
      return kTitleNone;
    case kTitleChosen: hoveredChoice = kTitleNone; return kTitleNone;
    default: return kTitleNone;
  }
}

int TitleMenu::HandleInput() {
  InputState* input = GetInputState();
  const int previous = hoveredChoice;
  hoveredChoice = TitleButtonAt(input->x, input->y);
  if (hoveredChoice != kTitleNone && hoveredChoice != previous) GetSoundPlayer()->Play("zeq_wav21.wav");
  if (hoveredChoice != kTitleNone && LeftClicked()) {
    GetSoundPlayer()->Play("zeq_wav22.wav");
    state = kTitleChosen;
    return hoveredChoice;
  }
  return kTitleNone;
}

// The least the title shows until its full drawing is built: the background and, once the
// menu is up, the button sheet.
void TitleMenu::Draw(float alpha) {
  if (alpha <= 0) return;
  GraphicsDevice* graphics = GetGraphicsDevice();
  TextureCache* textures = GetTextureCache();
  if (const TextureEntry* background = textures->Use("zeqres11.png")) {
    const float w = static_cast<float>(background->imageWidth);
    const float h = static_cast<float>(background->imageHeight);
    graphics->DrawSprite(background, {0, 0, w, h}, {0, 0, 800, 600}, alpha * fade, 0, 100, 100);
  }
  if (const TextureEntry* title = textures->Use("zeqres13.png")) {
    const float w = static_cast<float>(title->imageWidth);
    const float h = static_cast<float>(title->imageHeight);
    const float top = static_cast<float>(-menuProgress);
    graphics->DrawSprite(title, {0, 0, w, h}, {0, top, w, top + h}, alpha * fade, 0, 100, 100);
  }
  if (menuProgress != 100) return;
  if (const TextureEntry* sheet = textures->Use("zeqres45.png")) {
    const float half = static_cast<float>(sheet->imageWidth / 2);
    const float row = static_cast<float>(sheet->imageHeight / 4);
    for (int i = 0; i < 4; ++i) {
      const float sourceLeft = hoveredChoice == i + 1 ? half : 0;
      const float top = kButtonTop + row * static_cast<float>(i);
      graphics->DrawSprite(
          sheet,
          {sourceLeft, row * static_cast<float>(i), sourceLeft + half, row * static_cast<float>(i + 1)},
          {kButtonLeft, top, kButtonLeft + half, top + row}, alpha * fade, 0, 100, 100);
    }
  }
}

TitleMenu* GetTitleMenu() {
  if (gTitleMenu == nullptr) gTitleMenu = std::make_unique<TitleMenu>();
  return gTitleMenu.get();
}

void DeleteTitleMenu() { gTitleMenu.reset(); }

}  // namespace zeq
