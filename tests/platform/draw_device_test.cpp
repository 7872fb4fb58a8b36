/*
 * Draws small scenes with a DrawDevice on a headless target and checks single pixels of the frame
 * read back. A typical test clears colour and depth, sets render states, a texture stage or
 * transforms, draws, and then calls ReadTarget. States, bindings and lights stay on the device
 * between draws, so the order of the calls within a test matters. Further tests cover losing and
 * resetting the device, the lifetime of textures, and handing the context to another thread.
 */
#include "platform/draw_device.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/headless_device.h"

namespace zeq::platform {
namespace {

using zeq::testing::Alpha;
using zeq::testing::Blue;
using zeq::testing::Green;
using zeq::testing::Red;

// GoogleTest builds a new fixture for each test, so each gets its own device and no render state
// leaks from one test to the next.
class DrawDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = zeq::testing::MakeTestDevice();
    // A fatal failure in SetUp skips the test body, so the tests can use device without checking
    // it.
    ASSERT_NE(device, nullptr);
    // The quads carry their final colour in the vertices. Tests that need lights switch lighting
    // back on.
    device->SetRenderState(RenderState::kLighting, 0u);
  }

  // A quad as the game's 2D code places it: corners half a pixel right of and below (x, y).
  void DrawQuad(float x, float y, float w, float h, Colour colour = 0xFFFFFFFFu, float u1 = 1, float v1 = 1) {
    ScreenVertex v[4];
    // Strip order: top left, top right, bottom left, bottom right. The second triangle shares the
    // last two corners of the first, so four vertices make two triangles.
    const float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, u1, 0, u1}, vs[4] = {0, 0, v1, v1};
    for (int i = 0; i < 4; ++i) {
      v[i].x = xs[i] + 0.5f;
      v[i].y = ys[i] + 0.5f;
      v[i].diffuse = colour;
      v[i].u = us[i];
      v[i].v = vs[i];
    }
    device->DrawPrimitiveUP(PrimitiveType::kTriangleStrip, 2, v);
  }

  std::unique_ptr<DrawDevice> device;
};

TEST_F(DrawDeviceTest, ClearsWholeTargetAndRectangles) {
  device->Clear(kClearTarget | kClearDepth, 0xFF102030u, 1.0f);
  // Left, top, right, bottom, with right and bottom exclusive: pixel (29, 24) is the last one
  // filled, while x = 30 and y = 25 keep the first clear's colour.
  const RectI rect{10, 20, 30, 25};
  device->Clear(kClearTarget, 0xFFFF0000u, 1.0f, &rect, 1);
  const Image frame = device->ReadTarget();
  EXPECT_EQ(frame.At(0, 0), 0xFF102030u);
  EXPECT_EQ(frame.At(10, 20), 0xFFFF0000u);
  EXPECT_EQ(frame.At(29, 24), 0xFFFF0000u);
  EXPECT_EQ(frame.At(30, 24), 0xFF102030u);
  EXPECT_EQ(frame.At(29, 25), 0xFF102030u);
  // The clear's own scissor is gone by the next draw.
  DrawQuad(0, 0, 40, 40, 0xFF00FF00u);
  EXPECT_EQ(device->ReadTarget().At(35, 30), 0xFF00FF00u);
}

TEST_F(DrawDeviceTest, HalfPixelQuadSamplesTexelForTexel) {
  auto texture = device->CreateTexture(4, 2);
  ASSERT_NE(texture, nullptr);
  // The pitch is in bytes and the texels are 32 bits wide, hence the division by 4 in the index.
  // Every texel gets its own colour, so a shift by one shows: x = 3, y = 1 has red 3 * 60 + 10 =
  // 190 and green 220.
  auto locked = texture->Lock();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      locked.bits[y * locked.pitch / 4 + x] =
          0xFF000000u | uint32_t(x * 60 + 10) << 16 | uint32_t(y * 200 + 20) << 8;
  texture->Unlock();
  TextureStage stage;
  // Linear filtering mixes neighbouring texels as soon as a sample lies off a texel's centre, so
  // the exact comparisons below hold only if the half-pixel placement is right. Nearest filtering
  // would hide a small offset.
  stage.filter = TextureFilter::kLinear;
  device->SetTextureStage(0, stage);
  device->SetTexture(0, texture.get());
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  DrawQuad(100, 50, 4, 2);
  const Image frame = device->ReadTarget();
  zeq::testing::SaveFrame(frame, "texel_exact_quad");
  // Pixel centres on integers: the quad from 100.5 covers pixels 101..104 exactly.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint32_t p = frame.At(101 + x, 51 + y);
      EXPECT_EQ(Red(p), x * 60 + 10) << x << "," << y;
      EXPECT_EQ(Green(p), y * 200 + 20) << x << "," << y;
    }
  }
  // One pixel to the left, to the right and below the quad still shows the clear colour, so it is
  // neither shifted nor widened. Its rows are 51 and 52.
  EXPECT_EQ(frame.At(100, 51), 0xFF000000u);
  EXPECT_EQ(frame.At(105, 51), 0xFF000000u);
  EXPECT_EQ(frame.At(101, 53), 0xFF000000u);
}

TEST_F(DrawDeviceTest, ColourIsTextureTimesDiffuseAndNoTextureIsWhite) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  // Drawn before any texture is bound: the missing texture counts as white and the diffuse colour
  // comes through unchanged.
  DrawQuad(0, 0, 10, 10, 0xFF4080C0u);
  auto texture = device->CreateTexture(1, 1);
  texture->Lock().bits[0] = 0xFF808080u;
  texture->Unlock();
  device->SetTexture(0, texture.get());
  TextureStage stage;
  stage.alphaOp = TextureOp::kModulate;
  device->SetTextureStage(0, stage);
  // Grey 0x80 times yellow: red and green are 128 * 255 / 255 = 128, and blue is 128 * 0 = 0.
  DrawQuad(20, 0, 10, 10, 0xFFFFFF00u);
  const Image frame = device->ReadTarget();
  EXPECT_EQ(frame.At(5, 5), 0xFF4080C0u);
  EXPECT_NEAR(Red(frame.At(25, 5)), 128, 1);
  EXPECT_NEAR(Green(frame.At(25, 5)), 128, 1);
  EXPECT_EQ(Blue(frame.At(25, 5)), 0);
}

TEST_F(DrawDeviceTest, AlphaBlendsOverWhatIsThere) {
  device->Clear(kClearTarget | kClearDepth, 0xFF0000FFu, 1.0f);
  device->SetRenderState(RenderState::kAlphaBlend, 1u);
  device->SetRenderState(RenderState::kSourceBlend, BlendFactor::kSourceAlpha);
  device->SetRenderState(RenderState::kDestBlend, BlendFactor::kInvSourceAlpha);
  TextureStage stage;
  stage.alphaOp = TextureOp::kModulate;
  device->SetTextureStage(0, stage);
  // Alpha 0x80 is 128 / 255, about 0.502. Red becomes 255 * 0.502 = 128 and the blue underneath
  // keeps 255 * 0.498 = 127; the tolerance of 1 leaves room for rounding.
  DrawQuad(0, 0, 10, 10, 0x80FF0000u);
  const uint32_t p = device->ReadTarget().At(5, 5);
  EXPECT_NEAR(Red(p), 128, 1);
  EXPECT_NEAR(Blue(p), 127, 1);
}

TEST_F(DrawDeviceTest, AlphaTestDropsFragmentsBelowTheReference) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  device->SetRenderState(RenderState::kAlphaTest, 1u);
  device->SetRenderState(RenderState::kAlphaRef, 0x80u);
  device->SetRenderState(RenderState::kAlphaFunc, CompareFunc::kGreaterEqual);
  TextureStage stage;
  // The tested alpha comes from the vertices alone, so the two quads fall on either side of the
  // reference: 0x7F is dropped, and 0x80 passes because the comparison includes equality.
  stage.alphaOp = TextureOp::kSelectDiffuse;
  device->SetTextureStage(0, stage);
  DrawQuad(0, 0, 10, 10, 0x7FFFFFFFu);
  DrawQuad(20, 0, 10, 10, 0x80FFFFFFu);
  const Image frame = device->ReadTarget();
  EXPECT_EQ(frame.At(5, 5), 0xFF000000u);
  EXPECT_EQ(Red(frame.At(25, 5)), 255);
}

TEST_F(DrawDeviceTest, DepthTestIsLessOrEqualAndDepthWritesFollowTheirStateAcrossAClear) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  ScreenVertex v[4];
  // Draws the same ten-pixel square each time, so only depth and drawing order decide which colour
  // pixel (5, 5) shows.
  const auto quad = [&](float z, Colour c) {
    const float xs[4] = {0.5f, 10.5f, 0.5f, 10.5f}, ys[4] = {0.5f, 0.5f, 10.5f, 10.5f};
    for (int i = 0; i < 4; ++i) v[i] = ScreenVertex{xs[i], ys[i], z, 1, c, 0, 0, 0};
    device->DrawPrimitiveUP(PrimitiveType::kTriangleStrip, 2, v);
  };
  quad(0.5f, 0xFFFF0000u);
  quad(0.7f, 0xFF00FF00u);  // behind: hidden
  EXPECT_EQ(device->ReadTarget().At(5, 5), 0xFFFF0000u);
  quad(0.5f, 0xFF0000FFu);  // equal depth: drawn
  EXPECT_EQ(device->ReadTarget().At(5, 5), 0xFF0000FFu);
  // Depth writes switched off before a clear (which writes depth itself) stay off after it: the
  // near quad leaves the depth as cleared, and the far one drawn next shows.
  device->SetRenderState(RenderState::kDepthWrite, 0u);
  quad(0.5f, 0xFF0000FFu);
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  // With writes off the depth stays at the cleared 1.0, so 0.7 passes and green covers red. Had
  // the clear left writes on, this quad would store 0.2, the next would fail against it, and the
  // pixel would stay red.
  quad(0.2f, 0xFFFF0000u);
  quad(0.7f, 0xFF00FF00u);
  EXPECT_EQ(device->ReadTarget().At(5, 5), 0xFF00FF00u);
}

TEST_F(DrawDeviceTest, CullingDropsCounterClockwiseFacesOnScreen) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  // Clockwise on screen (right, then down-left): kept.
  ScreenVertex cw[3] = {{0.5f, 0.5f, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                        {20.5f, 0.5f, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                        {0.5f, 20.5f, 0, 1, 0xFFFFFFFFu, 0, 0, 0}};
  // Swapping the last two corners reverses the winding but keeps the shape. The copy is moved 100
  // pixels before each of its draws, so the three triangles do not overlap and each has its own
  // probe pixel.
  ScreenVertex ccw[3] = {cw[0], cw[2], cw[1]};
  for (ScreenVertex& v : ccw) v.x += 100;
  device->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, cw);
  device->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, ccw);
  device->SetRenderState(RenderState::kCullMode, CullMode::kNone);
  for (ScreenVertex& v : ccw) v.x += 100;
  device->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, ccw);
  const Image frame = device->ReadTarget();
  EXPECT_EQ(frame.At(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(frame.At(105, 5), 0xFF000000u);
  EXPECT_EQ(frame.At(205, 5), 0xFFFFFFFFu);
}

TEST_F(DrawDeviceTest, MeshesAreLitByEnabledLightsAndDrawnBySubset) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  device->SetRenderState(RenderState::kLighting, 1u);
  device->SetRenderState(RenderState::kAmbient, 0xFF404040u);
  // Clip space = model space: two triangles facing the viewer, left (subset 1) and right (subset 0).
  std::vector<MeshVertex> vertices = {
      {-0.9f, -0.5f, 0.5f, 0, 0, -1, 0, 0}, {-0.9f, 0.5f, 0.5f, 0, 0, -1, 0, 0},
      {-0.1f, 0.5f, 0.5f, 0, 0, -1, 0, 0},  {0.1f, -0.5f, 0.5f, 0, 0, -1, 0, 0},
      {0.1f, 0.5f, 0.5f, 0, 0, -1, 0, 0},   {0.9f, 0.5f, 0.5f, 0, 0, -1, 0, 0}};
  // The last list holds one subset number per triangle: the first triangle belongs to subset 1,
  // the second to subset 0.
  auto mesh = device->CreateMesh(vertices, {0, 1, 2, 3, 4, 5}, {1, 0});
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->SubsetCount(), 2);
  Light light;
  light.diffuse = {0.5f, 0.25f, 1.0f, 0};
  // The normals are (0, 0, -1), straight against this direction, so the diffuse term has its full
  // strength.
  light.direction = {0, 0, 1};  // into the screen, onto the faces
  device->SetLight(0, light);
  device->EnableLight(0, true);
  device->SetLight(1, light);  // set but disabled: adds nothing
  Material material;
  material.diffuse = {1, 1, 0.5f, 1};
  material.ambient = {0.25f, 0.25f, 0.25f, 1};
  material.emissive = {0, 0, 0.1f, 0};
  device->SetMaterial(material);
  device->DrawSubset(*mesh, 1);
  Image frame = device->ReadTarget();
  zeq::testing::SaveFrame(frame, "lit_subset");
  // Expected light is light diffuse * material diffuse + ambient state * material ambient +
  // emissive. The ambient part is 0x40 / 255 * 0.25, about 0.0625. Red is 0.5 * 1 + 0.0625, or 143
  // of 255; blue is 1.0 * 0.5 + 0.0625 + 0.1, or 169. If the disabled light 1 counted as well, red
  // would be far above that.
  const uint32_t left = frame.At(200, 250);
  EXPECT_NEAR(Red(left), (0.5 + 0.0625) * 255, 2);
  EXPECT_NEAR(Green(left), (0.25 + 0.0625) * 255, 2);
  EXPECT_NEAR(Blue(left), (0.5 + 0.0625 + 0.1) * 255, 2);
  EXPECT_EQ(frame.At(600, 250), 0xFF000000u);  // subset 0 not drawn yet
  device->DrawSubset(*mesh, 0);
  EXPECT_NE(device->ReadTarget().At(600, 250), 0xFF000000u);
  // Both are refused: index 6 is past the six vertices, and two indices do not make a whole
  // triangle.
  EXPECT_EQ(device->CreateMesh(vertices, {0, 1, 6}, {0}), nullptr);
  EXPECT_EQ(device->CreateMesh(vertices, {0, 1}, {0}), nullptr);
}

TEST_F(DrawDeviceTest, TransformsApplyWorldThenViewThenProjectionAndTurnNormals) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  device->SetRenderState(RenderState::kLighting, 1u);
  // The half turn below mirrors the triangle on screen and so reverses its winding; with culling
  // on, it would vanish instead of showing its unlit side.
  device->SetRenderState(RenderState::kCullMode, CullMode::kNone);
  Light light;
  light.diffuse = {1, 1, 1, 0};
  light.direction = {0, 0, 1};
  device->SetLight(0, light);
  device->EnableLight(0, true);
  Material material;
  material.ambient = {1, 1, 1, 1};
  device->SetMaterial(material);
  device->SetRenderState(RenderState::kAmbient, 0xFF202020u);
  // A small triangle round the origin, facing the viewer.
  const MeshVertex triangle[3] = {{-0.1f, -0.1f, 0.5f, 0, 0, -1, 0, 0},
                                  {-0.1f, 0.1f, 0.5f, 0, 0, -1, 0, 0},
                                  {0.1f, 0.1f, 0.5f, 0, 0, -1, 0, 0}};
  // Scaled by the world first, then moved by the view: its centre lands at x = +0.5 (pixel 600);
  // the other order would put it at +0.25 (pixel 500).
  device->SetTransform(TransformKind::kWorld, MatrixScaling(0.5f, 0.5f, 1));
  device->SetTransform(TransformKind::kView, MatrixTranslation(0.5f, 0, 0));
  device->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, triangle);
  // Turned half round by the world, the face looks away from the light: ambient only.
  device->SetTransform(TransformKind::kWorld, MatrixRotationY(3.14159265f) * MatrixScaling(0.5f, 0.5f, 1) *
                                                  MatrixTranslation(0, 0, 1));
  // The half turn takes z from 0.5 to -0.5, and the world's final translation by 1 brings it back
  // to 0.5, inside the visible depth range. The view then puts this triangle on the left, clear of
  // the first one.
  device->SetTransform(TransformKind::kView, MatrixTranslation(-0.5f, 0, 0));
  device->DrawPrimitiveUP(PrimitiveType::kTriangleList, 1, triangle);
  const Image frame = device->ReadTarget();
  // The slanted edge runs through each triangle's centre, so the probes sit two pixels to the
  // inner side of it: left of 600 for the first triangle and, mirrored, right of 200 for the
  // second. The second shows just the ambient 0x20.
  EXPECT_EQ(Red(frame.At(598, 300)), 255);
  EXPECT_EQ(frame.At(500, 300), 0xFF000000u);
  EXPECT_EQ(Red(frame.At(202, 300)), 0x20);
}

TEST_F(DrawDeviceTest, VertexBufferDrawsWhatWasLocked) {
  auto buffer = device->CreateVertexBuffer(VertexFormat::kScreen, 4);
  ASSERT_NE(buffer, nullptr);
  auto* v = buffer->LockAs<ScreenVertex>();
  const float xs[4] = {10.5f, 20.5f, 10.5f, 20.5f}, ys[4] = {10.5f, 10.5f, 20.5f, 20.5f};
  for (int i = 0; i < 4; ++i) v[i] = ScreenVertex{xs[i], ys[i], 0, 1, 0xFF00FF00u, 0, 0, 0};
  buffer->Unlock();
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  device->SetStreamSource(buffer.get());
  device->DrawPrimitive(PrimitiveType::kTriangleStrip, 0, 2);
  // Two strip triangles need four vertices. Starting at 1 they would be 1 to 4, but the buffer
  // ends at 3.
  device->DrawPrimitive(PrimitiveType::kTriangleStrip, 1, 2);  // runs past the end: ignored
  EXPECT_EQ(device->ReadTarget().At(15, 15), 0xFF00FF00u);
}

TEST_F(DrawDeviceTest, LostAndNotResetAreReportedUntilAResetSucceeds) {
  EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::kOk);
  device->SetRenderState(RenderState::kAlphaBlend, 1u);
  device->SimulateStatus(DeviceStatus::kLost);
  EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::kLost);
  device->SimulateStatus(DeviceStatus::kNotReset);
  device->SimulateResetFailure(true);
  // A failed reset changes nothing: the status stays kNotReset and the blend state set above
  // survives. The successful one further down clears both.
  EXPECT_FALSE(device->Reset());
  EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::kNotReset);
  EXPECT_EQ(device->GetRenderState(RenderState::kAlphaBlend), 1u);
  device->SimulateResetFailure(false);
  EXPECT_TRUE(device->Reset());
  EXPECT_EQ(device->TestCooperativeLevel(), DeviceStatus::kOk);
  EXPECT_EQ(device->GetRenderState(RenderState::kAlphaBlend), 0u);  // states back to defaults
}

TEST_F(DrawDeviceTest, TexturesRespectTheCapabilities) {
  EXPECT_GE(device->Caps().maxTextureWidth, 2048);
  // Width, then height. Each limit is inclusive and is tested on its own by going one over it; a
  // zero size is refused as well.
  device->OverrideCaps({256, 128});
  EXPECT_NE(device->CreateTexture(256, 128), nullptr);
  EXPECT_EQ(device->CreateTexture(257, 128), nullptr);
  EXPECT_EQ(device->CreateTexture(256, 129), nullptr);
  EXPECT_EQ(device->CreateTexture(0, 1), nullptr);
}

TEST_F(DrawDeviceTest, DestroyedTextureIsNoLongerBound) {
  auto texture = device->CreateTexture(2, 2);
  device->SetTexture(0, texture.get());
  // Binding does not keep a texture alive. Destroying it also unbinds it, so the device is not
  // left with a dangling pointer.
  texture.reset();
  EXPECT_EQ(device->GetTexture(), nullptr);
}

TEST_F(DrawDeviceTest, TexturesMayGoAwayOnAThreadWithoutTheContext) {
  auto texture = device->CreateTexture(1, 1);
  texture->Lock().bits[0] = 0xFFFF0000u;
  texture->Unlock();
  device->SetTexture(0, texture.get());
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  DrawQuad(0, 0, 4, 4);  // now it has a GL name
  // The context stays current on the test's own thread, so the destroying thread cannot make GL
  // calls for it. Joining at once puts the destruction before the creation of the next texture.
  std::thread([&] { texture.reset(); }).join();
  auto fresh = device->CreateTexture(1, 1);
  fresh->Lock().bits[0] = 0xFF00FF00u;
  fresh->Unlock();
  device->SetTexture(0, fresh.get());
  DrawQuad(10, 0, 4, 4);
  const Image frame = device->ReadTarget();
  EXPECT_EQ(frame.At(2, 2), 0xFFFF0000u);
  EXPECT_EQ(frame.At(12, 2), 0xFF00FF00u);
}

TEST_F(DrawDeviceTest, ASecondThreadDrawsOnceTheContextIsHandedOver) {
  device->Clear(kClearTarget | kClearDepth, 0xFF000000u, 1.0f);
  // A GL context can be current on only one thread at a time, so each side releases it before the
  // other takes it. The join makes sure the worker has let go before MakeCurrent below.
  device->ReleaseCurrent();
  std::thread([&] {
    device->MakeCurrent();
    DrawQuad(0, 0, 8, 8, 0xFF00FFFFu);
    device->ReleaseCurrent();
  }).join();
  device->MakeCurrent();
  EXPECT_EQ(device->ReadTarget().At(4, 4), 0xFF00FFFFu);
}

TEST(DrawTextureTest, CopiesClipAndHalvingAveragesExactly) {
  auto device = zeq::testing::MakeTestDevice();
  ASSERT_NE(device, nullptr);
  Image source(4, 2);
  // Red values are 0, 40, 80, 120 in the upper row and 20, 60, 100, 140 in the lower one.
  for (int x = 0; x < 4; ++x) {
    source.At(x, 0) = 0xFF000000u | uint32_t(x * 40) << 16;
    source.At(x, 1) = 0xFF000000u | uint32_t(x * 40 + 20) << 16;
  }
  auto texture = device->CreateTexture(3, 3);
  // The source rectangle covers columns 1 to 3, but from x = 1 a 3-texel-wide texture has room for
  // only two of them, so the copy is cut on the right as well as at the bottom.
  texture->CopyFrom(source, {1, 0, 4, 2}, 1, 2);  // two rows, only the first fits
  EXPECT_EQ(texture->Texels().At(1, 2), source.At(1, 0));
  EXPECT_EQ(texture->Texels().At(2, 2), source.At(2, 0));
  EXPECT_EQ(texture->Texels().At(1, 1), 0u);
  // The left block gives (0 + 40 + 20 + 60) / 4 = 30, the right one (80 + 120 + 100 + 140) / 4 =
  // 110.
  texture->CopyScaledFrom(source, {0, 0, 4, 2}, {0, 0, 2, 1});
  // Each destination texel is the mean of a 2x2 block.
  EXPECT_EQ(Red(texture->Texels().At(0, 0)), 30);
  EXPECT_EQ(Red(texture->Texels().At(1, 0)), 110);
  EXPECT_EQ(Alpha(texture->Texels().At(1, 0)), 255);
}

}  // namespace
}  // namespace zeq::platform
