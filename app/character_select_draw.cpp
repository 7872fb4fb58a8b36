// The character select's drawing: backgrounds, scenes, the roster and the chosen column, the
// pointed character's picture and profile panel, and during the seating the dice and the four
// seat-wind tiles.
#include "app/character_select.h"
#include "app/screen_drawing.h"
#include "app/screen_layout.h"
#include "engine/graphics_device.h"
#include "engine/scene_manager.h"
#include "engine/texture_cache.h"
#include "mahjong/tile.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "table/tile_drawing.h"

namespace zeq {
namespace {

constexpr RectF kPanelCell{0, 0, 480, 227};
constexpr RectF kNameCell{0, 0, 480, 32};
constexpr RectF kNamePlace{160, 288, 640, 320};
// Starts at y 34, below the 32 pixels of the name row in the same texture, so the name is not
// drawn again with the profile text.
constexpr RectF kProfileCell{34, 34, 514, 256};
constexpr RectF kProfilePlace{176, 290, 640, 512};
constexpr RectF kHandsCell{0, 0, 480, 256};
constexpr RectF kHandsPlace{176, 380, 640, 620};

// Faces 1 to 6 lie side by side in 32-pixel cells: face 3 starts at x 64.
RectF DieCell(int face) {
  const auto left = static_cast<float>(32 * (face - 1));
  return {left, 96, left + 32, 128};
}

void DrawSprite(std::string_view name, const RectF& cell, const RectF& place, float alpha) {
  const TextureEntry* picture = GetTextureCache()->Use(name);
  if (picture != nullptr) GetGraphicsDevice()->DrawSprite(picture, cell, place, alpha, 0, 100, 100);
}

// The colour carries only an alpha byte, with red, green and blue at 0, so the light text comes
// out black.
void DrawBlack(std::string_view name, const RectF& cell, const RectF& place, float alpha) {
  const TextureEntry* picture = GetTextureCache()->Use(name);
  if (picture != nullptr)
    GetGraphicsDevice()->DrawSpriteColored(picture, cell, place, AlphaByte(alpha) << 24, 0, 100, 100);
}

}  // namespace

void CharacterSelect::Draw(float alpha) {
  DrawPictureAtOwnSize(kSelectBackground, alpha);
  DrawMenuTiles(alpha);
  // The comparison relies on the order of the state numbers: 1 to 3 use the intro scene, 4 to 7
  // the outro. Update waits for these scenes to end, and they move on only when drawn here.
  GetSceneManager()->DrawAndAdvance(state <= kSelectSeatingState ? kSelectIntroScene : kSelectOutroScene);
  DrawLists(alpha);
  if (state == kSelectSeatingState) DrawSeating(alpha);
}

void CharacterSelect::DrawLists(float alpha) {
  CharacterRegistry& registry = *GetCharacterRegistry();
  if (hoveredCharacter != 0) {
    // Only the picture is scaled by profileFade, so it fades in while its panel is there at once.
    registry.DrawCurrentAnimation(nullptr, hoveredCharacter - 1, alpha * profileFade, nullptr);
    DrawProfilePanel(alpha);
  }
  DrawColumnArrows(upArrowHover != 0, downArrowHover != 0, alpha);
  for (int i = 0; i < kColumnSlots; ++i) {
    if (rosterScroll + i < registry.Count()) DrawColumnCharacter(rosterScroll + i, i, alpha);
  }
  for (size_t k = 0; k < chosen.size(); ++k) {
    // The centre of the chosen slot that IsOnChosenSlot tests: for k = 2 the slot spans y 304 to
    // 400 and the picture sits at 352.
    const AnimationPair at{704, static_cast<float>(144 + 104 * k)};
    registry.DrawAnimation(&at, chosen[k], -1, alpha, nullptr);
  }
  for (const FadingPicture& p : fadingProfiles)
    registry.DrawCurrentAnimation(nullptr, p.idPlusOne - 1, alpha * p.alpha, nullptr);
}

void CharacterSelect::DrawProfilePanel(float alpha) {
  DrawSprite(kProfilePanel, kPanelCell, kProfilePanelPlace, alpha);
  DrawSprite("MESSAGETEXTURE", kNameCell, kNamePlace, alpha);
  DrawBlack("MESSAGETEXTURE", kProfileCell, kProfilePlace, alpha * 0.8f);
  DrawBlack("TEXTURE512_256", kHandsCell, kHandsPlace, alpha * 0.8f);
}

void CharacterSelect::DrawSeating(float alpha) {
  DrawSheetCell(DieCell(die1), kDiePlaces[0], alpha);
  DrawSheetCell(DieCell(die2), kDiePlaces[1], alpha);

  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  // The sprites are already drawn; clearing depth keeps anything they or the scene left there from
  // hiding the tiles.
  device->Clear(platform::kClearDepth, 0, 1.0f);
  const platform::Vec3 eye{0, 0, -80};
  SetViewFromAngles({0, 0, 0}, &eye);
  // Resets the shared placement, so one left by earlier drawing cannot shift the tiles.
  GetGraphicsDevice()->placementMatrix = platform::Mat4::Identity();
  const platform::Vec3 turn{-90, 0, 0};
  const Table& table = *GetTable();
  for (int i = 0; i < kPicks; ++i) {
    const int32_t wind = table.players[static_cast<size_t>(i)].seatWind;
    // A player without a wind yet gets no tile, so the tiles appear as the seating hands them out.
    if (wind < 1 || wind > 4) continue;
    // The tiles stand in a column at y 18, 6.5, -5 and -16.5.
    const platform::Vec3 at{23, 18 - 11.5f * static_cast<float>(i), 0};
    DrawTile(kEast + static_cast<TileCode>(wind - 1), at, &turn, 100);
  }
}

}  // namespace zeq
