/*
 * Puts speech on screen in two stages that meet in one texture per seat. RenderSpeechBalloon
 * writes the text there, and DrawSpeechBubble later blits it over the window and portrait without
 * reading the text again, so a changed line needs a new render first.
 */
#include "table/speech_balloon.h"

#include <string_view>

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/texture_cache.h"
#include "table/hud_sprite.h"
#include "table/table_art_hooks.h"

namespace zeq {

void RenderSpeechBalloon(const Player& player) {
  if (player.screenSeat < 0 || player.screenSeat > 3) return;
  TextureEntry* balloon = GetTextureCache()->Use(kBalloonTextures[player.screenSeat]);
  if (balloon == nullptr) return;
  TextSurface& surface = GetGraphicsDevice()->textSurfaces[5];
  surface.Reset();
  surface.DrawTextWrapped(std::string_view(player.speechText.data(), player.speechText.size()), 208, 128, 16);
  surface.UploadToTexture(balloon);
}

void DrawLatinName(int32_t characterId, float x, float top, bool rightAligned, float alpha) {
  LatinName name{};
  if (!GetTableArtHooks().CopyLatinName(characterId, name)) return;
  int length = 0;
  while (length < kLatinNameBytes && name[length] != '\0') ++length;
  // For right alignment x is the last cell, so five letters at x = 216 start at 152.
  const float start = rightAligned ? x - 16.0f * static_cast<float>(length - 1) : x;
  for (int i = 0; i < length; ++i) {
    const int code = static_cast<uint8_t>(name[i]);
    if (code < 32 || code > 127) continue;  // a blank cell
    // The glyph sheet has 16 cells per row, starting at code 32: 'A' (65) is cell 33, so u = 16
    // and v = 32.
    const float u = static_cast<float>(16 * ((code - 32) % 16)),
                v = static_cast<float>(16 * ((code - 32) / 16));
    DrawHudPictureFraction(kLatinGlyphPicture, CellAt(u, v, 16, 16),
                           CellAt(start + 16.0f * static_cast<float>(i), top, 16, 16), alpha);
  }
}

void DrawSpeechBubble(int seat, int32_t characterId, int animation, float x, float y, bool rightSide,
                      float alpha) {
  const float windowLeft = rightSide ? x - 48 : x - 272;
  DrawHudPictureFraction(kBalloonWindowPicture, {0, 0, 320, 120},
                         {windowLeft, y - 64, windowLeft + 320, y + 56}, alpha);
  GetTableArtHooks().DrawPortrait(characterId, animation, x, y + 56, alpha, 1.0f, 1.0f);
  // On the right the text starts 96 pixels inside the window, leaving room for the portrait at x;
  // on the left it starts at the window's edge.
  const float tx = rightSide ? x + 48 : x - 272;
  if (seat >= 0 && seat <= 3) {
    if (const TextureEntry* text = GetTextureCache()->Use(kBalloonTextures[seat])) {
      GetGraphicsDevice()->BlitOutlined(text, {0, 0, 256, 120}, {tx + 8, y - 56, tx + 264, y + 64},
                                        AlphaByte(alpha) << 24 | 0x00FFFFFFu);
    }
  }
  // The name ignores the balloon's alpha. On the right its last cell ends at x + 272, flush with
  // the window.
  DrawLatinName(characterId, rightSide ? tx + 208 : tx + 8, y + 38, rightSide, 1.0f);
}

void DrawEnglishName(const RectF& rect, int32_t characterId, bool rightAligned, float alpha) {
  DrawLatinName(characterId, rightAligned ? rect.left + 200 : rect.left, rect.top + 94, rightAligned, alpha);
}

}  // namespace zeq
