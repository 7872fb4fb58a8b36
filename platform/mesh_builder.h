// Turns a decoded .x mesh into what the drawing device takes: one vertex per distinct
// (position, normal) corner, polygons fanned into triangles, and the triangles sorted into one
// subset per material, subset j drawing with material j.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math3d.h"
#include "platform/xfile_reader.h"

namespace zeq::platform {

struct BuiltVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshSubset {
  uint32_t firstIndex = 0;  // into BuiltMesh::indices
  uint32_t indexCount = 0;  // three per triangle; 0 for a material no face uses
};

struct BuiltMesh {
  std::vector<BuiltVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshSubset> subsets;   // one per material
  std::vector<XMaterial> materials;  // a mesh without a material list gets one plain white material
};

BuiltMesh BuildMesh(const XMesh& mesh);

struct BoundingBox {
  Vec3 max;
  Vec3 min;
};

// The axis-aligned box of the points; all zero for none.
BoundingBox ComputeBoundingBox(std::span<const Vec3> points);

}  // namespace zeq::platform
