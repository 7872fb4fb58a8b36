#include "engine/x_model.h"

#include <gtest/gtest.h>

#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/shape_builder.h"
#include "tools/x_writer.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;
using testing::ModelScene;

void ExpectMatrixNear(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], 1e-4f) << i << "," << j;
}

// A unit square in the x-z plane, facing up, with one material whose texture is `texture`.
platform::XMesh Square(const std::string& name, float half, const std::string& texture = "") {
  tools::ShapeBuilder shape;
  platform::XMaterial material;
  material.textureFile = texture;
  uint32_t m = shape.AddMaterial(material);
  shape.AddQuad({Vec3{-half, 0, -half}, Vec3{-half, 0, half}, Vec3{half, 0, half}, Vec3{half, 0, -half}},
                {platform::Vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {0, 1, 0}, m);
  return shape.Finish(name);
}

class XModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scene_.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  }
  XModel* Load(const tools::Bytes& bytes) {
    scene_.AddFile("m.x", bytes);
    model_ = std::make_unique<XModel>();
    result_ = LoadXModel("m.x", model_.get());
    return model_.get();
  }
  ModelScene scene_;
  std::unique_ptr<XModel> model_;
  int32_t result_ = 0;
};

// Header, a bounds mesh, then Root (translated) holding Child (turned) holding a mesh.
tools::Bytes FrameChainFile(bool animated) {
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("bounds", 3));
  w.BeginFrame("Root");
  w.AddFrameTransform(platform::MatrixTranslation(1, 2, 3));
  w.BeginFrame("Child");
  w.AddFrameTransform(platform::MatrixRotationY(0.5f));
  w.AddMesh(Square("inner", 1));
  w.EndFrame();
  w.EndFrame();
  if (animated) {
    platform::XAnimationKey rotation, position;
    rotation.type = platform::XAnimationKey::kRotation;
    rotation.keys = {{0, {0.5f, 0.1f, 0.3f, 0.8f}}, {10, {1, 0, 0, 0}}};  // w, x, y, z
    position.type = platform::XAnimationKey::kPosition;
    position.keys = {{0, {4, 5, 6}}};
    w.AddAnimationSet("Set", {{"Child", {rotation, position}}, {"Nowhere", {position}}});
  }
  return w.Finish();
}

TEST_F(XModelTest, LoadsFramesInOrderWithBoundsFromTheSecondObject) {
  XModel* model = Load(FrameChainFile(false));
  ASSERT_EQ(result_, 1);
  // The top-level mesh gets a frame of its own, then each frame before its children.
  ASSERT_EQ(model->frames.size(), 3u);
  EXPECT_EQ(model->frames[0]->name, "bounds");
  EXPECT_EQ(model->frames[1]->name, "Root");
  EXPECT_EQ(model->frames[2]->parent, model->frames[1].get());
  ASSERT_EQ(model->frames[2]->meshContainers.size(), 1u);
  EXPECT_EQ(model->frames[2]->meshContainers[0]->name, "inner");
  EXPECT_FLOAT_EQ(model->boxMax.x, 3);
  EXPECT_FLOAT_EQ(model->boxMin.z, -3);
  EXPECT_EQ(model->animated, 0);

  // Without animation the world matrix is the chain of frame matrices, then the position.
  model->Draw({10, 0, 0});
  ExpectMatrixNear(scene_.Device().GetTransform(platform::TransformKind::kWorld),
                   platform::MatrixRotationY(0.5f) * platform::MatrixTranslation(1, 2, 3) *
                       platform::MatrixTranslation(10, 0, 0));
}

TEST_F(XModelTest, BoundsComeFromTheSecondObjectEvenAfterAMesh) {
  tools::XWriter w;
  w.AddMesh(Square("first", 1));
  w.AddMesh(Square("second", 2));
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  EXPECT_FLOAT_EQ(model->boxMax.x, 2);
  EXPECT_EQ(model->frames.size(), 2u);
}

TEST_F(XModelTest, AnimatedModelTakesTheFirstKeysAndIgnoresFrameMatrices) {
  XModel* model = Load(FrameChainFile(true));
  ASSERT_EQ(result_, 1);
  EXPECT_EQ(model->animated, 1);
  const XFrame& child = *model->frames[2];
  ASSERT_EQ(child.rotationKeys.size(), 2u);
  // Stored w last; "Nowhere" names no frame, so its keys are gone.
  EXPECT_FLOAT_EQ(child.rotationKeys[0].w, 0.5f);
  EXPECT_FLOAT_EQ(child.rotationKeys[0].x, 0.1f);
  EXPECT_FLOAT_EQ(child.rotationKeys[0].z, 0.8f);
  EXPECT_EQ(child.positionKeys.size(), 1u);
  EXPECT_TRUE(model->frames[1]->positionKeys.empty());

  model->Draw({0, 0, 0});
  // The key (w, x, y, z) = (c, a, b, d) turns by the quaternion (-a, -b, -d, c); Root has no
  // keys and stands at the identity, its FrameTransformMatrix ignored.
  Mat4 expected =
      platform::MatrixRotationQuaternion({-0.1f, -0.3f, -0.8f, 0.5f}) * platform::MatrixTranslation(4, 5, 6);
  ExpectMatrixNear(child.animatedMatrix, expected);
  ExpectMatrixNear(model->frames[1]->animatedMatrix, Mat4{});
  ExpectMatrixNear(scene_.Device().GetTransform(platform::TransformKind::kWorld), expected);
}

// Many frames and many animations of names no frame has: binding looks each name up once,
// where comparing every record with every frame would hang the loader for seconds.
TEST_F(XModelTest, AnimationsBindToTheFirstFrameOfTheirNameAmongMany) {
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("bounds", 1));
  for (const char* name : {"Twin", "Twin"}) {
    w.BeginFrame(name);
    w.EndFrame();
  }
  std::string frames, references;
  for (int i = 0; i < 20000; ++i) frames += "Frame{}";
  for (int i = 0; i < 20000; ++i) references += "{Nowhere}";
  w.AddText(frames);
  w.AddText("Animation{" + references + "}");
  platform::XAnimationKey position;
  position.type = platform::XAnimationKey::kPosition;
  position.keys = {{0, {4, 5, 6}}};
  w.AddAnimationSet("Set", {{"Twin", {position}}});
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  ASSERT_EQ(model->frames.size(), 20003u);
  EXPECT_EQ(model->frames[1]->positionKeys.size(), 1u);
  EXPECT_TRUE(model->frames[2]->positionKeys.empty());
}

TEST_F(XModelTest, RotationAndOrientationDropTheHierarchysTranslation) {
  XModel* model = Load(FrameChainFile(false));
  ASSERT_EQ(result_, 1);
  const Vec3 degrees{0, 90, 0};
  model->DrawWithTextureSwap(nullptr, nullptr, {1, 1, 1}, &degrees);
  // Child's own turn (0.5 rad about y) followed by the 90 degree yaw; only the position places it.
  ExpectMatrixNear(scene_.Device().GetTransform(platform::TransformKind::kWorld),
                   platform::MatrixRotationY(0.5f + 1.5707964f) * platform::MatrixTranslation(1, 1, 1));
  const Mat4 orientation = platform::MatrixRotationX(0.25f);
  model->DrawWithShadow({0, 2, 0}, &orientation);
  ExpectMatrixNear(scene_.Device().GetTransform(platform::TransformKind::kWorld),
                   platform::MatrixRotationY(0.5f) * platform::MatrixRotationX(0.25f) *
                       platform::MatrixTranslation(0, 2, 0));
}

TEST_F(XModelTest, SwapsOnlyTheMatchingTextureAndSetsAlphaAndGlow) {
  scene_.AddSolidPicture("a.png", 0xFFFF0000);
  scene_.AddSolidPicture("b.png", 0xFF00FF00);
  scene_.AddSolidPicture("c.png", 0xFF0000FF);
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("textured", 1, "dir\\a.png"));  // a folder part in the file is dropped
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  TextureCache* textures = GetTextureCache();
  TextureEntry* a = textures->Use("a.png");
  TextureEntry* b = textures->Use("b.png");
  TextureEntry* c = textures->Use("c.png");
  ASSERT_TRUE(a && b && c);
  platform::DrawDevice& device = scene_.Device();

  model->DrawWithTextureSwap(a, b, {0, 0, 0});
  EXPECT_EQ(device.GetTexture(), b->tiles[0].texture.get());
  model->DrawWithTextureSwap(c, b, {0, 0, 0});
  EXPECT_EQ(device.GetTexture(), a->tiles[0].texture.get());

  const platform::ColourValue glow{0.7f, 0.7f, 0, 0};
  model->DrawWithTextureSwapAlpha(a, c, 100, nullptr, {0, 0, 0});
  EXPECT_FLOAT_EQ(device.GetMaterial().diffuse.a, 1.0f);
  EXPECT_FLOAT_EQ(device.GetMaterial().emissive.r, 0);
  model->DrawWithTextureSwapAlpha(a, c, 40, &glow, {0, 0, 0});
  EXPECT_FLOAT_EQ(device.GetMaterial().diffuse.a, 0.4f);
  EXPECT_FLOAT_EQ(device.GetMaterial().emissive.g, 0.7f);
  EXPECT_FLOAT_EQ(device.GetMaterial().emissive.a, 0.4f);
  EXPECT_FLOAT_EQ(device.GetMaterial().ambient.a, 0.4f);
}

TEST_F(XModelTest, APurgedTextureIsLookedUpAgainInsteadOfDangling) {
  scene_.AddSolidPicture("a.png", 0xFFFF0000);
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("textured", 1, "a.png"));
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  GetTextureCache()->Purge(0);
  model->Draw({0, 0, 0});
  TextureEntry* again = GetTextureCache()->Find("a.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(scene_.Device().GetTexture(), again->tiles[0].texture.get());
}

TEST_F(XModelTest, AMissingPictureDrawsTheSubsetUntextured) {
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("textured", 1, "absent.png"));
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  model->Draw({0, 0, 0});
  EXPECT_EQ(scene_.Device().GetTexture(), nullptr);
}

TEST_F(XModelTest, ABadOrMissingFileLeavesTheModelEmpty) {
  const std::string good = "Mesh a { 3; 0;0;0;, 1;0;0;, 0;0;1;; 1; 3; 0,1,2;; }";
  const std::string cases[] = {
      "xof 0303bin 0032",
      "xof 0303txt 0032 Header { 1; 0; 1; }",              // one object only
      "xof 0303txt 0032 Header { 1; 0; 1; } Frame f { }",  // second is no Mesh
      "xof 0303txt 0032 Header { 1; 0; 1; } " + good +
          " Frame f { Mesh { 3; 0;0;0;, 1;0;0;, 0;0;1;; 1; 3; 0,1,7;; } }",
      "xof 0303txt 0032 Header { 1; 0; 1; } " + good + " Frame f { FrameTransformMatrix { 1, 0; } }",
      "xof 0303txt 0032 Header { 1; 0; 1; } " + good +
          " Frame f { } AnimationSet { Animation { {f} AnimationKey { 0; 1; 0; 3; 1,2,3;;; } } }",
  };
  for (const std::string& text : cases) {
    XModel* model = Load(tools::Bytes(text.begin(), text.end()));
    EXPECT_EQ(result_, kXModelLoadFailed) << text;
    EXPECT_TRUE(model->frames.empty()) << text;
    EXPECT_FLOAT_EQ(model->boxMax.x, 0) << text;
    model->Draw({0, 0, 0});  // draws nothing, harmlessly
  }
  XModel empty;
  EXPECT_EQ(LoadXModel("not-there.x", &empty), kXModelLoadFailed);
}

// The shadow of a frame's first mesh sets its own flattening transform; the frame's next mesh
// must still stand where the frame puts it, above the table, with a shadow of its own.
TEST_F(XModelTest, ASecondMeshOfAFrameIsDrawnWithTheFramesMatrixAfterTheFirstShadow) {
  auto squareAt = [](const std::string& name, float x) {
    tools::ShapeBuilder shape;
    uint32_t m = shape.AddMaterial(platform::XMaterial{});
    shape.AddQuad({Vec3{x - 1, 0, -1}, Vec3{x - 1, 0, 1}, Vec3{x + 1, 0, 1}, Vec3{x + 1, 0, -1}},
                  {platform::Vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {0, 1, 0}, m);
    return shape.Finish(name);
  };
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(squareAt("bounds", 0));
  w.BeginFrame("Pair");
  w.AddMesh(squareAt("left", -3));
  w.AddMesh(squareAt("right", 3));
  w.EndFrame();
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  ASSERT_EQ(model->frames.size(), 2u);  // the bounds mesh's own frame, then Pair
  ASSERT_EQ(model->frames[1]->meshContainers.size(), 2u);
  scene_.LookAt({0, 20, -20}, {0, 0, 0}, {0, 1, 0});
  scene_.SetShadows(true);
  scene_.BeginFrame(0xFFFFFFFF);
  model->DrawWithShadow({0, 5, 0});
  const platform::Image frame = scene_.EndFrame();
  for (float x : {-3.0f, 3.0f}) {
    const uint32_t square = scene_.PixelAt(frame, {x, 5, 0});
    const uint32_t shadow = scene_.PixelAt(frame, {x, 0, 0});
    EXPECT_LT(testing::Red(square), 255) << x;  // the lit square at its height, not the white felt
    EXPECT_GT(testing::Red(square), testing::Red(shadow)) << x;
    EXPECT_LT(testing::Red(shadow), 120) << x;
  }
}

// The shadow of a square hovering above the table darkens the table straight below it, and only
// while shadows are on and the square stands at or above the table.
TEST_F(XModelTest, PlanarShadowLiesOnTheTable) {
  tools::XWriter w;
  w.AddHeader();
  w.AddMesh(Square("square", 1));
  XModel* model = Load(w.Finish());
  ASSERT_EQ(result_, 1);
  scene_.LookAt({0, 20, -20}, {0, 0, 0}, {0, 1, 0});
  auto shadowPixel = [&](bool shadows, float height) {
    scene_.SetShadows(shadows);
    scene_.BeginFrame(0xFFFFFFFF);
    model->DrawWithShadow({0, height, 0});
    platform::Image frame = scene_.EndFrame();
    return std::pair{scene_.PixelAt(frame, {0, 0, 0}), scene_.PixelAt(frame, {0, 0, 2})};
  };
  auto [under, beside] = shadowPixel(true, 5);
  EXPECT_LT(testing::Red(under), 120);  // 70% black over white
  EXPECT_GT(testing::Red(under), 30);
  EXPECT_EQ(testing::Red(beside), 255);
  EXPECT_EQ(testing::Red(shadowPixel(false, 5).first), 255);
  // Below the table the square draws no shadow onto itself or anything else.
  EXPECT_EQ(shadowPixel(true, -0.5f).first, shadowPixel(false, -0.5f).first);
  EXPECT_LT(testing::Red(shadowPixel(true, 0).first), 120);
}

}  // namespace
}  // namespace zeq
