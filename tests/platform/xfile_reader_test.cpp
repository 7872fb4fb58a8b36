/*
 * Feeds text-format X files to the reader in two stages and checks what each accepts. ParseXFile
 * turns text into a tree of named nodes and refuses broken syntax; ReadXMesh, ReadXFrameTransform
 * and ReadXAnimationKey then interpret single nodes and refuse numbers that don't fit together.
 * The refusal tests for meshes, transforms and keys therefore require the parse to succeed first,
 * which shows that the second stage did the refusing. Nodes are picked by their position in the
 * file, so reordering the sample text means changing the indices.
 */
#include "platform/xfile_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace zeq::platform {
namespace {

// Callers often pass a temporary string that is gone before the result is used, so the parsed file
// must not point back into the text.
std::optional<XFile> Parse(const std::string& text) {
  return ParseXFile({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A quad and a triangle with two materials, normals, texture coordinates, a referenced material
// and comments of both kinds.
const char kMeshFile[] = R"(xof 0303txt 0032
template Dummy { <3cf169ce-ff7c-44ab-93c0-f78f62d172e2> WORD a; }
Header { 1; 0; 1; }
Material Red { 1.0; 0.0; 0.0; 1.0;; 5.0; 0.1; 0.2; 0.3;; 0.0; 0.0; 0.0;; }
Mesh quad {  // comment
  5;
  0.0; 0.0; 0.0;, 0.0; 1.0; 0.0;, 1.0; 1.0; 0.0;, 1.0; 0.0; 0.0;, 2.0; 0.5; -1.5e0;;
  2;
  4; 0, 1, 2, 3;,
  3; 3, 2, 4;;
  # another comment
  MeshNormals { 1; 0.0; 0.0; -2.0;; 2; 4; 0, 0, 0, 0;, 3; 0, 0, 0;; }
  MeshTextureCoords { 5; 0.0; 1.0;, 0.0; 0.0;, 1.0; 0.0;, 1.0; 1.0;, 0.5; 0.5;; }
  MeshMaterialList {
    2; 2; 1, 0;;
    Material { 1.0; 1.0; 1.0; 0.5;; 0.0; 0.0; 0.0; 0.0;; 0.0; 0.0; 0.0;;
      TextureFilename { "textures\\mjtx0201.png"; }
    }
    { Red }
  }
  SkinWeights { "bone"; 1; 0; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }
}
)";

TEST(XFileReaderTest, ReadsMeshWithItsParts) {
  auto file = Parse(kMeshFile);
  ASSERT_TRUE(file);
  // The template declaration yields no node. Header, Material and Mesh remain, which puts the mesh
  // at index 2.
  ASSERT_EQ(file->TopLevel().size(), 3u);
  EXPECT_EQ(file->TopLevel()[0]->type, "Header");
  auto mesh = ReadXMesh(*file, *file->TopLevel()[2]);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "quad");
  ASSERT_EQ(mesh->positions.size(), 5u);
  EXPECT_FLOAT_EQ(mesh->positions[4].z, -1.5f);
  ASSERT_EQ(mesh->faces.size(), 2u);
  EXPECT_EQ(mesh->faces[0], (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(mesh->normalFaces[1], (std::vector<uint32_t>{0, 0, 0}));
  EXPECT_FLOAT_EQ(mesh->texCoords[0].y, 1.0f);
  // The list gives 1 for the quad and 0 for the triangle. Index 1 is the material named by
  // reference, since inline and referenced entries are numbered together in file order.
  EXPECT_EQ(mesh->faceMaterials, (std::vector<uint32_t>{1, 0}));
  ASSERT_EQ(mesh->materials.size(), 2u);
  // Only the file name is kept; the directory in front of it is dropped.
  EXPECT_EQ(mesh->materials[0].textureFile, "mjtx0201.png");
  EXPECT_FLOAT_EQ(mesh->materials[0].diffuse.a, 0.5f);
  EXPECT_FLOAT_EQ(mesh->materials[1].diffuse.r, 1.0f);  // the referenced "Red"
  EXPECT_FLOAT_EQ(mesh->materials[1].power, 5.0f);
  EXPECT_FLOAT_EQ(mesh->materials[1].specular.b, 0.3f);
  EXPECT_TRUE(mesh->materials[1].textureFile.empty());
}

TEST(XFileReaderTest, OneFaceIndexStandsForEveryFace) {
  auto file = Parse(R"(xof 0303txt 0032
Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 2; 3;0,1,2;, 3;2,1,0;;
  MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } })");
  ASSERT_TRUE(file);
  auto mesh = ReadXMesh(*file, *file->TopLevel()[0]);
  ASSERT_TRUE(mesh);
  // The list holds a single index for two faces, and the reader repeats it so that there is one
  // entry per face.
  EXPECT_EQ(mesh->faceMaterials, (std::vector<uint32_t>{0, 0}));
}

TEST(XFileReaderTest, RefusesFilesThatAreNotTextX) {
  // In turn: an empty file, binary and two compressed formats, a wrong signature, a float size
  // other than 32, a missing closing and a missing opening brace, an unclosed string, a stray
  // character, an unclosed angle bracket, a reference of two names, and data outside any object.
  for (const char* text : {"", "xof 0303bin 0032", "xof 0303tzip0032", "xof 0303bzip0032", "xyz 0303txt 0032",
                           "xof 0303txt 0016 Header {1;0;1;}", "xof 0303txt 0032 Header { 1; 0; 1;",
                           "xof 0303txt 0032 Header 1; 0; 1; }", "xof 0303txt 0032 Header { \"open }",
                           "xof 0303txt 0032 Header { 1; @ }", "xof 0303txt 0032 Frame { <no end }",
                           "xof 0303txt 0032 Frame { { a b } }", "xof 0303txt 0032 1;"}) {
    EXPECT_FALSE(Parse(text)) << text;
  }
  // The braces balance, so nesting depth is the only ground for refusal. Without a limit, a parser
  // that recurses per level would use stack in proportion to the file.
  std::string deep = "xof 0303txt 0032 ";
  for (int i = 0; i < 200; ++i) deep += "Frame {";
  for (int i = 0; i < 200; ++i) deep += "}";
  EXPECT_FALSE(Parse(deep));
}

// Each mesh here is wrong in one count or index; all must be refused, none may be read past.
TEST(XFileReaderTest, RefusesMeshesWhoseCountsOrIndicesDisagree) {
  // Three vertices and one triangle. The bad bodies vary this text, and the bad parts are appended
  // to it unchanged.
  const std::string good = "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1,2;;";
  const char* bad[] = {
      "4; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1,2;;",           // vertex count beyond the data
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 2; 3; 0,1,2;;",           // face count beyond the data
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1,3;;",           // index past the last vertex
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 2; 0,1;;",             // a face of two corners
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1,2;; 7;",        // numbers left over
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1.5,2;;",         // a fractional index
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,-1,2;;",          // a negative index
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 0;",                      // no faces
      "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 4294967295; 0,1,2;;",  // a huge corner count
  };
  for (const char* body : bad) {
    auto file = Parse(std::string("xof 0303txt 0032 Mesh {") + body + "}");
    // These texts are well formed, so a failure here would mean the syntax was rejected and the
    // count check below was never reached.
    ASSERT_TRUE(file) << body;
    EXPECT_FALSE(ReadXMesh(*file, *file->TopLevel()[0])) << body;
  }
  const std::string badParts[] = {
      "MeshNormals { 1; 0;1;0;; 1; 3; 0,0,1;; }",             // normal index out of range
      "MeshNormals { 1; 0;1;0;; 1; 4; 0,0,0,0;; }",           // corner count differs from the face
      "MeshNormals { 1; 0;1;0;; 2; 3; 0,0,0;, 3; 0,0,0;; }",  // more normal faces than faces
      "MeshTextureCoords { 2; 0;0;, 1;1;; }",                 // fewer coordinates than vertices
      "MeshMaterialList { 1; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }",     // material index 1 of 1
      "MeshMaterialList { 2; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }",     // one material of two
      "MeshMaterialList { 1; 2; 0, 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }",  // two indices, one face
      "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;; 0; 0;0;0;; 0;0;0;; } }",       // short material
      "MeshMaterialList { 1; 1; 0;; { Missing } }",                                   // reference to nothing
      // a texture name longer than any file name
      "MeshMaterialList { 1; 1; 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { \"" +
          std::string(260, 'x') + "\"; } } }",
  };
  for (const std::string& part : badParts) {
    auto file = Parse("xof 0303txt 0032 Mesh {" + good + part + "}");
    ASSERT_TRUE(file) << part;
    EXPECT_FALSE(ReadXMesh(*file, *file->TopLevel()[0])) << part;
  }
  // The control case: the mesh is accepted with nothing appended, so each refusal above came from
  // the added part.
  auto file = Parse("xof 0303txt 0032 Mesh {" + good + "}");
  ASSERT_TRUE(file);
  EXPECT_TRUE(ReadXMesh(*file, *file->TopLevel()[0]));
}

// One material of many children named by many references is decoded once, not once per
// reference: decoding it each time would take minutes for a file of a megabyte or two.
TEST(XFileReaderTest, AMaterialNamedManyTimesIsDecodedOnce) {
  // Decoding per reference would visit 10000 children for each of 10000 references, 100 million in
  // all, against 10000 when the result is reused.
  constexpr int kCount = 10000;
  std::string text = "xof 0303txt 0032 Material M { 1;1;1;1;; 0; 0;0;0;; 0;0;0;;";
  for (int i = 0; i < kCount; ++i) text += " TextureFilename { \"t.png\"; }";
  text += " } Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3; 0,1,2;; MeshMaterialList { " + std::to_string(kCount) +
          "; 1; 0;;";
  for (int i = 0; i < kCount; ++i) text += " { M }";
  text += " } }";
  auto file = Parse(text);
  ASSERT_TRUE(file);
  auto mesh = ReadXMesh(*file, *file->TopLevel()[1]);
  ASSERT_TRUE(mesh);
  // Sharing the decoded result must not shorten the list: each reference still gets its own entry,
  // and the last one is as complete as the first.
  ASSERT_EQ(mesh->materials.size(), static_cast<size_t>(kCount));
  EXPECT_EQ(mesh->materials.back().textureFile, "t.png");
}

TEST(XFileReaderTest, ReadsFramesTransformsAndAnimationKeys) {
  auto file = Parse(R"(xof 0303txt 0032
Frame Root {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1;; }
  Frame Child { }
}
AnimationSet Walk {
  Animation { { Child } AnimationOptions { 1; 0; }
    AnimationKey { 0; 2; 0; 4; 0.5, 0.1, 0.2, 0.3;;, 10; 4; 1, 0, 0, 0;;; }
    AnimationKey { 2; 1; 0; 3; 1, 2, 3;;; }
  }
})");
  ASSERT_TRUE(file);
  const XNode& root = *file->TopLevel()[0];
  ASSERT_EQ(root.children.size(), 2u);
  auto m = ReadXFrameTransform(*root.children[0].node);
  ASSERT_TRUE(m);
  // The fourth row holds the translation 5, 6, 7, as row vectors need, so column 1 is y.
  EXPECT_FLOAT_EQ(m->m[3][1], 6.0f);
  EXPECT_EQ(root.children[1].node->name, "Child");
  const XNode& animation = *file->TopLevel()[1]->children[0].node;
  ASSERT_EQ(animation.children.size(), 4u);
  // A reference in braces is kept as a child with a null node and only the name filled in. Code
  // walking the children must test node before following it, and look the name up itself.
  EXPECT_EQ(animation.children[0].node, nullptr);
  EXPECT_EQ(animation.children[0].reference, "Child");
  auto rotation = ReadXAnimationKey(*animation.children[2].node);
  ASSERT_TRUE(rotation);
  // The leading 0 marks rotation keys and the 2 that follows is their count. Each key is then a
  // time, a value count and the values: 10; 4; 1, 0, 0, 0.
  EXPECT_EQ(rotation->type, XAnimationKey::kRotation);
  ASSERT_EQ(rotation->keys.size(), 2u);
  EXPECT_EQ(rotation->keys[1].time, 10u);
  EXPECT_EQ(rotation->keys[0].values, (std::vector<float>{0.5f, 0.1f, 0.2f, 0.3f}));
  auto position = ReadXAnimationKey(*animation.children[3].node);
  ASSERT_TRUE(position);
  // Type 2 carries three values per key where rotation carries four, so the length of values
  // depends on the type.
  EXPECT_EQ(position->keys[0].values, (std::vector<float>{1, 2, 3}));
}

TEST(XFileReaderTest, RefusesBadTransformsAndKeys) {
  // The matrix has 15 numbers instead of 16. The keys fail in turn because a rotation has three
  // values, because two keys are announced and one is given, and because nine values are announced
  // and three are given.
  auto file = Parse(R"(xof 0303txt 0032
FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7;; }
AnimationKey { 0; 1; 0; 3; 1, 0, 0;;; }
AnimationKey { 2; 2; 0; 3; 1, 2, 3;;; }
AnimationKey { 1; 1; 0; 9; 1, 2, 3;;; })");
  ASSERT_TRUE(file);
  EXPECT_FALSE(ReadXFrameTransform(*file->TopLevel()[0]));
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(ReadXAnimationKey(*file->TopLevel()[i])) << i;
}

}  // namespace
}  // namespace zeq::platform
