// The reward screen's drawing: backgrounds, scenes, the icons with the pointed character's
// portrait, the caption list coloured by each picture's state, the balloons, the exit button
// and the playing picture.
#include "app/screen_drawing.h"
#include "app/showcase_screen.h"
#include "engine/graphics_device.h"
#include "engine/scene_manager.h"
#include "table/character_registry.h"
#include "table/speech_balloon.h"

namespace zeq {
namespace {

constexpr Pg8Offset kExitButtonOffset{-312, 212};
constexpr AnimationPair kPortraitPlace{600, 300};

// Pointing overrides the picture's state, and any state below 1 gets the last colour. The top byte
// stays zero because DrawList ORs the row's alpha into it.
uint32_t CaptionColour(int32_t pictureState, bool pointed) {
  if (pointed) return 0x00FFFF;
  if (pictureState >= 2) return 0xFFFF00;
  return pictureState == 1 ? 0x80FF00 : 0x008080;
}

}  // namespace

// The caller's alpha and the screen's own transitionAlpha are applied part by part, so in state 5,
// with alpha 1 and t 0.25, the list is drawn at 0.25 while the scene advances by itself.
void ShowcaseScreen::Draw(float alpha) {
  const float t = transitionAlpha;
  if (state != 7 && state != 8 && state != 10) {
    DrawPictureAtOwnSize(kShowcaseBackground, alpha * t);
    DrawMenuTiles(alpha * t);
  }
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case 1:
      scenes.DrawAndAdvance(kShowcaseIntroScene);
      DrawIcons(alpha);
      DrawExitButton(alpha);
      break;
    case 2:
      scenes.DrawAndAdvance(kShowcaseIntroScene);
      DrawIcons(alpha);
      DrawList(alpha);
      DrawExitButton(alpha);
      break;
    case 3:
      scenes.DrawAndAdvance(kShowcaseIntroScene);
      DrawIcons(alpha * iconFade);
      DrawList(alpha);
      DrawPortraits();
      break;
    case 4:
      scenes.DrawAndAdvance(kShowcaseIntroScene);
      DrawIcons(alpha * iconFade);
      DrawList(alpha);
      DrawExitButton(alpha);
      break;
    case 5:
      scenes.DrawAndAdvance(kShowcaseOutroScene);
      DrawList(alpha * t);
      break;
    case 6: DrawPicture(t); break;
    case 7: DrawPicture(1.0f); break;
    // No background was drawn for this state, so the target is cleared to opaque black first. The
    // picture then fades as t rises: t = 0.25 draws it at 0.75.
    case 8:
      if (platform::DrawDevice* device = GetDrawDevice())
        device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
      DrawPicture(1.0f - t);
      break;
    case 9:
      DrawExitButton(alpha);
      DrawIcons(t);
      DrawList(t);
      break;
    default: break;
  }
}

void ShowcaseScreen::DrawPicture(float alpha) {
  GetCharacterRegistry()->DrawPictureMessage(SelectedCharacter(), chosenPicture, alpha);
}

void ShowcaseScreen::DrawExitButton(float alpha) {
  GetSceneManager()->Draw(kExitButtonScene, &kExitButtonOffset, alpha);
}

void ShowcaseScreen::DrawIcons(float a) {
  CharacterRegistry& registry = *GetCharacterRegistry();
  for (int i = 0; i < count; ++i) DrawColumnCharacter(ids[static_cast<size_t>(i)], i, a);
  // pointedIcon counts from 1, with 0 for none, so icon 3 reads ids[2]. Doubling a brings the
  // portrait in ahead of the icons, reaching 1 at a = 0.5.
  if (pointedIcon != 0)
    registry.DrawCurrentAnimation(&kPortraitPlace, ids[static_cast<size_t>(pointedIcon - 1)], 2 * a, nullptr);
  for (const FadingPicture& p : fadingPortraits)
    registry.DrawCurrentAnimation(&kPortraitPlace, p.idPlusOne - 1, a * p.alpha, nullptr);
}

void ShowcaseScreen::DrawList(float a) {
  DrawListBars(a);
  if (pictureCount > 0) {
    // r is a place in the visible window, listScroll + r a place in the whole list. With
    // listScroll 5, r = 2 takes its colour from pictureStates[7] and is pointed when pointedRow is
    // 3.
    for (int r = 0; r < kListRows && listScroll + r < ListedCount(); ++r) {
      const bool pointed = pointedRow == r + 1;
      const uint32_t colour = AlphaByte(pointed ? a : a * 0.5f) << 24 |
                              CaptionColour(pictureStates[static_cast<size_t>(listScroll + r)], pointed);
      DrawListCaption("MESSAGETEXTURE", rowSizes, r, colour);
    }
  }
  DrawListArrows(upArrowHover != 0, downArrowHover != 0, a);
}

// Draws speech bubbles; the portraits themselves come from DrawIcons. Bubble 0 is the winner's and
// the pointed character uses its one-based icon number, so the two never share an index.
void ShowcaseScreen::DrawPortraits() {
  if (iconFade <= 0.8f) return;
  DrawSpeechBubble(0, WinnerCharacter(), winnerLine, 712, 160, false, 1.0f);
  if (pointedIcon >= 1 && pointedIcon <= count) {
    const auto k = static_cast<size_t>(pointedIcon - 1);
    DrawSpeechBubble(pointedIcon, ids[k], characterLines[k], 712, 448, false, 1.0f);
  }
}

}  // namespace zeq
