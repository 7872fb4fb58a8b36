/*
 * Draws the action bar in two layers: a black band whose place follows from the slide, then ten
 * cells cut from one panel picture and fitted into that band. Which cell stands at a position
 * depends on the menu's mode, on the enable flag and on whether the menu's current command is that
 * button's. Drawing changes nothing in the menu, so what shows is the state the last update left.
 */
#include "engine/graphics_device.h"
#include "engine/texture_cache.h"
#include "table/action_menu.h"

namespace zeq {
namespace {

// Rows of the panel picture: mode 0 in the first three, the nine-terminals pair below them.
constexpr float kEnabledRow = 0.0f;
constexpr float kDisabledRow = 40.0f;
constexpr float kPointedRow = 80.0f;
constexpr float kNineTerminalsEnabledRow = 120.0f;
constexpr float kNineTerminalsDisabledRow = 160.0f;
constexpr float kNineTerminalsPointedRow = 200.0f;
constexpr float kNineTerminalsColumn = 640.0f;
// The blank disabled cell that stands for every position without a button in mode 1.
constexpr float kBlankCellX = 160.0f;
constexpr float kBlankCellY = kDisabledRow;

RectF PanelCell(const ActionMenu& menu, int position) {
  const MenuCommand command = ActionMenuButtonCommand(menu.mode, position);
  const bool enabled = command != MenuCommand::kNone && menu.enableFlags[menu.mode][position] != 0;
  // A position without a button is never enabled, so its kNone cannot match a menu whose command
  // is also kNone.
  const bool pointed = enabled && menu.command == command;
  float x = static_cast<float>(position * kActionMenuButtonWidth);
  float y = 0.0f;
  if (menu.mode == kActionMenuCommandMode) {
    y = !enabled ? kDisabledRow : pointed ? kPointedRow : kEnabledRow;
  } else if (command == MenuCommand::kNone) {
    x = kBlankCellX;
    y = kBlankCellY;
  } else {
    // Positions 0 and 1 take their cells from x 640 and 720 of the picture.
    x = kNineTerminalsColumn + position * kActionMenuButtonWidth;
    y = !enabled ? kNineTerminalsDisabledRow : pointed ? kNineTerminalsPointedRow : kNineTerminalsEnabledRow;
  }
  return {x, y, x + kActionMenuButtonWidth, y + kActionMenuButtonHeight};
}

}  // namespace

RectF ActionMenuBand(float slide) {
  const float t = slide - 15.5f;
  // Fully out, slide 20.5 gives t = 5 and a band from y 560 to about 603.6.
  return {0.0f, 600.0f - 8.0f * t, 800.0f, 640.0f - 7.2727275f * t};
}

void ActionMenu::Draw() const {
  GraphicsDevice& device = *GetGraphicsDevice();
  const RectF band = ActionMenuBand(slide);
  device.FillRect(band, 50, 0x000000);
  const TextureEntry* panel = GetTextureCache()->Use(kActionMenuPicture);
  // Without the picture the band is already filled, so the bar shows as a plain strip.
  if (panel == nullptr) return;
  for (int position = 0; position < kActionMenuPositions; ++position) {
    float corners[4] = {static_cast<float>(position * kActionMenuButtonWidth), band.top,
                        static_cast<float>((position + 1) * kActionMenuButtonWidth), band.bottom};
    AdjustScreenPoints(corners, 2);
    device.DrawSpritePercent(panel, PanelCell(*this, position),
                             {corners[0], corners[1], corners[2], corners[3]}, 100, 0, 100, 100);
  }
}

}  // namespace zeq
