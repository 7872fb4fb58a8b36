// The action bar's button panel (which also carries the draw notices painted into the space the
// buttons leave) and the quit confirmation of the match.
#include "platform/cp932.h"
#include "platform/image.h"
#include "tools/action_bar_pictures.h"
#include "tools/demo_content.h"
#include "tools/hud_pictures.h"

ZEQ_DEMO_CONTENT(action_bar) {
  using namespace zeq::tools;
  Painter panel = PaintActionMenuPanel();
  PaintDrawNotices(panel);
  data.AddToArchive(DemoArchive::kBase, zeq::platform::Utf8ToCp932("メニューパネル.png"),
                    zeq::platform::EncodePng(panel.ToImage()));
  data.AddToArchive(DemoArchive::kBase, "zeqres47.png",
                    zeq::platform::EncodePng(PaintConfirmDialog().ToImage()));
}
