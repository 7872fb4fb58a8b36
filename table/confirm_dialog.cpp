/*
 * Keeps the single quit dialog, made on first request, and turns a left click into yes, no or
 * nothing. The button test is a free function of the pointer's position, so clicking and lighting
 * a button follow the same bands.
 */
#include "table/confirm_dialog.h"

#include <memory>

#include "engine/input_state.h"

namespace zeq {
namespace {

std::unique_ptr<ConfirmDialog> gConfirmDialog;

constexpr int kHitTop = 288;
constexpr int kHitBottom = 312;
constexpr int kYesLeft = 264;
constexpr int kYesRight = 392;
constexpr int kNoLeft = 408;
constexpr int kNoRight = 536;

}  // namespace

int ConfirmDialogButtonAt(int x, int y) {
  // The edges themselves miss: x 264 or y 288 gives none, as does the gap from 392 to 408 between
  // the buttons.
  if (y <= kHitTop || y >= kHitBottom) return kConfirmNone;
  if (x > kYesLeft && x < kYesRight) return kConfirmYes;
  if (x > kNoLeft && x < kNoRight) return kConfirmNo;
  return kConfirmNone;
}

int ConfirmDialog::HitTest() {
  // The state is not looked at here, so poll only while the dialog is shown.
  InputState& input = *GetInputState();
  input.cursorKind = kCursorPointer;
  if (input.leftClicked == 0) return kConfirmNone;
  const int button = ConfirmDialogButtonAt(input.x, input.y);
  if (button != kConfirmNone) state = kConfirmDialogHidden;
  return button;
}

int ConfirmDialogDarkness(float slide) {
  // 1 / 20.5 in single precision, so the bar fully out darkens nothing.
  return 50 - static_cast<int>(slide * 0.04878049f * 50.0f);
}

ConfirmDialog* GetConfirmDialog() {
  if (gConfirmDialog == nullptr) gConfirmDialog = std::make_unique<ConfirmDialog>();
  return gConfirmDialog.get();
}

void DeleteConfirmDialog() { gConfirmDialog.reset(); }

}  // namespace zeq
