// The gallery's drawing: backgrounds that fade with the transitions, the scenes, the column
// with the pointed character's large picture, the caption list and the playing picture.
#include "app/gallery_screen.h"
#include "app/screen_drawing.h"
#include "engine/graphics_device.h"
#include "engine/scene_manager.h"
#include "engine/texture_cache.h"
#include "table/character_registry.h"

namespace zeq {
namespace {

// The top byte is alpha: a seen caption is yellow at 0xCC of 0xFF, or 80 %, and becomes opaque
// when pointed at, while an unseen one is white at about 70 %.
constexpr uint32_t kSeenPointedColour = 0xFFFFFF00;
constexpr uint32_t kSeenColour = 0xCCFFFF00;
constexpr uint32_t kUnseenColour = 0xB2FFFFFF;

void DrawBackgrounds(float pictureAlpha, float tilesAlpha) {
  DrawPictureAtOwnSize(kGalleryBackground, pictureAlpha);
  DrawMenuTiles(tilesAlpha);
}

}  // namespace

void GalleryScreen::Draw(float a) {
  const float t = transitionAlpha;
  if (state == 4) {
    // As t rises the background fades out, while the tiles peak halfway and are gone at both ends:
    // with a = 1 and t = 0.5 the background gets 0.5 and the tiles 0.25. States 5 to 7 draw
    // neither.
    DrawBackgrounds(a * (1 - t), a * t * (1 - t));
  } else if (state < 5 || state > 7) {
    DrawBackgrounds(a * t, a * t);
  }
  SceneManager& scenes = *GetSceneManager();
  switch (state) {
    case 1:
      scenes.DrawAndAdvance(kGalleryIntroScene);
      DrawColumn(a);
      break;
    case 2:
      scenes.DrawAndAdvance(kGalleryIntroScene);
      DrawColumn(a);
      DrawList(a);
      break;
    case 3:
      scenes.DrawAndAdvance(kGalleryIntroScene);
      DrawColumn(a * columnFade);
      DrawList(a);
      break;
    case 4:
      scenes.DrawAndAdvance(kGalleryOutroScene);
      DrawColumn(a * (1 - t) * columnFade);
      break;
    case 5:
      // Drawing changes state here: states 3 and 4 scale the column by columnFade, and putting it
      // back to 1 lets state 8 bring the column in by t alone.
      columnFade = 1.0f;
      DrawPicture(1 - t);
      break;
    case 6: DrawPicture(1.0f); break;
    case 7:
      // No background is drawn in state 7, so the target is cleared to opaque black for the partly
      // transparent picture to blend against.
      if (platform::DrawDevice* device = GetDrawDevice())
        device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
      DrawPicture(1 - t);
      break;
    case 8:
      scenes.DrawAndAdvance(kGalleryIntroScene);
      DrawColumn(a * t * columnFade);
      break;
    case 9:
      scenes.DrawAndAdvance(kGalleryOutroScene);
      DrawColumn(a);
      DrawList(a);
      break;
    case 10: scenes.DrawAndAdvance(kGalleryOutroScene); break;
    default: break;
  }
}

void GalleryScreen::DrawPicture(float alpha) {
  GetCharacterRegistry()->DrawPictureMessage(selectedCharacter, selectedPicture, alpha);
}

void GalleryScreen::DrawColumn(float b) {
  CharacterRegistry& registry = *GetCharacterRegistry();
  // The pointed character's large picture stands behind the list.
  if (pointedSlot != 0) registry.DrawCurrentAnimation(nullptr, selectedCharacter, b * pictureFade, nullptr);
  for (int i = 0; i < kColumnSlots; ++i) {
    if (columnScroll + i < registry.Count()) DrawColumnCharacter(columnScroll + i, i, b);
  }
  DrawColumnArrows(columnUpHover != 0, columnDownHover != 0, b);
}

void GalleryScreen::DrawList(float a) {
  DrawListBars(a);
  if (pointedSlot != 0 && pictureCount > 0 && GetTextureCache()->Find("TEXTURE512_256") != nullptr) {
    for (int r = 0; r < kListRows && listScroll + r < ListedCount(); ++r) {
      const bool seen = seenFlags[static_cast<size_t>(listScroll + r)] != 0;
      // Unseen is tested first, so pointing at an unseen row does not highlight it. pointedRow
      // counts from 1, and 0 matches no row: with listScroll 3, r = 2 is picture index 5 and is
      // highlighted when pointedRow is 3.
      const uint32_t colour = !seen ? kUnseenColour : pointedRow == r + 1 ? kSeenPointedColour : kSeenColour;
      DrawListCaption("TEXTURE512_256", rowSizes, r, colour);
    }
  }
  DrawListArrows(listUpHover != 0, listDownHover != 0, a);
}

}  // namespace zeq
