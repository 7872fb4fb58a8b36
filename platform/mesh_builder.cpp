#include "platform/mesh_builder.h"

#include <algorithm>
#include <unordered_map>

namespace zeq::platform {
namespace {

// A face's own normal, for meshes that carry none; corners wind clockwise seen from the front.
Vec3 FaceNormal(const XMesh& mesh, const std::vector<uint32_t>& face) {
  const Vec3& a = mesh.positions[face[0]];
  return Normalize(Cross(mesh.positions[face[1]] - a, mesh.positions[face[2]] - a));
}

}  // namespace

BuiltMesh BuildMesh(const XMesh& mesh) {
  BuiltMesh built;
  built.materials = mesh.materials;
  if (built.materials.empty()) built.materials.push_back(XMaterial{});
  const bool haveNormals = !mesh.normalFaces.empty();
  const bool haveTexCoords = !mesh.texCoords.empty();

  // Corners sharing a position and a normal share a vertex; without normals in the file every
  // face gets its own vertices so that each face is lit flat.
  std::unordered_map<uint64_t, uint32_t> cornerVertex;
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    const std::vector<uint32_t>& face = mesh.faces[f];
    Vec3 flatNormal = haveNormals ? Vec3{} : FaceNormal(mesh, face);
    std::vector<uint32_t> corners(face.size());
    for (size_t c = 0; c < face.size(); ++c) {
      uint32_t position = face[c];
      uint32_t normal = haveNormals ? mesh.normalFaces[f][c] : 0;
      auto make = [&] {
        const Vec3& p = mesh.positions[position];
        Vec3 n = haveNormals ? Normalize(mesh.normals[normal]) : flatNormal;
        Vec2 uv = haveTexCoords ? mesh.texCoords[position] : Vec2{};
        built.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        return static_cast<uint32_t>(built.vertices.size() - 1);
      };
      if (haveNormals) {
        uint64_t key = (static_cast<uint64_t>(position) << 32) | normal;
        auto [it, inserted] = cornerVertex.try_emplace(key, 0);
        if (inserted) it->second = make();
        corners[c] = it->second;
      } else {
        corners[c] = make();
      }
    }
    uint32_t material = mesh.faceMaterials.empty() ? 0 : mesh.faceMaterials[f];
    for (size_t c = 1; c + 1 < corners.size(); ++c) {
      built.indices.insert(built.indices.end(), {corners[0], corners[c], corners[c + 1]});
      built.faceAttributes.push_back(material);
    }
  }
  return built;
}

BoundingBox ComputeBoundingBox(std::span<const Vec3> points) {
  if (points.empty()) return {};
  BoundingBox box{points[0], points[0]};
  for (const Vec3& p : points) {
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
  }
  return box;
}

}  // namespace zeq::platform
