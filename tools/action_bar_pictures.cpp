/*
 * Paints the sheets for the table's command buttons and the quit question. Both go through
 * PaintButton, which draws a rounded plate inside a cell and shrinks the label to fit, while a
 * ButtonLook supplies the colours. The same labels are repeated at fixed offsets in different
 * looks, so a button's state is chosen by where the sheet is read.
 */
#include "tools/action_bar_pictures.h"

#include <string_view>

#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

struct ButtonLook {
  // Colours are 0xAARRGGBB; the disabled fill's alpha of 0xD0 lets a little of the background
  // through.
  uint32_t fill;
  uint32_t edge;
  uint32_t text;
};

constexpr ButtonLook kEnabled{0xFF1F3D66, 0xFFA9C6EC, 0xFFFFFFFF};
constexpr ButtonLook kDisabled{0xD0383C42, 0xFF5C6068, 0xFF8A8E96};
constexpr ButtonLook kPointed{0xFFF0A830, 0xFFFFF2C8, 0xFF2A1600};

constexpr int kCell = 80;
constexpr int kCellHeight = 40;

// The largest glyph height up to `largest` at which the label fits `width` pixels.
TextStyle FittingStyle(std::string_view label, int width, int largest, uint32_t colour) {
  // Shrinks one pixel at a time from `largest`; 10 is the floor, whether the label fits or not.
  TextStyle style{largest, colour, true};
  while (style.cellHeight > 10 && MeasureText(label, style) > width) --style.cellHeight;
  return style;
}

void PaintButton(Painter& painter, const platform::RectI& box, std::string_view label, const ButtonLook& look,
                 int glyphHeight) {
  // The inset turns an 80 x 40 cell into a 74 x 34 plate, which keeps neighbouring plates apart.
  const Point topLeft{box.left + 3.0f, box.top + 3.0f};
  const Point bottomRight{box.right - 3.0f, box.bottom - 3.0f};
  painter.FillRoundBox(topLeft, bottomRight, 7.0f, look.fill);
  painter.StrokeRoundBox(topLeft, bottomRight, 7.0f, 1.5f, look.edge);
  // An 80-pixel cell leaves 68 for the label: the inset of 3 and another 3 of plate on each side.
  PaintTextCentred(painter, box, label, FittingStyle(label, box.Width() - 12, glyphHeight, look.text));
}

}  // namespace

Painter PaintActionMenuPanel() {
  Painter panel(800, 240, 800, 240, 0x00000000);
  // Position 2 has no button: its cells stay clear.
  constexpr std::string_view kLabels[10] = {"終了", "ルール", "",     "ポン", "チー",
                                            "カン", "リーチ", "ツモ", "ロン", "キャンセル"};
  constexpr std::string_view kNineTerminals[2] = {"流局", "続行"};
  struct Row {
    int top;
    const ButtonLook& look;
  };
  const Row rows[3] = {{0, kEnabled}, {40, kDisabled}, {80, kPointed}};
  for (const Row& row : rows) {
    for (int i = 0; i < 10; ++i) {
      // Skipping the cell without closing the gap keeps x equal to i * 80, so the next label, at
      // position 3, still starts at 240.
      if (kLabels[i].empty()) continue;
      PaintButton(panel, {i * kCell, row.top, (i + 1) * kCell, row.top + kCellHeight}, kLabels[i], row.look,
                  18);
    }
    for (int i = 0; i < 2; ++i) {
      // These lie under cells 8 and 9, 120 pixels lower: the pointed-at second button starts at
      // (720, 200) and ends in the sheet's corner.
      const int left = 640 + i * kCell;
      const int top = 120 + row.top;
      PaintButton(panel, {left, top, left + kCell, top + kCellHeight}, kNineTerminals[i], row.look, 18);
    }
  }
  return panel;
}

Painter PaintConfirmDialog() {
  Painter dialog(304, 128, 304, 128, 0x00000000);
  // The frame stops at y 95 because the strip from 96 down holds the lit answers.
  dialog.FillRoundBox({1, 1}, {303, 95}, 10, 0xF0142232);
  dialog.StrokeRoundBox({1, 1}, {303, 95}, 10, 2, 0xFFB8CCE4);
  PaintTextCentred(dialog, {0, 12, 304, 56}, "対局を終了しますか？", {20, 0xFFFFFFFF, true});
  // The plates sit a little wider and taller than the hit bands (x 16..144 and 160..288,
  // y 66..90), so a pointer anywhere on a band is on its plate.
  constexpr std::string_view kAnswers[2] = {"はい", "いいえ"};
  for (int i = 0; i < 2; ++i) {
    const int left = i * 152;
    PaintButton(dialog, {left + 10, 64, left + 142, 96}, kAnswers[i], kEnabled, 18);
    // The lit copy has the same x and size 32 pixels lower, so it can replace the plain one
    // without a shift.
    PaintButton(dialog, {left + 10, 96, left + 142, 128}, kAnswers[i], kPointed, 18);
  }
  return dialog;
}

}  // namespace zeq::tools
