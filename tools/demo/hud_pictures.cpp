// The pictures of the match's 2D layer: centre panel, score panel, Latin glyphs, markers and the
// speech-balloon window. The draw notices go into the action bar's sheet with its piece.
#include "tools/hud_pictures.h"

#include "engine/hud_picture_names.h"
#include "tools/demo_content.h"

ZEQ_DEMO_CONTENT(hud_pictures) {
  using namespace zeq::tools;
  using zeq::platform::EncodePng;
  data.AddToArchive(DemoArchive::kBase, zeq::kCentrePanelPicture, EncodePng(PaintCentrePanelSheet()));
  data.AddToArchive(DemoArchive::kBase, zeq::kScorePanelPicture, EncodePng(PaintScorePanelSheet()));
  data.AddToArchive(DemoArchive::kBase, zeq::kLatinGlyphPicture, EncodePng(PaintLatinGlyphSheet()));
  data.AddToArchive(DemoArchive::kBase, zeq::kMarkerPicture, EncodePng(PaintMarkerSheet()));
  data.AddToArchive(DemoArchive::kBase, zeq::kBalloonWindowPicture, EncodePng(PaintBalloonWindow()));
}
