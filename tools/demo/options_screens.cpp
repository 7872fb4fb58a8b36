// The options screens: background, button sheet, the five pages with their marker sheets, and
// the match's table page.
#include "engine/option_pages.h"
#include "platform/image.h"
#include "tools/demo_content.h"
#include "tools/options_pictures.h"

ZEQ_DEMO_CONTENT(options_screens) {
  using namespace zeq::tools;
  using zeq::platform::EncodePng;
  data.AddToArchive(DemoArchive::kBase, zeq::kOptionsBackgroundPicture, EncodePng(PaintOptionsBackground()));
  data.AddToArchive(DemoArchive::kBase, zeq::kOptionButtonsPicture, EncodePng(PaintOptionButtonSheet()));
  for (const zeq::OptionPage& page : zeq::OptionPages()) {
    data.AddToArchive(DemoArchive::kBase, page.picture, EncodePng(PaintOptionPage(page, false)));
    data.AddToArchive(DemoArchive::kBase, page.markerPicture, EncodePng(PaintOptionMarkers(page)));
  }
  data.AddToArchive(DemoArchive::kBase, zeq::kInGameTablePagePicture,
                    EncodePng(PaintOptionPage(*zeq::FindOptionPage(1), true)));
}
