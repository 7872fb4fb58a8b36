/*
 * Builds an .x mesh by appending to one mesh object. Materials go in first, since the faces refer
 * to them by the index AddMaterial returns. Quads and discs push their own positions and texture
 * coordinates, then hand their index list to AddFlatFace; a box is six optional quads. Finish
 * hands out a named copy of what has been gathered so far.
 */
#include "tools/shape_builder.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zeq::tools {

using platform::Vec2;
using platform::Vec3;

namespace {

// A face lit flat: every corner takes the one normal.
void AddFlatFace(platform::XMesh& mesh, std::vector<uint32_t> face, const Vec3& normal, uint32_t material) {
  // Every corner repeats this one index. The normal faces and materials must gain one entry for
  // each face, in the same order, because a face is matched to them by position.
  const auto normalIndex = static_cast<uint32_t>(mesh.normals.size());
  mesh.normals.push_back(platform::Normalize(normal));
  mesh.normalFaces.push_back(std::vector<uint32_t>(face.size(), normalIndex));
  mesh.faces.push_back(std::move(face));
  mesh.faceMaterials.push_back(material);
}

}  // namespace

// Equal materials are not merged: adding one twice gives two indices. The first index is 0.
uint32_t ShapeBuilder::AddMaterial(const platform::XMaterial& material) {
  mesh_.materials.push_back(material);
  return static_cast<uint32_t>(mesh_.materials.size() - 1);
}

void ShapeBuilder::AddQuad(const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs,
                           const Vec3& normal, uint32_t material) {
  // The device culls counter-clockwise triangles, so a front face winds clockwise as seen from
  // outside; in this left-handed space that is the winding whose cross product points out.
  bool flip = platform::Dot(platform::Cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0;
  // Taken before any corner is pushed, so the face's indices run from base to base + 3. Corners
  // are not shared with neighbouring faces.
  auto base = static_cast<uint32_t>(mesh_.positions.size());
  std::vector<uint32_t> face;
  for (int i = 0; i < 4; ++i) {
    // Reversing the order turns the winding round; positions and uvs use the same c, so each
    // corner keeps its own texture point.
    int c = flip ? 3 - i : i;
    mesh_.positions.push_back(corners[c]);
    mesh_.texCoords.push_back(uvs[c]);
    face.push_back(base + static_cast<uint32_t>(i));
  }
  AddFlatFace(mesh_, std::move(face), normal, material);
}

void ShapeBuilder::AddBox(const Vec3& lo, const Vec3& hi, const std::array<uint32_t, 6>& materials) {
  const std::array<Vec2, 4> topUvs = {Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}};
  const std::array<Vec2, 4> noUvs = {};
  struct Side {
    std::array<Vec3, 4> corners;
    Vec3 normal;
  };
  // The order must match the materials array, and the +y side must stay first, as index 0 alone
  // gets the picture's uvs.
  const Side sides[6] = {
      {{Vec3{lo.x, hi.y, lo.z}, Vec3{lo.x, hi.y, hi.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{hi.x, hi.y, lo.z}},
       {0, 1, 0}},
      {{Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, lo.y, hi.z}, Vec3{hi.x, lo.y, hi.z}, Vec3{hi.x, lo.y, lo.z}},
       {0, -1, 0}},
      {{Vec3{hi.x, lo.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{hi.x, lo.y, hi.z}},
       {1, 0, 0}},
      {{Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, hi.y, lo.z}, Vec3{lo.x, hi.y, hi.z}, Vec3{lo.x, lo.y, hi.z}},
       {-1, 0, 0}},
      {{Vec3{lo.x, lo.y, hi.z}, Vec3{lo.x, hi.y, hi.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{hi.x, lo.y, hi.z}},
       {0, 0, 1}},
      {{Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, hi.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, lo.y, lo.z}},
       {0, 0, -1}},
  };
  for (int i = 0; i < 6; ++i) {
    if (materials[i] != kNoFace)
      AddQuad(sides[i].corners, i == 0 ? topUvs : noUvs, sides[i].normal, materials[i]);
  }
}

void ShapeBuilder::AddDisc(const Vec3& centre, const Vec3& normal, const Vec3& axisU, const Vec3& axisV,
                           float radius, uint32_t material) {
  // The disc is one 12-cornered face, with a corner every 30 degrees; corner 3 lies at centre +
  // axisV * radius. The axes should be perpendicular and of unit length, or the disc comes out
  // skewed or scaled.
  constexpr int kSides = 12;
  auto base = static_cast<uint32_t>(mesh_.positions.size());
  std::vector<Vec3> ring;
  for (int i = 0; i < kSides; ++i) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    ring.push_back(centre + axisU * (radius * std::cos(a)) + axisV * (radius * std::sin(a)));
  }
  bool flip = platform::Dot(platform::Cross(ring[1] - ring[0], ring[2] - ring[0]), normal) < 0;
  std::vector<uint32_t> face;
  for (int i = 0; i < kSides; ++i) {
    mesh_.positions.push_back(ring[flip ? kSides - 1 - i : i]);
    // A filler that keeps the texture coordinates in step with the positions.
    mesh_.texCoords.push_back({});
    face.push_back(base + static_cast<uint32_t>(i));
  }
  AddFlatFace(mesh_, std::move(face), normal, material);
}

platform::XMesh ShapeBuilder::Finish(const std::string& name) const {
  platform::XMesh mesh = mesh_;
  mesh.name = name;
  return mesh;
}

}  // namespace zeq::tools
