/*
 * Checks the demo models by parsing the bytes their makers produce, after a first test has shown
 * that what the X writer emits survives the reader. The model tests take the mesh from the second
 * top-level object, then compare its bounds, its texture names, the mapping of the tile's face and
 * the places of the die's pips.
 */
#include "tools/demo_models.h"

#include <gtest/gtest.h>

#include "platform/mesh_builder.h"
#include "platform/xfile_reader.h"
#include "tools/x_writer.h"

namespace zeq::tools {
namespace {

using platform::XMesh;

// Hands the parsed file to the caller through `keep` and returns its mesh, or nullopt when parsing
// fails or there are fewer than two top-level objects. Index 1 is used because the header comes
// first, as the writer test shows.
std::optional<XMesh> SecondObjectMesh(const Bytes& bytes, std::optional<platform::XFile>* keep) {
  *keep = platform::ParseXFile(bytes);
  if (!*keep || (*keep)->TopLevel().size() < 2) return std::nullopt;
  return platform::ReadXMesh(**keep, *(*keep)->TopLevel()[1]);
}

TEST(XWriterTest, WritesWhatTheReaderReadsBack) {
  XMesh mesh;
  mesh.name = "m";
  mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0.25f}, {1, 0, 0}};
  // A quad and a triangle together make the face lists differ in length, so a reader or writer
  // that assumes one corner count fails.
  mesh.faces = {{0, 1, 2, 3}, {0, 2, 3}};
  mesh.normals = {{0, 0, -1}};
  // All corners share the single normal, so these indices differ from the position indices and a
  // mix-up of the two lists shows.
  mesh.normalFaces = {{0, 0, 0, 0}, {0, 0, 0}};
  mesh.texCoords = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh.materials.resize(2);
  mesh.materials[1].textureFile = "mjtx0201.png";
  mesh.materials[1].power = 7;
  // The reverse of the face order, so that materials merely numbered by face would not match.
  mesh.faceMaterials = {1, 0};
  XWriter writer;
  writer.AddHeader();
  writer.BeginFrame("Root");
  writer.AddFrameTransform(platform::MatrixTranslation(1, 2, 3));
  writer.AddMesh(mesh);
  writer.EndFrame();
  platform::XAnimationKey key;
  key.type = platform::XAnimationKey::kPosition;
  key.keys = {{0, {1, 2, 3}}, {5, {4, 5, 6}}};
  writer.AddAnimationSet("Set", {{"Root", {key}}});
  Bytes bytes = writer.Finish();

  auto file = platform::ParseXFile(bytes);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->TopLevel().size(), 3u);
  const platform::XNode& frame = *file->TopLevel()[1];
  EXPECT_EQ(frame.name, "Root");
  ASSERT_EQ(frame.children.size(), 2u);
  // The translation sits in the fourth row of the matrix, so m[3][2] is the z of (1, 2, 3).
  EXPECT_FLOAT_EQ(platform::ReadXFrameTransform(*frame.children[0].node)->m[3][2], 3);
  auto read = platform::ReadXMesh(*file, *frame.children[1].node);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->faces, mesh.faces);
  EXPECT_EQ(read->normalFaces, mesh.normalFaces);
  EXPECT_EQ(read->faceMaterials, mesh.faceMaterials);
  EXPECT_FLOAT_EQ(read->positions[2].z, 0.25f);
  EXPECT_FLOAT_EQ(read->texCoords[3].y, 1);
  EXPECT_EQ(read->materials[1].textureFile, "mjtx0201.png");
  EXPECT_FLOAT_EQ(read->materials[1].power, 7);
  const platform::XNode& animation = *file->TopLevel()[2]->children[0].node;
  // The animation names its target frame by reference as its first child; the key follows as the
  // second.
  EXPECT_EQ(animation.children[0].reference, "Root");
  auto readKey = platform::ReadXAnimationKey(*animation.children[1].node);
  ASSERT_TRUE(readKey);
  EXPECT_EQ(readKey->keys[1].time, 5u);
  EXPECT_EQ(readKey->keys[1].values, (std::vector<float>{4, 5, 6}));
}

TEST(DemoModelsTest, EveryModelReadsWithItsBoundsFromTheSecondObject) {
  struct Case {
    Bytes (*make)();
    platform::Vec3 max;
    const char* texture;
  };
  // Each maximum is a half extent, as the models are centred on the compared axes. The die reaches
  // 0.004 beyond half its size because its pips lie just outside the faces.
  const Case cases[] = {
      {MakeTableModel, {47, 0.8f, 47}, nullptr},
      {MakeTileModel, {kTileWidth / 2, kTileThickness / 2, kTileLength / 2}, "mjtx0201.png"},
      {MakeRiichiStickModel, {0.4f, 5, 0}, "mjtx0108.png"},
      {MakeDieModel, {kDieSize / 2 + 0.004f, kDieSize / 2 + 0.004f, kDieSize / 2 + 0.004f}, nullptr},
      {MakeDealerMarkerModel, {2, 0.25f, 1}, "mjtx0005.png"},
  };
  for (const Case& c : cases) {
    std::optional<platform::XFile> file;
    auto mesh = SecondObjectMesh(c.make(), &file);
    ASSERT_TRUE(mesh);
    platform::BoundingBox box = platform::ComputeBoundingBox(mesh->positions);
    EXPECT_NEAR(box.max.x, c.max.x, 1e-4f) << mesh->name;
    EXPECT_NEAR(box.max.y, c.max.y, 1e-4f) << mesh->name;
    EXPECT_NEAR(box.max.z, c.max.z, 1e-4f) << mesh->name;
    // A case without a texture name starts as found, which leaves only its bounds to be checked.
    bool found = c.texture == nullptr;
    for (const auto& m : mesh->materials) found |= c.texture && m.textureFile == c.texture;
    EXPECT_TRUE(found) << mesh->name;
  }
}

TEST(DemoModelsTest, TileFaceLooksUpWithThePictureTopTowardPlusZ) {
  std::optional<platform::XFile> file;
  auto mesh = SecondObjectMesh(MakeTileModel(), &file);
  ASSERT_TRUE(mesh);
  platform::BuiltMesh built = platform::BuildMesh(*mesh);
  int faceCorners = 0;
  for (size_t i = 0; i < built.indices.size(); ++i) {
    // Three indices make a triangle, so index i belongs to triangle i / 3, which holds the
    // material number.
    if (built.faceAttributes[i / 3] != 0) continue;  // material 0 carries the face picture
    const platform::MeshVertex& v = built.vertices[built.indices[i]];
    ++faceCorners;
    EXPECT_FLOAT_EQ(v.y, kTileThickness / 2);
    EXPECT_FLOAT_EQ(v.ny, 1);
    // v is 0 at the top of a picture, so the corners at positive z must carry 0 and those at
    // negative z 1.
    EXPECT_FLOAT_EQ(v.v, v.z > 0 ? 0 : 1);
    EXPECT_FLOAT_EQ(v.u, v.x > 0 ? 1 : 0);
  }
  // Two triangles of three corners: the face picture lies on a single quad. The count also fails
  // if the loop skipped everything.
  EXPECT_EQ(faceCorners, 6);
}

// The dice read 1 on +y, 6 on -y, 4 on +x, 3 on -x, 2 on +z and 5 on -z: count the pips
// (discs of the pip materials) lying beyond each face.
TEST(DemoModelsTest, DiePipsSitWhereTheDiceReadThem) {
  std::optional<platform::XFile> file;
  auto mesh = SecondObjectMesh(MakeDieModel(), &file);
  ASSERT_TRUE(mesh);
  int pips[6] = {};
  for (size_t f = 0; f < mesh->faces.size(); ++f) {
    if (mesh->faceMaterials[f] == 0) continue;  // the body
    platform::Vec3 p = mesh->positions[mesh->faces[f][0]];
    const float h = kDieSize / 2;
    // The order matches the expectations below: +y, -y, +x, -x, +z, -z. Negating a coordinate lets
    // one comparison with h serve both directions.
    const float along[6] = {p.y, -p.y, p.x, -p.x, p.z, -p.z};
    // One corner per disc is enough, since a disc lies flat above its face. A pip on the top has y
    // just over h while its x and z stay within h, so it counts for side 0 only.
    for (int side = 0; side < 6; ++side) pips[side] += along[side] > h ? 1 : 0;
  }
  EXPECT_EQ(pips[0], 1);
  EXPECT_EQ(pips[1], 6);
  EXPECT_EQ(pips[2], 4);
  EXPECT_EQ(pips[3], 3);
  EXPECT_EQ(pips[4], 2);
  EXPECT_EQ(pips[5], 5);
}

}  // namespace
}  // namespace zeq::tools
