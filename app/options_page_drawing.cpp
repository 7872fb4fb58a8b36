// Drawing the options screens' pieces: the background, the button strip and the pages, each page
// a full-screen picture with one marker cell per row cut from the band of the row's value.
#include "app/options_pages.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/option_pages.h"
#include "engine/quad_drawer.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

constexpr RectF kWholeScreen{0, 0, 800, 600};

void Draw(const TextureEntry* picture, const RectF& source, RectF destination, int alpha) {
  // Adjusts the rectangle in place as two points, left-top and right-bottom, which needs the four
  // RectF floats to stay in that order. It is passed by value for this; the source stays in
  // picture pixels.
  AdjustScreenPoints(&destination.left, 2);
  GetGraphicsDevice()->DrawSpritePercent(picture, source, destination, alpha, 0, 100, 100);
}

RectF ToRectF(int left, int top, int right, int bottom) {
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom)};
}

// `alpha` is the screen's; the page fades it further. `fixedAlpha` is the alpha of the rows the
// page cannot change (the match's view of the three-way choice).
void DrawPage(const GameOptions& options, const OptionPage& page, const char* picture, int alpha,
              int fixedAlpha) {
  if (const TextureEntry* full = GetTextureCache()->Use(picture))
    Draw(full, kWholeScreen, kWholeScreen, alpha);
  // A missing page picture does not stop the markers, while a missing marker picture ends the page
  // with just its background.
  const TextureEntry* markers = GetTextureCache()->Use(page.markerPicture);
  if (markers == nullptr) return;
  // The working words are read, so a click shows its new marker before anything is committed.
  const uint32_t word = options.working[page.word];
  for (const OptionRow& row : page.rows) {
    const int sourceY = OptionMarkerSourceY(row, word);
    Draw(markers, ToRectF(0, sourceY, page.markerCellWidth, sourceY + kOptionRowHeight),
         ToRectF(row.markerLeft, row.top, row.markerRight, row.top + kOptionRowHeight),
         row.fixedInMatch ? fixedAlpha : alpha);
  }
}

void DrawTitlePage(GameOptions& options, int tab, int alpha) {
  // The tab must name an existing page, since the lookup's result is used without a null test.
  // Passing alpha twice below draws the rows fixed in a match like the others.
  const OptionPage& page = *FindOptionPage(tab);
  DrawPage(options, page, page.picture, alpha, alpha);
}

}  // namespace

void DrawOptionsBackground(int alpha) {
  const TextureEntry* picture = GetTextureCache()->Use(kOptionsBackgroundPicture);
  if (picture == nullptr) return;
  const RectF whole = ToRectF(0, 0, picture->imageWidth, picture->imageHeight);
  Draw(picture, whole, whole, alpha);
}

void DrawOptionButtons(GameOptions& options, int alpha) {
  const TextureEntry* sheet = GetTextureCache()->Use(kOptionButtonsPicture);
  if (sheet == nullptr) return;
  for (int button = 1; button <= kOptionButtonCount; ++button) {
    const OptionButtonCell& cell = kOptionButtonCells[button - 1];
    // The sheet holds the normal buttons in its top 32 pixel rows and the hovered ones in the next
    // 32. hoveredButton is 0 when the pointer is on none, which matches no button.
    const int sourceTop = options.hoveredButton == button ? 32 : 0;
    Draw(sheet, ToRectF(cell.sourceLeft, sourceTop, cell.sourceRight, sourceTop + 32),
         ToRectF(cell.drawLeft, kOptionButtonTop, cell.drawRight, kOptionButtonBottom), alpha);
  }
}

// The page functions share one signature so that DrawOptionsScreen can pick them from a table by
// tab.
void DrawTablePage(GameOptions& options, int alpha) { DrawTitlePage(options, 1, alpha); }
void DrawRulePageA(GameOptions& options, int alpha) { DrawTitlePage(options, 2, alpha); }
void DrawRulePageB(GameOptions& options, int alpha) { DrawTitlePage(options, 3, alpha); }
void DrawRulePageC(GameOptions& options, int alpha) { DrawTitlePage(options, 4, alpha); }
void DrawRulePageD(GameOptions& options, int alpha) { DrawTitlePage(options, 5, alpha); }

void DrawInGameTablePage(GameOptions& options, int alpha) {
  const int pageFade = options.panelValues[0];
  if (pageFade < 1) return;
  // Multiplying before dividing keeps the integer percentages: alpha 80 at pageFade 50 gives 40
  // for the page and 20 for a row fixed in the match.
  DrawPage(options, *FindOptionPage(1), kInGameTablePagePicture, alpha * pageFade / 100,
           alpha * pageFade / 200);
}

}  // namespace zeq
