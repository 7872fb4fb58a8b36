// Turns a decoded .x mesh into what the drawing device takes: one vertex per distinct
// (position, normal) corner and polygons fanned into triangles, each triangle carrying its
// material as its attribute, so that subset j of the device's mesh draws with material j.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/draw_types.h"
#include "platform/math3d.h"
#include "platform/xfile_reader.h"

namespace zeq::platform {

struct BuiltMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;         // three per triangle
  std::vector<uint32_t> faceAttributes;  // per triangle: its material
  std::vector<XMaterial> materials;      // a mesh without a material list gets one plain white material
};

BuiltMesh BuildMesh(const XMesh& mesh);

struct BoundingBox {
  Vec3 max;
  Vec3 min;
};

// The axis-aligned box of the points; all zero for none.
BoundingBox ComputeBoundingBox(std::span<const Vec3> points);

}  // namespace zeq::platform
