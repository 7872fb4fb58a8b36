// Any bytes through the .x reader and the mesh builder: nothing may crash, hang or read past
// the buffer.
#include <cstddef>
#include <cstdint>

#include "platform/mesh_builder.h"
#include "platform/xfile_reader.h"

namespace {

void Visit(const zeq::platform::XFile& file, const zeq::platform::XNode& node) {
  if (auto mesh = zeq::platform::ReadXMesh(file, node)) {
    zeq::platform::BuiltMesh built = zeq::platform::BuildMesh(*mesh);
    zeq::platform::ComputeBoundingBox(mesh->positions);
    (void)built;
  }
  (void)zeq::platform::ReadXFrameTransform(node);
  (void)zeq::platform::ReadXAnimationKey(node);
  for (const auto& child : node.children) {
    if (child.node) Visit(file, *child.node);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = zeq::platform::ParseXFile({data, size});
  if (!file) return 0;
  for (const auto* node : file->TopLevel()) Visit(*file, *node);
  return 0;
}
