/*
 * Draws the players' score panels with points, markers, names, dealer sign, portraits and speech.
 * DrawScorePanels follows the opacity mode and fades the first player's panel near the pointer;
 * DrawScorePanelsFading takes its alpha directly and adds the pending change. Both walk the
 * players through ForEachSeatedPlayer, which skips empty records and seats outside 0 to 3, because
 * the seat indexes the anchor tables. Both end with the portraits, even when the panels are
 * invisible.
 */
#include "table/score_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/game_options.h"
#include "engine/hud_picture_names.h"
#include "engine/input_state.h"
#include "mahjong/round_state.h"
#include "table/hud_sprite.h"
#include "table/speech_balloon.h"
#include "table/table_art_hooks.h"
#include "table/tile_drawing.h"

namespace zeq {
namespace {

constexpr int kMinusGlyph = 10;
constexpr int64_t kLargestShownPoints = 999999;

bool HasSeat(const Player& p) { return p.screenSeat >= 0 && p.screenSeat <= 3; }

// Draws the glyphs right to left from the cell at (right - 16, top).
void DrawPointGlyphs(const std::vector<int>& glyphs, float right, float top, int alpha) {
  // The glyph list starts with the lowest digit, so x moves left after each one and the number
  // stays aligned to its right edge.
  float x = right - 16;
  for (int glyph : glyphs) {
    // Digit g sits at x 16 * g, so 7 is cut from 112 to 128; the minus has a cell elsewhere in the
    // sheet.
    const RectF source = glyph == kMinusGlyph ? RectF{224, 80, 240, 96} : CellAt(16.0f * glyph, 16, 16, 16);
    DrawHudPicture(kLatinGlyphPicture, source, CellAt(x, top, 16, 16), alpha);
    x -= 16;
  }
}

void DrawPanelBackground(const PanelAnchor& at, const Player& p, int alpha) {
  DrawHudPicture(kScorePanelPicture, {0, 0, 288, 96}, {at.x + 48, at.y, at.x + 192, at.y + 48}, alpha);
  // Winds 1 to 4 take cells 64 apart, so 3 starts at 128; any other value falls back to the first
  // cell.
  const float windX = p.seatWind >= 1 && p.seatWind <= 4 ? 64.0f * static_cast<float>(p.seatWind - 1) : 0.0f;
  DrawHudPicture(kScorePanelPicture, CellAt(windX, 96, 64, 64),
                 {at.x + 160, at.y + 16, at.x + 192, at.y + 48}, alpha);
}

void DrawName(const PanelAnchor& at, int record, int alpha) {
  // The row is the player's record, not the screen seat, matching the order in which
  // BuildNameTexture wrote the names.
  DrawHudPicture(kNameTexture, CellAt(16, 16.0f * static_cast<float>(record), 144, 16),
                 {at.x + 48, at.y, at.x + 192, at.y + 16}, alpha);
}

void DrawMarkers(const Player& p, int alpha) {
  // Each marker has a fixed column, so one that is absent leaves a gap and the others do not
  // shift.
  const PanelAnchor& at = kMarkerAnchors[p.screenSeat];
  const uint32_t word2 = GetGameOptions()->working[2];
  if (p.doubledPaymentSeat) {
    DrawHudPictureColoured(kMarkerPicture, {32, 0, 48, 16}, CellAt(at.x + 48, at.y + 16, 16, 16),
                           ColourWithAlpha(0xFFFFFF, alpha));
  }
  if (p.winsInMatch == 0 && ((word2 >> 24) & 0xF) != 4) {
    DrawHudPictureColoured(kMarkerPicture, {0, 0, 16, 16}, CellAt(at.x + 64, at.y + 16, 16, 16),
                           ColourWithAlpha(0x00FF00, alpha));
  }
  if (p.winsInEastRound == 0 && GetRoundState().roundWind == 1 && (word2 & 0x2000) != 0) {
    DrawHudPictureColoured(kMarkerPicture, {16, 0, 32, 16}, CellAt(at.x + 80, at.y + 16, 16, 16),
                           ColourWithAlpha(0x00FFFF, alpha));
  }
}

template <typename Each>
void ForEachSeatedPlayer(Each&& each) {
  const auto& players = GetRoundState().players;
  for (int record = 0; record < 4; ++record) {
    if (players[record] != nullptr && HasSeat(*players[record])) each(record, *players[record]);
  }
}

}  // namespace

std::vector<int> PointGlyphs(int64_t points, bool alwaysTens) {
  // The digits come from the size capped at 999999; the sign is added last and so lands leftmost.
  // For example, -1500 gives 0, 0, 5, 1, minus.
  const int64_t p = std::min<int64_t>(points < 0 ? -points : points, kLargestShownPoints);
  std::vector<int> glyphs;
  glyphs.push_back(0);
  // The last two digits are shown as zeros whatever the points are, so 50 reads 00. Plain zero is
  // a single 0 unless alwaysTens is set.
  if (alwaysTens || points != 0) glyphs.push_back(0);
  if (p >= 100) glyphs.push_back(static_cast<int>(p % 1000 / 100));
  if (p >= 1000) glyphs.push_back(static_cast<int>(p % 10000 / 1000));
  if (p >= 10000) glyphs.push_back(static_cast<int>(p % 100000 / 10000));
  if (p >= 100000) glyphs.push_back(static_cast<int>(p / 100000));
  if (points < 0) glyphs.push_back(kMinusGlyph);
  return glyphs;
}

int PanelAlpha(int alpha, int opacityMode) {
  switch (opacityMode) {
    // Multiplying before dividing keeps precision: 99 gives 79.
    case 0: return alpha * 4 / 5;
    case 1: return alpha * 2 / 5;
    default: return 0;
  }
}

float PointerFade(int x, int y) {
  const int dx = x - 400, dy = y - 556;
  const int64_t d2 = static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
  // Nothing shows within 96 pixels of (400, 556). Past that the ramp reaches 1 at about 152
  // pixels, and squaring it keeps the start soft: 128 pixels away gives about 0.27.
  if (d2 < 9216) return 0.0f;
  const float ramp = static_cast<float>(d2 - 9216) * 0.00007233796f;
  return std::min(1.0f, ramp * ramp);
}

void DrawScorePanels(int alpha, const TableHudState& hud) {
  // Drawn in a pass of its own, so the dealer sign lies under the panels and remains when the
  // opacity mode hides them.
  ForEachSeatedPlayer([](int, const Player& p) { DrawDealerMarker(p); });
  const int a = PanelAlpha(alpha, hud.panelOpacityMode);
  if (a != 0) {
    const InputState& input = *GetInputState();
    const int humanAlpha =
        static_cast<int>(std::trunc(static_cast<float>(a) * PointerFade(input.x, input.y)));
    ForEachSeatedPlayer([&](int record, const Player& p) {
      // The fade goes by record 0 here, while the portrait's fade goes by screen seat 0.
      const int own = record == 0 ? humanAlpha : a;
      const PanelAnchor& at = kScorePanelAnchors[p.screenSeat];
      DrawPanelBackground(at, p, own);
      DrawPointGlyphs(PointGlyphs(p.points, false), at.x + 160, at.y + 16, own);
      DrawMarkers(p, own);
    });
    // Names wait until every panel is down, so no background drawn later can cover one.
    ForEachSeatedPlayer([&](int record, const Player& p) {
      DrawName(kScorePanelAnchors[p.screenSeat], record, record == 0 ? humanAlpha : a);
    });
  }
  // Called even with alpha 0, because the speech bubbles are drawn in there at full strength.
  DrawSeatPortraits(a);
}

void DrawScorePanelsFading(int alpha) {
  if (alpha != 0) {
    ForEachSeatedPlayer([&](int record, const Player& p) {
      const PanelAnchor& at = kScorePanelAnchors[p.screenSeat];
      // The background gets half the alpha of the figures and name, and the pointer does not fade
      // this panel.
      DrawPanelBackground(at, p, alpha / 2);
      DrawDealerMarker(p);
      DrawPointGlyphs(PointGlyphs(p.points, true), at.x + 160, at.y + 16, alpha);
      // The pending change sits one 16-pixel row below the points; a change of zero shows as a
      // single 0.
      DrawPointGlyphs(PointGlyphs(p.pendingChange, false), at.x + 160, at.y + 32, alpha);
      DrawName(at, record, alpha);
    });
  }
  DrawSeatPortraits(alpha);
}

void DrawSeatPortraits(int alpha) {
  struct SeatPlaces {
    PanelAnchor portrait;
    PanelAnchor bubble;
    bool rightSide;
  };
  // Indexed by screen seat; the flag passed to the speech bubble is true for seats 2 and 3.
  static constexpr SeatPlaces kPlaces[4] = {{{328, 561}, {512, 522}, false},
                                            {{616, 301}, {736, 296}, false},
                                            {{328, 57}, {288, 92}, true},
                                            {{40, 301}, {66, 296}, true}};
  const InputState& input = *GetInputState();
  ForEachSeatedPlayer([&](int, const Player& p) {
    const SeatPlaces& at = kPlaces[p.screenSeat];
    // Turns the percent into the 0 to 1 scale that PointerFade also uses, so the two can be
    // multiplied.
    float portraitAlpha = static_cast<float>(alpha) * 0.01f;
    if (p.screenSeat == 0) portraitAlpha *= PointerFade(input.x, input.y);
    GetTableArtHooks().DrawPortrait(p.characterId, -1, at.portrait.x, at.portrait.y, portraitAlpha, 0.5f,
                                    0.5f);
    // A negative line id means no bubble; 0 is a valid line.
    if (p.speechLineId >= 0) {
      DrawSpeechBubble(p.screenSeat, p.characterId, p.speechLineId, at.bubble.x, at.bubble.y, at.rightSide,
                       1.0f);
    }
  });
}

}  // namespace zeq
