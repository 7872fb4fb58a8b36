/*
 * Draws the two standings pages from the players in the round state, keeping text in textures so
 * that it is not rendered for every frame. DrawStandingsFrame shows the page arriving and
 * DrawStandingsOutFrame the page leaving; both lay the background down before the rows.
 * DrawStandings refreshes the comment textures itself, but the row texts come from
 * UpdateStandingsTexts, which has to run separately for the rows to show current points. A row's
 * texture follows the player's record index, while its place on screen follows the placing.
 */
#include "table/standings.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/scene_manager.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"
#include "platform/clock.h"
#include "table/hud_sprite.h"
#include "table/name_texture.h"
#include "table/speech_balloon.h"
#include "table/table_art_hooks.h"
#include "table/table_services.h"
#include "table/whole_frame.h"

namespace zeq {
namespace {

constexpr uint32_t kUpdateIntervalMs = 3000;
constexpr int kStandingsPixels = 24;
constexpr int kCommentPixels = 16;
constexpr char kLineBreak[] = "\\\\";
// These Shift-JIS pairs are written as byte escapes, so they do not depend on the encoding of the
// source file.
constexpr char kWideSpace[] = "\x81\x40";  // 　
constexpr char kWideOpen[] = "\x81\x69";   // （
constexpr char kWideClose[] = "\x81\x6A";  // ）

uint32_t gLastTextsMs = 0;
uint32_t gLastCommentsMs = 0;

// True at most once per interval; the time is taken when it is.
bool Due(uint32_t& last) {
  // Unsigned subtraction survives a wrap of the clock: last = 0xFFFFFF00 and now = 0x00000B00 give
  // 3072, which is due.
  const uint32_t now = platform::NowMs();
  if (now - last < kUpdateIntervalMs) return false;
  last = now;
  return true;
}

// The view spans the whole field, including a NUL and whatever follows it, so a full field without
// a terminator stays within bounds.
std::string_view TextOf(const std::array<char, kPlayerTextBytes>& text) { return {text.data(), text.size()}; }

bool HasText(const std::array<char, kPlayerTextBytes>& text) { return text[0] != '\0'; }

std::string Formatted(const char* open, int64_t value, const char* close) {
  char digits[32];
  // Padding to eight characters keeps the numbers right-aligned: 25000 gets three leading spaces.
  // A longer value widens the text, and 32 bytes hold even the longest 64-bit number with its
  // sign.
  std::snprintf(digits, sizeof digits, "%8" PRId64, value);
  return std::string(open) + digits + close;
}

// The three lines of a player: the name cut at the row's end, so a long name keeps to its row.
std::string StandingsText(const Player& p, int rowWidth) {
  std::string text = NameForRow(TextOf(p.name), rowWidth, kStandingsPixels);
  text += kLineBreak;
  text += Formatted(kWideSpace, p.points, kWideSpace);
  text += kLineBreak;
  // The value is widened before the subtraction so the difference cannot overflow 32 bits; 25000
  // points give -5000.
  text += Formatted(kWideOpen, static_cast<int64_t>(p.points) - 30000, kWideClose);
  text += kLineBreak;
  return text;
}

// Who comments: the first placed, and the fourth placed when a computer plays the seat.
bool Comments(const Player& p) {
  return (p.placing == 1 || (p.placing == 4 && p.isComputer == 1)) && HasText(p.speechText);
}

// Layers go from back to front: picture, tile, scene. A missing texture drops just its own layer,
// and the scene is still called, because that call is what moves the page's fade forward.
void DrawBackground(float alpha, const RectF& destination, const char* scene) {
  TextureCache& textures = *GetTextureCache();
  GraphicsDevice& graphics = *GetGraphicsDevice();
  if (const TextureEntry* picture = textures.Use(kStandingsPicture)) {
    const RectF whole{0, 0, static_cast<float>(picture->imageWidth),
                      static_cast<float>(picture->imageHeight)};
    graphics.DrawSprite(picture, whole, destination, alpha, 0, 100, 100);
  }
  if (const TextureEntry* tile = textures.Use(kStandingsTilePicture)) {
    graphics.DrawTiledBackground(tile, GetScrollOffset(), alpha);
  }
  GetTableArtHooks().DrawScene(scene);
}

struct RowPlace {
  float x, y, textTop;
};
// Indexed by placing - 1. Rows are 104 pixels apart, and textTop lies 45 above the portrait origin
// y; moving a row means changing both.
constexpr RowPlace kRowPlaces[4] = {{92, 92, 47}, {92, 196, 151}, {92, 300, 255}, {92, 404, 359}};

void DrawComment(const Player& p, float fade) {
  const bool first = p.placing == 1;
  // These tops equal the panel tops of rows 1 and 4 (92 - 48 and 404 - 48), so they must move with
  // kRowPlaces.
  const float top = first ? 44 : 356;
  DrawHudPictureFraction(kBalloonWindowPicture, {0, 0, 320, 120}, {464, top, 784, top + 120}, fade * 0.75f);
  GetTableArtHooks().DrawPortrait(p.characterId, p.speechLineId, 736, top + 121, fade, 1.0f, 1.0f);
  const RectF text{472, top + 8, 728, top + 128};
  if (const TextureEntry* comment =
          GetTextureCache()->Use(first ? kFirstCommentTexture : kFourthCommentTexture)) {
    GetGraphicsDevice()->BlitOutlined(comment, {0, 0, 256, 120}, text, AlphaByte(fade) << 24 | 0x00FFFFFFu);
  }
  DrawEnglishName(text, p.characterId, false, fade);
}

// The placing must be 1..4, since it indexes the row table unchecked; DrawStandings filters out
// other values.
void DrawRow(int record, const Player& p, float fade) {
  const RowPlace& at = kRowPlaces[p.placing - 1];
  GetTableArtHooks().DrawPortrait(p.characterId, -1, at.x, at.y, fade, 1.0f, 1.0f);
  DrawHudPictureFraction(kScorePanelPicture, {0, 0, 288, 96}, StandingsRowPanel(p.placing), fade * 0.5f);
  // The placing pictures sit side by side, 64 pixels apart: third place reads from x = 128.
  const float placingLeft = 64.0f * static_cast<float>(p.placing - 1);
  DrawHudPictureFraction(kScorePanelPicture, CellAt(placingLeft, 160, 64, 64),
                         {at.x + 272, at.y - 16, at.x + 336, at.y + 48}, fade * 0.75f);
  const char* texture = kStandingsTextures[record];
  const float ty = at.textTop;
  DrawHudPictureFraction(texture, {0, 0, 256, 24}, {112, ty, 368, ty + 24}, fade);
  DrawHudPictureFraction(texture, {0, 24, 256, 48}, {112, ty + 34, 368, ty + 58}, fade);
  // Exactly 30000 stays white. The colour applies to the difference line alone, which is why that
  // strip is drawn by a separate call.
  const uint32_t colour = p.points < 30000 ? 0xFF0000u : 0xFFFFFFu;
  DrawHudPictureColoured(texture, {0, 48, 256, 72}, {112, ty + 60, 368, ty + 84},
                         AlphaByte(fade) << 24 | colour);
  if (Comments(p)) DrawComment(p, fade);
}

}  // namespace

RectF StandingsRowPanel(int placing) {
  const RowPlace& at = kRowPlaces[placing - 1];
  // Placing 1 gives (140, 44) to (428, 140), the same 288 x 96 as the source cell, so the panel is
  // not scaled.
  return {at.x + 48, at.y - 48, at.x + 336, at.y + 48};
}

void ResetStandingsClocks() {
  gLastTextsMs = 0;
  gLastCommentsMs = 0;
}

void DrawResultBackgroundIn() {
  // The progress is read before DrawBackground steps the scene, so this frame uses the value from
  // before the step.
  const float alpha = GetSceneManager()->GetProgress(kStandingsScene);
  DrawBackground(alpha, {-0.5f, -0.5f, 799.5f, 599.5f}, kStandingsScene);
}

void DrawResultBackgroundOut() {
  const float alpha = 1.0f - GetSceneManager()->GetProgress(kStandingsOutScene);
  DrawBackground(alpha, {0, 0, 800, 600}, kStandingsOutScene);
}

void UpdateStandingsTexts() {
  // The time is taken even if a texture then turns out to be missing, so that player is tried
  // again only after the next interval.
  if (!Due(gLastTextsMs)) return;
  TextSurface& surface = GetGraphicsDevice()->textSurfaces[2];
  const auto& players = GetRoundState().players;
  for (int record = 0; record < 4; ++record) {
    const Player* p = players[record];
    TextureEntry* texture = GetTextureCache()->Use(kStandingsTextures[record]);
    if (p == nullptr || texture == nullptr) continue;
    // The surface is shared by the four players; without the reset, one player's text could remain
    // under the next.
    surface.Reset();
    surface.DrawTextBlock(StandingsText(*p, surface.width()), kStandingsPixels);
    surface.UploadToTexture(texture);
  }
}

void UpdateStandingsComments() {
  if (!Due(gLastCommentsMs)) return;
  GraphicsDevice& graphics = *GetGraphicsDevice();
  // The first surface is too low for a comment's eight lines; the standings surface holds them.
  TextSurface& surface = graphics.textSurfaces[2];
  for (const Player* p : GetRoundState().players) {
    // DrawRow applies the same test before drawing a comment, so a texture left from an earlier
    // comment is not shown for a player who has none now.
    if (p == nullptr || !Comments(*p)) continue;
    TextureEntry* texture =
        GetTextureCache()->Use(p->placing == 1 ? kFirstCommentTexture : kFourthCommentTexture);
    if (texture == nullptr) continue;
    ClearMessageTexture(graphics.textSurfaces[0]);
    surface.Reset();
    surface.DrawTextAt(TextOf(p->speechText), 208, 128, kCommentPixels, true);
    surface.UploadToTexture(texture);
  }
}

void DrawStandings(float fade) {
  UpdateStandingsComments();
  const auto& players = GetRoundState().players;
  for (int record = 0; record < 4; ++record) {
    const Player* p = players[record];
    // A player not yet placed has no row.
    if (p != nullptr && p->placing >= 1 && p->placing <= 4) DrawRow(record, *p, fade);
  }
}

void DrawStandingsFrame() {
  DrawWholeFrame([] {
    GetGraphicsDevice()->overlayAlpha = 100;
    DrawResultBackgroundIn();
    DrawStandings(1.0f);
  });
}

void DrawStandingsOutFrame() {
  DrawWholeFrame([] {
    DrawResultBackgroundOut();
    // The background call has already stepped the scene, so the rows can be one step further into
    // the fade than the background.
    DrawStandings(1.0f - GetSceneManager()->GetProgress(kStandingsOutScene));
  });
}

}  // namespace zeq
