/*
 * Runs the gallery as numbered states: 1 fades in, 2 chooses a character, 3 chooses a picture from
 * its list, 4 to 8 change to the picture, play it and come back, 9 and 10 leave. Update reads the
 * input and changes state, but several changes wait for transitionAlpha, which GetFade moves
 * during drawing, so both have to run. BuildList keeps the caption texture, row sizes and seen
 * flags in line with listScroll, so that the row shown is the picture a click opens.
 */
#include "app/gallery_screen.h"

#include <algorithm>
#include <memory>

#include "app/caption_list.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "table/character_registry.h"

namespace zeq {
namespace {

std::unique_ptr<GalleryScreen> gGalleryScreen;

constexpr char kListTexture[] = "TEXTURE512_256";

TextSurface& ListSurface() { return GetGraphicsDevice()->textSurfaces[3]; }

}  // namespace

// The addressing is set after the reset, so the reset cannot undo it. The stage is read, changed
// and written back to keep its other settings.
void MakeRoomForPicture(bool clamp) {
  GetTextureCache()->Purge(0);
  GraphicsDevice& graphics = *GetGraphicsDevice();
  graphics.ForceReset();
  if (platform::DrawDevice* device = GetDrawDevice()) {
    platform::TextureStage stage = device->GetTextureStage();
    const auto mode = clamp ? platform::TextureAddress::kClamp : platform::TextureAddress::kWrap;
    stage.addressU = mode;
    stage.addressV = mode;
    device->SetTextureStage(0, stage);
  }
}

void GalleryScreen::Enter() {
  state = 1;
  columnScroll = 0;
  pointedSlot = 0;
  selectedCharacter = 0;
  pictureFade = 0;
  columnUpHover = columnDownHover = listUpHover = listDownHover = 0;
  listScroll = 0;
  pointedRow = 0;
  selectedPicture = 0;
  columnFade = 1.0f;
  transitionAlpha = 0;
  pictureCount = -1;
  // Matches no character, so the first BuildList of a visit does its work even if the select has
  // since written to the shared texture.
  builtCharacter = -1;
  rowSizes = {};
  SceneManager& scenes = *GetSceneManager();
  scenes.Start(kGalleryIntroScene);
  scenes.Start(kGalleryOutroScene);
}

int GalleryScreen::ListedCount() const { return std::min(pictureCount, kMaxListedPictures); }

int GalleryScreen::Update() {
  ScrollOffset& scroll = *GetScrollOffset();
  scroll.x -= 5;
  scroll.y += 5;
  pictureFade = std::min(pictureFade + 0.1f, 1.0f);
  if (state == 2) columnFade = std::min(columnFade + 0.1f, 1.0f);
  if (state == 3) columnFade = std::max(columnFade - 0.1f, 0.5f);

  SceneManager& scenes = *GetSceneManager();
  CharacterRegistry& registry = *GetCharacterRegistry();
  InputState& input = *GetInputState();
  switch (state) {
    case 1:
      if (scenes.IsAtEnd(kGalleryIntroScene)) state = 2;
      break;
    case 2:
      HandleCharacterColumn();
      // The state is tested again because a left click in HandleCharacterColumn may just have
      // opened the list; a right click in the same step must not override that.
      if (state == 2 && input.rightClicked) {
        GetSoundPlayer()->Play(kDropSound);
        state = 9;
        transitionAlpha = 0;
      }
      break;
    case 3: HandleListInput(); break;
    case 4:
      // GetFade copies the outro scene's progress into transitionAlpha, so this waits until that
      // scene has played. Room is made before the picture starts, so the purge cannot take what
      // the picture loads.
      if (transitionAlpha >= 1.0f) {
        transitionAlpha = 1.0f;
        state = 5;
        MakeRoomForPicture(true);
        registry.RestartPicture(selectedPicture, selectedCharacter);
      }
      break;
    case 5:
      // GetFade takes 0.1 off per drawn frame, so the change from 1.0 to below 0 lasts about 11
      // frames.
      if (transitionAlpha < 0) {
        transitionAlpha = 0;
        state = 6;
      }
      break;
    case 6:
      // A picture that cannot be read counts as finished, so it leaves on the next click.
      if (registry.IsPictureFinished(selectedPicture, selectedCharacter)) {
        input.cursorKind = kCursorClickToContinue;
        if (input.leftClicked) {
          scenes.Start(kGalleryIntroScene);
          state = 7;
        }
      } else {
        // The character comes first here and in UnloadPicture, but the picture comes first in
        // RestartPicture and IsPictureFinished. Both are integers, so the compiler would not
        // notice a swap.
        registry.UpdatePicture(selectedCharacter, selectedPicture);
      }
      break;
    case 7:
      if (transitionAlpha >= 1.0f) {
        transitionAlpha = 1.0f;
        state = 8;
        // Both scenes are started again: state 8 follows the intro's progress, and the outro has
        // to be at its beginning for the next picture or for leaving.
        scenes.Start(kGalleryOutroScene);
        scenes.Start(kGalleryIntroScene);
        registry.UnloadPicture(selectedCharacter, selectedPicture);
        MakeRoomForPicture(false);
      }
      break;
    case 8:
      if (transitionAlpha >= 1.0f) {
        transitionAlpha = 1.0f;
        state = 2;
      }
      break;
    case 9:
      if (scenes.IsAtEnd(kGalleryOutroScene)) state = 10;
      break;
    case 10: return kGalleryLeft;
    default: break;
  }
  return 0;
}

// More than a getter: it also sets transitionAlpha, and in states 5 and 7 each call moves it by
// 0.1, so it belongs in drawing, once per frame. The returned value is the opacity of the whole
// screen, which differs from 1 only while the gallery enters or leaves.
float GalleryScreen::GetFade() {
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case 1: return transitionAlpha = scenes.GetProgress(kGalleryIntroScene);
    case 2:
    case 3: transitionAlpha = 1.0f; return 1.0f;
    case 4: transitionAlpha = scenes.GetProgress(kGalleryOutroScene); return 1.0f;
    case 5: transitionAlpha -= 0.1f; return 1.0f;
    case 6: return 1.0f;
    case 7: transitionAlpha += 0.1f; return 1.0f;
    case 8: transitionAlpha = scenes.GetProgress(kGalleryIntroScene); return 1.0f;
    case 9: return transitionAlpha = 1.0f - scenes.GetProgress(kGalleryOutroScene);
    default: transitionAlpha = 0; return 0;
  }
}

void GalleryScreen::HandleCharacterColumn() {
  InputState& input = *GetInputState();
  const int count = GetCharacterRegistry()->Count();
  if (StepScrollArrow(kColumnUpArrow, columnScroll > 0, columnUpHover, true)) --columnScroll;
  if (StepScrollArrow(kColumnDownArrow, columnScroll < count - kColumnSlots, columnDownHover, true))
    ++columnScroll;

  const int slot = ColumnSlotAt(input.x, input.y);
  if (slot < 0) {
    pointedSlot = 0;
    return;
  }
  input.cursorKind = kCursorPointer;
  if (pointedSlot != slot + 1) {
    pictureFade = 0;
    BuildList(columnScroll + slot, false);
    GetSoundPlayer()->Play(kHoverSound);
  }
  pointedSlot = slot + 1;
  selectedCharacter = columnScroll + slot;
  // A character without pictures can be pointed at but not opened, so the list state has at least
  // one picture to offer.
  if (input.leftClicked && GetCharacterRegistry()->GetPictureCount(selectedCharacter) > 0) {
    GetSoundPlayer()->Play(kPickSound);
    state = 3;
  }
}

void GalleryScreen::HandleListInput() {
  InputState& input = *GetInputState();
  int step = 0;
  if (StepScrollArrow(kListUpArrow, listScroll > 0, listUpHover, true)) step = -1;
  if (StepScrollArrow(kListDownArrow, listScroll < ListedCount() - kListRows, listDownHover, true)) step = +1;
  if (step != 0) {
    listScroll += step;
    // Forced, because the character is unchanged and BuildList would otherwise keep the old rows.
    BuildList(selectedCharacter, true);
  }

  const int row = ListRowAt(input.x, input.y);
  if (row < 0) {
    pointedRow = 0;
    if (input.rightClicked) BackToColumn();
    return;
  }
  input.cursorKind = kCursorPointer;
  if (pointedRow != row + 1) GetSoundPlayer()->Play(kHoverSound);
  pointedRow = row + 1;
  // Pictures count from 1: listScroll 3 and row 2 give picture 6, whose flag is seenFlags[5]. A
  // row past the last picture can be pointed at, but the next test stops its click.
  selectedPicture = listScroll + row + 1;
  if (!input.leftClicked || selectedPicture > ListedCount()) return;
  if (seenFlags[static_cast<size_t>(selectedPicture - 1)] != 0) {
    GetSoundPlayer()->Play(kPickSound);
    // The list state holds this at 1.0, which state 4 would take for a finished transition.
    transitionAlpha = 0;
    state = 4;
  } else {
    GetSoundPlayer()->Play(kRefusalSound);
  }
}

void GalleryScreen::BackToColumn() {
  // The rows shown must be the rows a click picks: a scroll back to the top rebuilds them.
  const bool scrolled = listScroll != 0;
  listScroll = 0;
  // listScroll has to be 0 by now, since BuildList lays the rows out from it.
  if (scrolled) BuildList(selectedCharacter, true);
  pointedRow = 0;
  state = 2;
}

void GalleryScreen::BuildList(int32_t character, bool forced) {
  if (character == builtCharacter && !forced) return;
  CharacterRegistry& registry = *GetCharacterRegistry();
  pictureCount = registry.GetPictureCount(character);
  builtCharacter = character;
  // Cleared first because LayOutCaptionRows writes only the rows that have a picture; sizes from a
  // longer list would otherwise remain.
  rowSizes = {};
  TextSurface& surface = ListSurface();
  surface.Reset();
  if (pictureCount <= 0) return;

  // Keeps the previous character's flags from showing through where the new one has fewer
  // pictures.
  seenFlags.fill(0);
  registry.GetSeenFlags(character, seenFlags);
  LayOutCaptionRows(character, listScroll, ListedCount(), surface, rowSizes);
  surface.UploadToTexture(GetTextureCache()->Find(kListTexture));
  ++listBuilds;
}

GalleryScreen* GetGalleryScreen() {
  if (gGalleryScreen == nullptr) gGalleryScreen = std::make_unique<GalleryScreen>();
  return gGalleryScreen.get();
}

void DeleteGalleryScreen() { gGalleryScreen.reset(); }

}  // namespace zeq
