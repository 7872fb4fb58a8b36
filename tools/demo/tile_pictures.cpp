// The tile faces, the starting-dealer marker's faces and the riichi stick's picture.
#include "tools/tile_pictures.h"

#include "platform/image.h"
#include "tools/demo_content.h"

ZEQ_DEMO_CONTENT(tile_pictures) {
  using namespace zeq::tools;
  for (const std::string& name : TablePictureNames()) {
    data.AddToArchive(DemoArchive::kBase, name, zeq::platform::EncodePng(PaintTablePicture(name)->ToImage()));
  }
}
