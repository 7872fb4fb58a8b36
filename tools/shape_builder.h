// Assembles .x meshes from quads, boxes and flat discs for the demo models.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/math3d.h"
#include "platform/xfile_reader.h"

namespace zeq::tools {

class ShapeBuilder {
 public:
  static constexpr uint32_t kNoFace = 0xFFFFFFFF;

  uint32_t AddMaterial(const platform::XMaterial& material);
  // Four corners going round the quad; the winding is fixed up to face `normal`.
  void AddQuad(const std::array<platform::Vec3, 4>& corners, const std::array<platform::Vec2, 4>& uvs,
               const platform::Vec3& normal, uint32_t material);
  // An axis-aligned box; one material per face in the order +y, -y, +x, -x, +z, -z, kNoFace
  // leaving that face out. The +y face maps the whole texture with u along +x and v along -z,
  // so a picture's top edge lies toward +z.
  void AddBox(const platform::Vec3& min, const platform::Vec3& max, const std::array<uint32_t, 6>& materials);
  // A flat many-sided disc facing `normal`, spanned by the two in-plane axes.
  void AddDisc(const platform::Vec3& centre, const platform::Vec3& normal, const platform::Vec3& axisU,
               const platform::Vec3& axisV, float radius, uint32_t material);

  platform::XMesh Finish(const std::string& name) const;

 private:
  platform::XMesh mesh_;
};

}  // namespace zeq::tools
