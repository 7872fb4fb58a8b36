/*
 * Renders the players' names into one texture in a single pass. Each name is cut to a row, the
 * rows are joined with break markers, and the block is drawn and uploaded. Row order follows the
 * round's player records, which the score panels rely on.
 */
#include "table/name_texture.h"

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"
#include "platform/cp932.h"

namespace zeq {
namespace {

constexpr int kNamePixels = 16;
// Two backslash characters once the escapes are read.
constexpr char kLineBreak[] = "\\\\";

TextSurface& NameSurface() { return GetGraphicsDevice()->textSurfaces[4]; }

}  // namespace

std::string NameForRow(std::string_view name, int rowWidth, int pixelHeight) {
  TextSurface& surface = NameSurface();
  std::string row;
  int penX = TextSurface::kLeftMargin;
  for (size_t at = 0; at < name.size() && name[at] != '\0';) {
    // Tested at the start of a character, so a backslash value in the second byte of a CP932
    // character is not taken for a marker.
    if (name.substr(at, 2) == kLineBreak) break;
    const int length = platform::Cp932CharLength(name, at);
    if (length == 0) {
      ++at;
      continue;
    }
    penX += surface.GlyphAdvance(platform::Cp932CodeAt(name, at, length), pixelHeight).advance;
    // The character's right edge decides: one ending exactly at rowWidth stays, one passing it is
    // dropped.
    if (penX > rowWidth) break;
    row.append(name.substr(at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
  }
  return row;
}

void BuildNameTexture() {
  TextSurface& surface = NameSurface();
  // Every name ends in a break of its own, so even an empty one keeps its row.
  std::string joined;
  for (const Player* p : GetRoundState().players) {
    if (p != nullptr) joined += NameForRow(std::string_view(p->name.data(), p->name.size()), surface.width());
    joined += kLineBreak;
  }
  surface.Reset();
  surface.DrawTextBlock(joined, kNamePixels);
  surface.UploadToTexture(GetTextureCache()->Use(kNameTexture));
}

}  // namespace zeq
