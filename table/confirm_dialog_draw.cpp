/*
 * Paints the quit dialog in layers: a black veil over the 800 by 600 screen, the dialog picture,
 * then the lit cell of the button under the pointer. The veil comes before the texture lookup, so
 * a missing picture still darkens the screen.
 */
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/texture_cache.h"
#include "table/confirm_dialog.h"

namespace zeq {
namespace {

constexpr RectF kDialogSource{0, 0, 304, 96};
constexpr RectF kDialogPlace{248, 222, 552, 318};
// Both lit cells keep their size of 152 by 32 and meet at x 400, though neither lights between the
// hit bands.
constexpr RectF kLitYesSource{0, 96, 152, 128};
constexpr RectF kLitYesPlace{248, 286, 400, 318};
constexpr RectF kLitNoSource{152, 96, 304, 128};
constexpr RectF kLitNoPlace{400, 286, 552, 318};

}  // namespace

void ConfirmDialog::Draw(float barSlide) const {
  if (state != kConfirmDialogShown) return;
  GraphicsDevice& device = *GetGraphicsDevice();
  device.FillRect({0, 0, 800, 600}, ConfirmDialogDarkness(barSlide), 0x000000);
  const TextureEntry* picture = GetTextureCache()->Use(kConfirmDialogPicture);
  if (picture == nullptr) return;
  device.DrawSpritePercent(picture, kDialogSource, kDialogPlace, 100, 0, 100, 100);
  const InputState& input = *GetInputState();
  const int lit = ConfirmDialogButtonAt(input.x, input.y);
  if (lit == kConfirmYes) device.DrawSpritePercent(picture, kLitYesSource, kLitYesPlace, 100, 0, 100, 100);
  if (lit == kConfirmNo) device.DrawSpritePercent(picture, kLitNoSource, kLitNoPlace, 100, 0, 100, 100);
}

}  // namespace zeq
