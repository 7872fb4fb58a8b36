/*
 * Maps pointer positions to column slots, list rows and scroll arrows, and gives the rectangles
 * the screens draw into. ColumnSlotAt and ListRowAt test the very rectangles ColumnSlot and
 * ListRow return, so a change of geometry moves both.
 */
#include "app/screen_layout.h"

#include "engine/input_state.h"
#include "engine/sound_player.h"

namespace zeq {

void FadePictures(std::vector<FadingPicture>& pictures) {
  for (FadingPicture& p : pictures) p.alpha -= 0.1f;
  std::erase_if(pictures, [](const FadingPicture& p) { return p.alpha <= 0; });
}

bool IsOnTriangle(const float triangle[6], int x, int y) {
  const float point[2] = {static_cast<float>(x), static_cast<float>(y)};
  return PointInTriangle2D(triangle, point) != 0;
}

bool IsInsideStrictly(const RectF& r, int x, int y) {
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  return fx > r.left && fx < r.right && fy > r.top && fy < r.bottom;
}

RectF ColumnSlot(int i) {
  const auto top = static_cast<float>(40 + 104 * i);
  return {40, top, 136, top + 96};
}

// The slot's top plus half its height of 96: 40 + 48 = 88 for slot 0.
float ColumnSlotCentreY(int i) { return static_cast<float>(88 + 104 * i); }

int ColumnSlotAt(int x, int y) {
  for (int i = 0; i < kColumnSlots; ++i) {
    if (IsInsideStrictly(ColumnSlot(i), x, y)) return i;
  }
  return -1;
}

RectF ListRow(int r) {
  const auto top = static_cast<float>(128 + 32 * r);
  // Rows are 30 high at a pitch of 32, so y 158 to 160 lies between rows 0 and 1 and ListRowAt
  // gives -1 there.
  return {160, top, 576, top + 30};
}

int ListRowAt(int x, int y) {
  for (int r = 0; r < kListRows; ++r) {
    if (IsInsideStrictly(ListRow(r), x, y)) return r;
  }
  return -1;
}

bool StepScrollArrow(const float triangle[6], bool enabled, int& hover, bool hoverSound) {
  InputState& input = *GetInputState();
  if (!enabled || !IsOnTriangle(triangle, input.x, input.y)) {
    hover = 0;
    return false;
  }
  input.cursorKind = kCursorPointer;
  // The caller keeps `hover` between steps, so the sound plays once on entering, not on each pass.
  if (hover == 0 && hoverSound) GetSoundPlayer()->Play(kHoverSound);
  hover = 1;
  return input.leftClicked != 0;
}

}  // namespace zeq
