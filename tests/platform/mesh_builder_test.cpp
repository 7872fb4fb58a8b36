/*
 * Checks how a parsed mesh of polygons, with separate normal and material lists, becomes flat
 * vertex and index arrays for drawing. A shared sample mesh goes through BuildMesh as it is, then
 * with normals and texture coordinates added and its materials removed. Bounding boxes are
 * computed directly from positions.
 */
#include "platform/mesh_builder.h"

#include <gtest/gtest.h>

namespace zeq::platform {
namespace {

XMesh QuadAndTriangle() {
  XMesh mesh;
  mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, -3, 4}};
  mesh.faces = {{0, 1, 2, 3}, {3, 2, 4}};
  mesh.materials = {XMaterial{}, XMaterial{}, XMaterial{}};
  mesh.faceMaterials = {2, 0};
  return mesh;
}

TEST(MeshBuilderTest, FansPolygonsIntoTrianglesOfTheirMaterial) {
  BuiltMesh built = BuildMesh(QuadAndTriangle());
  // One material number per triangle, not per face: the quad repeats its 2 for both halves and the
  // triangle adds 0.
  EXPECT_EQ(built.faceAttributes, (std::vector<uint32_t>{2, 2, 0}));
  ASSERT_EQ(built.indices.size(), 9u);
  auto at = [&](uint32_t i) { return built.vertices[built.indices[i]]; };
  // The quad as the fan (0, 1, 2), (0, 2, 3).
  EXPECT_FLOAT_EQ(at(1).y, 1);
  EXPECT_FLOAT_EQ(at(2).x, 1);
  EXPECT_FLOAT_EQ(at(3).x, 0);
  EXPECT_FLOAT_EQ(at(5).x, 1);
  EXPECT_FLOAT_EQ(at(5).y, 0);
  // No normals in the file: each face is lit flat, facing the side it winds clockwise toward.
  EXPECT_FLOAT_EQ(at(0).nz, -1);
  EXPECT_EQ(built.materials.size(), 3u);
}

TEST(MeshBuilderTest, SharesCornersWithTheSameNormalAndDefaultsTheMaterial) {
  XMesh mesh = QuadAndTriangle();
  mesh.materials.clear();
  mesh.faceMaterials.clear();
  mesh.normals = {{0, 0, -2}, {0, 1, 0}};
  // The quad makes four vertices. The triangle's corners 3, 2, 4 take normals 0, 1, 1, so 3 is
  // reused while 2 and 4 are new: six in all.
  mesh.normalFaces = {{0, 0, 0, 0}, {0, 1, 1}};
  mesh.texCoords = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {0.5f, 0.5f}};
  BuiltMesh built = BuildMesh(mesh);
  // Corner 3 with normal 0 is shared; corner 2 appears with two normals.
  EXPECT_EQ(built.vertices.size(), 6u);
  EXPECT_EQ(built.faceAttributes, (std::vector<uint32_t>{0, 0, 0}));
  ASSERT_EQ(built.materials.size(), 1u);
  EXPECT_FLOAT_EQ(built.materials[0].diffuse.r, 1);
  EXPECT_FLOAT_EQ(built.vertices[0].nz, -1);  // normalised
  EXPECT_FLOAT_EQ(built.vertices[0].v, 1);
}

TEST(MeshBuilderTest, BoundingBoxKeepsMaximumAndMinimum) {
  XMesh mesh = QuadAndTriangle();
  BoundingBox box = ComputeBoundingBox(mesh.positions);
  EXPECT_FLOAT_EQ(box.max.x, 2);
  EXPECT_FLOAT_EQ(box.max.y, 1);
  EXPECT_FLOAT_EQ(box.max.z, 4);
  EXPECT_FLOAT_EQ(box.min.y, -3);
  EXPECT_FLOAT_EQ(box.min.z, 0);
  // An empty list has no extremes, so the box must come back as zeros rather than leftover
  // starting limits.
  BoundingBox none = ComputeBoundingBox({});
  EXPECT_FLOAT_EQ(none.max.x, 0);
}

}  // namespace
}  // namespace zeq::platform
