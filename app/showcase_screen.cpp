/*
 * Runs the reward screen as a state machine that Update moves on by one pass. The usual path is
 * intro (1), icons (2), balloons (3), list (4), outro (5), picture fading in (6), playing (7) and
 * fading out (8), then the end (10). A right click in the list goes back to 2, and the exit button
 * leads from 2 through the fade of 9 to 10. Animate and the states share transitionAlpha, while
 * pointedIcon, selectedIcon and chosenPicture carry the player's choice from one state to the
 * next.
 */
#include "app/showcase_screen.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/caption_list.h"
#include "app/gallery_screen.h"
#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "table/character_hooks.h"
#include "table/character_registry.h"
#include "table/table.h"

namespace zeq {
namespace {

std::unique_ptr<ShowcaseScreen> gShowcaseScreen;

constexpr int kWinnerEvent = 28;
constexpr int kShowcaseEvent = 29;
// It overlaps column slot 4 (456 to 552), but at most three icons are shown and the last of them
// ends at 344. Raising kMaxRewardCharacters to five would bring an icon under the button.
constexpr RectF kExitButton{40, 464, 136, 560};

TextSurface& ListSurface() { return GetGraphicsDevice()->textSurfaces[3]; }

RectF IconRect(int i) { return ColumnSlot(i); }

}  // namespace

void ShowcaseScreen::Enter(int characterCount, const int32_t* characterIds) {
  // Keeps the copy below inside ids: a count of 5 becomes 3, a negative one 0.
  count = std::clamp(characterCount, 0, kMaxRewardCharacters);
  ids = {};
  for (int i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = characterIds[i];
  state = 1;
  listScroll = 0;
  pointedRow = 0;
  chosenPicture = 0;
  // pointedIcon counts from 1, with 0 for none; selectedIcon counts from 0, with -1 for none. The
  // first is cleared when the pointer leaves the icons, the second stays, so the list and the
  // picture still know their character.
  pointedIcon = 0;
  // A new visit names nobody until an icon is pointed at.
  selectedIcon = -1;
  SetRewardSelectedCharacter(kNoCharacterId);
  pictureCount = -1;
  upArrowHover = downArrowHover = 0;
  fadingPortraits.clear();
  iconFade = 1.0f;
  transitionAlpha = 0;
  SceneManager& scenes = *GetSceneManager();
  scenes.Start(kShowcaseIntroScene);
  scenes.Start(kShowcaseOutroScene);
  scenes.Start(kExitButtonScene);
  scenes.SetLoop(kExitButtonScene, 1);
  rowSizes = {};
}

int32_t ShowcaseScreen::SelectedCharacter() const {
  return selectedIcon >= 0 && selectedIcon < count ? ids[static_cast<size_t>(selectedIcon)] : kNoCharacterId;
}

// pictureStates has kMaxListedPictures entries, so pictures beyond that can be neither listed nor
// chosen.
int ShowcaseScreen::ListedCount() const { return std::min(pictureCount, kMaxListedPictures); }

int ShowcaseScreen::Update() {
  ScrollOffset& scroll = *GetScrollOffset();
  scroll.x -= 5;
  scroll.y += 5;
  Animate();
  SceneManager& scenes = *GetSceneManager();
  CharacterRegistry& registry = *GetCharacterRegistry();
  InputState& input = *GetInputState();
  switch (state) {
    case 1:
      if (scenes.IsAtEnd(kShowcaseIntroScene)) state = 2;
      break;
    case 2: HandleCharacterInput(); break;
    case 3:
      input.cursorKind = kCursorClickToContinue;
      if (input.leftClicked) state = 4;
      break;
    case 4: HandleListInput(); break;
    case 5:
      if (scenes.IsAtEnd(kShowcaseOutroScene)) {
        // Paired with the call with false in state 8, which follows once the picture is unloaded.
        // Another way out of states 6 to 8 would need that call too.
        MakeRoomForPicture(true);
        registry.RestartPicture(chosenPicture, SelectedCharacter());
        state = 6;
      }
      break;
    case 6:
      transitionAlpha += 0.1f;
      if (transitionAlpha > 1.0f) {
        transitionAlpha = 1.0f;
        state = 7;
      }
      break;
    case 7:
      // A picture that cannot be read counts as finished, so it leaves on the next click.
      if (registry.IsPictureFinished(chosenPicture, SelectedCharacter())) {
        input.cursorKind = kCursorClickToContinue;
        if (input.leftClicked) {
          scenes.Start(kShowcaseIntroScene);
          state = 8;
        }
      } else {
        registry.UpdatePicture(SelectedCharacter(), chosenPicture);
      }
      break;
    case 8:
      // Animate holds transitionAlpha at 0 all through state 7, so this climb starts from 0 and
      // takes about ten passes.
      transitionAlpha += 0.1f;
      if (transitionAlpha > 1.0f) {
        transitionAlpha = 0;
        state = 10;
        registry.UnloadPicture(SelectedCharacter(), chosenPicture);
        MakeRoomForPicture(false);
      }
      break;
    case 9:
      // From 1 the fade takes about twenty passes, half the speed of the picture's fades.
      transitionAlpha -= 0.05f;
      if (transitionAlpha < 0) {
        transitionAlpha = 0;
        state = 10;
      }
      break;
    case 10: return kShowcaseEnded;
    default: break;
  }
  return 0;
}

// Runs before the switch in Update, so it acts on the state the previous pass left. States 6, 8
// and 9 are absent because Update steps transitionAlpha there itself; setting it here would undo
// their progress.
void ShowcaseScreen::Animate() {
  FadePictures(fadingPortraits);
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case 1: transitionAlpha = scenes.GetProgress(kShowcaseIntroScene); break;
    case 2: iconFade = std::min(iconFade + 0.1f, 1.0f); break;
    case 4:
      transitionAlpha = 1.0f;
      iconFade = std::max(iconFade - 0.1f, 0.5f);
      break;
    case 5: transitionAlpha = 1.0f - scenes.GetProgress(kShowcaseOutroScene); break;
    case 7:
    case 10: transitionAlpha = 0; break;
    default: break;
  }
}

void ShowcaseScreen::HandleCharacterInput() {
  InputState& input = *GetInputState();
  for (int i = 0; i < count; ++i) {
    if (!IsInsideStrictly(IconRect(i), input.x, input.y)) continue;
    PointAtIcon(i);
    return;
  }
  SceneManager& scenes = *GetSceneManager();
  if (IsInsideStrictly(kExitButton, input.x, input.y)) {
    scenes.Advance(kExitButtonScene);
    scenes.SetLoop(kExitButtonScene, 1);
    input.cursorKind = kCursorPointer;
    if (input.leftClicked) {
      state = 9;
      return;
    }
  } else {
    scenes.SetLoop(kExitButtonScene, 0);
  }
  if (pointedIcon != 0) {
    // The entry stores the id plus one: character 7 is kept as 8.
    fadingPortraits.push_back({1.0f, ids[static_cast<size_t>(pointedIcon - 1)] + 1});
    TextSurface& surface = ListSurface();
    surface.Clear();
    surface.UploadToMessageTexture();
  }
  pointedIcon = 0;
}

void ShowcaseScreen::PointAtIcon(int i) {
  const int32_t id = ids[static_cast<size_t>(i)];
  // Only a change of icon plays the sound and lays out the list. After a right click out of the
  // list pointedIcon still names the same icon, so the list HandleListInput has just laid out
  // stays.
  if (pointedIcon != i + 1) {
    GetSoundPlayer()->Play(kHoverSound);
    if (pointedIcon != 0) fadingPortraits.push_back({1.0f, ids[static_cast<size_t>(pointedIcon - 1)] + 1});
    // listScroll is 0 here, since Enter and the right click out of the list both clear it, so
    // another character's list starts at its first picture.
    RefreshList(id);
  }
  pointedIcon = i + 1;
  selectedIcon = i;
  SetRewardSelectedCharacter(id);
  InputState& input = *GetInputState();
  input.cursorKind = kCursorPointer;
  // A click on a character without pictures does nothing, so the list never opens empty.
  if (input.leftClicked && GetCharacterRegistry()->GetPictureCount(id) >= 1) {
    BuildMessages();
    state = 3;
  }
}

int32_t ShowcaseScreen::WinnerCharacter() {
  const Table& table = *GetTable();
  // The human is the fallback, so the result is a player's character even when no record has
  // placing 1.
  for (int r = 1; r < 4; ++r) {
    if (table.players[static_cast<size_t>(r)].placing == 1)
      return table.players[static_cast<size_t>(r)].characterId;
  }
  return table.players[kHumanRecord].characterId;
}

void ShowcaseScreen::BuildMessages() {
  CharacterRegistry& registry = *GetCharacterRegistry();
  winnerLine = 0;
  // Cleared first, so a line that is not filled in shows as empty text and not as the previous
  // visit's.
  winnerText.fill(0);
  registry.GetEventLine(WinnerCharacter(), kWinnerEvent, winnerLine, winnerText.data(), winnerText.size());
  RenderMessageTexture(0, winnerText.data());
  characterLines = {};
  for (auto& text : characterTexts) text.fill(0);
  for (int i = 0; i < count; ++i) {
    auto& text = characterTexts[static_cast<size_t>(i)];
    registry.GetEventLine(ids[static_cast<size_t>(i)], kShowcaseEvent, characterLines[static_cast<size_t>(i)],
                          text.data(), text.size());
    RenderMessageTexture(i + 1, text.data());
  }
}

void ShowcaseScreen::RenderMessageTexture(int n, const char* text) {
  // Texture 0 is the winner's balloon and 1 to 3 belong to the icons in order, so this bound goes
  // with kMaxRewardCharacters.
  if (n < 0 || n > 3) return;
  TextureEntry* balloon = GetTextureCache()->Find(kBalloonTextures[n]);
  TextSurface& surface = GetGraphicsDevice()->textSurfaces[5];
  surface.Reset();
  // strnlen stops at the buffer's size, so a text without a terminator is not read past its end.
  surface.DrawTextAt(std::string_view(text, strnlen(text, kLineTextSize)), 208, 128, 16, true);
  surface.UploadToTexture(balloon);
}

void ShowcaseScreen::RefreshList(int32_t character) {
  CharacterRegistry& registry = *GetCharacterRegistry();
  pictureCount = registry.GetPictureCount(character);
  TextSurface& surface = ListSurface();
  surface.Clear();
  rowSizes = {};
  if (pictureCount <= 0) return;
  pictureStates.fill(0);
  registry.GetPictureStates(character, pictureStates);
  LayOutCaptionRows(character, listScroll, ListedCount(), surface, rowSizes);
  surface.UploadToMessageTexture();
  ++listBuilds;
}

void ShowcaseScreen::HandleListInput() {
  InputState& input = *GetInputState();
  if (input.rightClicked) {
    // The list shown must be the list a click picks: back at the top, it is laid out again.
    listScroll = 0;
    RefreshList(SelectedCharacter());
    state = 2;
    return;
  }
  int step = 0;
  if (StepScrollArrow(kListUpArrow, listScroll > 0, upArrowHover, false)) step = -1;
  // The last scroll position shows the last eight pictures: with 10 listed, the arrow works at 0
  // and 1 and stops at 2. With eight or fewer it stays dark.
  if (StepScrollArrow(kListDownArrow, listScroll < ListedCount() - kListRows, downArrowHover, false))
    step = +1;
  if (step != 0) {
    listScroll += step;
    RefreshList(SelectedCharacter());
  }
  const int row = ListRowAt(input.x, input.y);
  // The rows span y 128 to 382 and the arrows lie outside that, so a click that scrolls cannot
  // also pick a row.
  if (row < 0) return;
  pointedRow = row + 1;
  // Picture numbers count from 1: scroll 2 and row 3 give picture 6, whose state is entry 5.
  chosenPicture = listScroll + row + 1;
  input.cursorKind = kCursorPointer;
  // Rows past the end of a short list still set chosenPicture while pointed at, but a click on
  // them is ignored here.
  if (!input.leftClicked || chosenPicture > ListedCount()) return;
  if (pictureStates[static_cast<size_t>(chosenPicture - 1)] == 0) return;
  GetCharacterRegistry()->MarkPictureSeen(SelectedCharacter(), chosenPicture);
  state = 5;
}

ShowcaseScreen* GetShowcaseScreen() {
  if (gShowcaseScreen == nullptr) gShowcaseScreen = std::make_unique<ShowcaseScreen>();
  return gShowcaseScreen.get();
}

// A later GetShowcaseScreen makes a new screen in its initial state; pointers taken before this
// call no longer hold.
void DeleteShowcaseScreen() { gShowcaseScreen.reset(); }

}  // namespace zeq
