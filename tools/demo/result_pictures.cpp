// The pictures of the win display and the standings.
#include "tools/result_pictures.h"

#include "tools/demo_content.h"

// The file names are literals paired with their painters only by these calls; swapping two would
// still compile and store each picture under the other's name.
ZEQ_DEMO_CONTENT(result_pictures) {
  using namespace zeq::tools;
  using zeq::platform::EncodePng;
  data.AddToArchive(DemoArchive::kBase, "zeqres25.png", EncodePng(PaintYakuNames()));
  data.AddToArchive(DemoArchive::kBase, "zeqres24.png", EncodePng(PaintSpecialYakuNames()));
  data.AddToArchive(DemoArchive::kBase, "zeqres26.png", EncodePng(PaintWinDigits()));
  data.AddToArchive(DemoArchive::kBase, "zeqres22.png", EncodePng(PaintStandingsBackground()));
  data.AddToArchive(DemoArchive::kBase, "zeqres27.png", EncodePng(PaintStandingsTile()));
}
