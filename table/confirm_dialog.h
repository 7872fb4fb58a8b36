// The yes/no overlay that confirms quitting the match. The Quit command of the action bar shows
// it; the Table polls HitTest until a click on yes or no hides it again, and the match frame
// draws it over the table while the bar slides away.
#pragma once

namespace zeq {

constexpr char kConfirmDialogPicture[] = "zeqres47.png";

constexpr int kConfirmDialogHidden = 0;
constexpr int kConfirmDialogShown = 1;

// HitTest's results.
constexpr int kConfirmNone = 0;
constexpr int kConfirmYes = 1;
constexpr int kConfirmNo = 2;

struct ConfirmDialog {
  // Reads this step's left click: kConfirmYes or kConfirmNo (hiding the dialog) when it lands
  // strictly inside that button's hit band, else kConfirmNone. Shows the normal pointer.
  int HitTest();
  // Only while shown: the screen darkened by how far the action bar at `barSlide` has slid
  // away, the dialog, and the lit button under the pointer.
  void Draw(float barSlide) const;

  int state = kConfirmDialogHidden;
};

// The button whose hit band (y strictly between 288 and 312, x strictly between 264 and 392 for
// yes, 408 and 536 for no) holds (x, y); kConfirmNone elsewhere. The lit buttons drawn for it
// are taller than this band.
int ConfirmDialogButtonAt(int x, int y);

// The percent the screen is darkened by while the action bar stands at `slide`: 50 once the
// bar is in, falling to 0 as it comes fully out.
int ConfirmDialogDarkness(float slide);

ConfirmDialog* GetConfirmDialog();
void DeleteConfirmDialog();

}  // namespace zeq
