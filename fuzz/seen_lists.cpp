// The seen-lists blob of the save file, restored onto two characters with pictures; whatever
// the bytes, the registry then answers its states and builds a blob again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "table/character_registry.h"

namespace {

std::unique_ptr<zeq::Character> WithPictures(int count) {
  auto c = std::make_unique<zeq::Character>();
  for (int i = 0; i < count; ++i) {
    zeq::PictureInfo p;
    p.fileName = "p" + std::to_string(i) + ".pg8";
    p.pictureNumber = i;
    p.fileSize = 1000 + i;
    c->pictures.emplace(zeq::PictureKey(i, 0), std::move(p));
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zeq::CharacterRegistry registry;
  registry.Insert("amy:Amy", WithPictures(2));
  registry.Insert("zed:Zed", WithPictures(3));
  registry.RestoreSeenLists({data, size});
  std::vector<int32_t> states(3, 0);
  for (int32_t id = 0; id < 2; ++id) {
    registry.GetPictureStates(id, states);
    registry.GetSeenFlags(id, states);
  }
  (void)registry.BuildSaveBlob();
  return 0;
}
