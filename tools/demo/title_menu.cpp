// The title menu: its two background tiles, the title art and glow, and the button sheet.
#include "platform/image.h"
#include "tools/demo_content.h"
#include "tools/title_pictures.h"

ZEQ_DEMO_CONTENT(title_menu) {
  using namespace zeq::tools;
  using zeq::platform::EncodePng;
  data.AddToArchive(DemoArchive::kBase, "zeqres11.png", EncodePng(PaintTitleBackTile()));
  data.AddToArchive(DemoArchive::kBase, "zeqres12.png", EncodePng(PaintTitleFrontTile()));
  data.AddToArchive(DemoArchive::kBase, "zeqres13.png", EncodePng(PaintTitleArt()));
  data.AddToArchive(DemoArchive::kBase, "zeqres14.png", EncodePng(PaintTitleGlow()));
  data.AddToArchive(DemoArchive::kBase, "zeqres45.png", EncodePng(PaintTitleButtons()));
}
