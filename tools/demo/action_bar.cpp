// The action bar's button panel and the quit confirmation of the match.
#include "platform/cp932.h"
#include "platform/image.h"
#include "tools/action_bar_pictures.h"
#include "tools/demo_content.h"

ZEQ_DEMO_CONTENT(action_bar) {
  using namespace zeq::tools;
  data.AddToArchive(DemoArchive::kBase, zeq::platform::Utf8ToCp932("メニューパネル.png"),
                    zeq::platform::EncodePng(PaintActionMenuPanel().ToImage()));
  data.AddToArchive(DemoArchive::kBase, "zeqres47.png",
                    zeq::platform::EncodePng(PaintConfirmDialog().ToImage()));
}
