/*
 * Runs the graphics device on a headless setup and checks pixels, device state and the order of
 * the resource hooks. One group of tests draws small shapes and reads the target back, or
 * simulates a lost device and looks at what is dropped and rebuilt. The hooks append their names
 * to one shared list, which is how the order is compared. The other group calls CreateDevice
 * itself with a replaced factory and collects the message boxes. CreateDevice returns 0 on
 * success, whereas CheckDevice, PresentFrame, ForceReset and ToggleWindowMode return 1.
 */
#include "engine/graphics_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_options.h"
#include "engine/texture_cache.h"
#include "platform/math3d.h"
#include "platform/window.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Each hook only notes its name. Two of them also look up NAMETEXTURE, so a call made on the wrong
// side of the texture purge leaves a different string and the list comparison fails.
void InstallRecordingHooks() {
  DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  hooks.unloadCharacters = [] { Calls().push_back("unloadCharacters"); };
  hooks.releaseScenes = [] { Calls().push_back("releaseScenes"); };
  hooks.releaseModels = [] {
    // Models go while the textures are still there; the purge comes after.
    Calls().push_back(GetTextureCache()->Find("NAMETEXTURE") ? "releaseModels" : "releaseModels after purge");
  };
  hooks.reloadCharacters = [] {
    Calls().push_back(GetTextureCache()->Find("NAMETEXTURE") ? "reloadCharacters"
                                                             : "reloadCharacters too early");
  };
  hooks.reloadScenes = [] { Calls().push_back("reloadScenes"); };
  hooks.drawCursor = [] { Calls().push_back("drawCursor"); };
  hooks.requestQuit = [] { Calls().push_back("requestQuit"); };
}

// The order of a complete reset: the owners let go, the textures are purged and made again, and
// only then do the owners reload.
const std::vector<std::string> kDropAndRebuild = {"unloadCharacters", "releaseScenes", "releaseModels",
                                                  "reloadCharacters", "reloadScenes"};

class GraphicsDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    graphics_ = testing::StartTestGraphics();
    ASSERT_NE(graphics_, nullptr);
    device_ = GetDrawDevice();
    InstallRecordingHooks();
  }
  void TearDown() override {
    testing::StopTestGraphics();
    // The options object outlives the test, and RevertAndApply in the lighting test changes its
    // working words.
    GetGameOptions()->working = kDefaultOptionWords;
  }

  // Writes a marker into NAMETEXTURE, as the text surfaces would.
  void MarkNameTexture(uint32_t value) {
    TextureEntry* entry = GetTextureCache()->Find("NAMETEXTURE");
    ASSERT_NE(entry, nullptr);
    auto locked = entry->tiles[0].texture->Lock();
    // The pitch is in bytes and bits counts 32-bit texels, so this is row 5, column 7; with a
    // pitch of 1024 the index is 5 * 256 + 7 = 1287.
    locked.bits[5 * locked.pitch / 4 + 7] = value;
    entry->tiles[0].texture->Unlock();
  }
  uint32_t NameTextureMarker() {
    TextureEntry* entry = GetTextureCache()->Find("NAMETEXTURE");
    return entry == nullptr ? 0xDEADu : entry->tiles[0].texture->Texels().At(7, 5);
  }

  GraphicsDevice* graphics_ = nullptr;
  // Fetched once in SetUp. A window mode switch may replace the device, so that test asks
  // GetDrawDevice again.
  platform::DrawDevice* device_ = nullptr;
};

// Pre-transformed vertices of a quad as a strip, wound clockwise on screen.
void DrawScreenQuad(platform::DrawDevice* device, float x0, float y0, float x1, float y1, float z,
                    uint32_t colour, float u0 = 0, float u1 = 0) {
  // The corners go top left, top right, bottom left, bottom right and make two triangles. The
  // texture's u runs from u0 to u1 across the quad; with no texture bound the zero defaults are
  // enough.
  const platform::ScreenVertex quad[4] = {{x0, y0, z, 1, colour, 0, u0, 0},
                                          {x1, y0, z, 1, colour, 0, u1, 0},
                                          {x0, y1, z, 1, colour, 0, u0, 1},
                                          {x1, y1, z, 1, colour, 0, u1, 1}};
  device->DrawPrimitiveUP(platform::PrimitiveType::kTriangleStrip, 2, quad);
}

// Whether anything was drawn at (x, y) over the black frame.
bool Drawn(const platform::Image& frame, int x, int y) { return (frame.At(x, y) & 0xFFFFFF) != 0; }

TEST_F(GraphicsDeviceTest, SetUpMakesTheNamedTexturesTextSurfacesAndAngleTables) {
  for (const NamedTextureSize& t : kNamedTextures) {
    const TextureEntry* entry = GetTextureCache()->Find(t.name);
    ASSERT_NE(entry, nullptr) << t.name;
    EXPECT_EQ(entry->tiles[0].texture->Width(), t.width) << t.name;
    EXPECT_EQ(entry->tiles[0].texture->Height(), t.height) << t.name;
    EXPECT_EQ(entry->purgeLevel, kNamedTextureLevel);
  }
  EXPECT_EQ(graphics_->textSurfaces[0].width(), 800);
  EXPECT_EQ(graphics_->textSurfaces[1].height(), 96);
  EXPECT_EQ(graphics_->textSurfaces[3].width(), 800);
  EXPECT_EQ(graphics_->textSurfaces[3].height(), 256);
  EXPECT_EQ(graphics_->textSurfaces[5].height(), 128);
  EXPECT_FLOAT_EQ(graphics_->sinTable[90], 1.0f);
  EXPECT_NEAR(graphics_->cosTable[180], -1.0f, 1e-6);
}

// What the fixed states do to a frame: alpha blends over what is there, counter-clockwise
// triangles are dropped, an equal depth draws again, and textures are filtered linearly.
TEST_F(GraphicsDeviceTest, SetUpStatesBlendCullTestDepthAndFilter) {
  device_->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  device_->BeginScene();
  device_->SetTexture(0, nullptr);
  // Half-transparent white over blue.
  DrawScreenQuad(device_, 10, 10, 50, 50, 0.5f, 0xFF0000FFu);
  // Alpha 0x80 is 128/255, about one half: red becomes 128 + 0, blue 128 + 127 = 255.
  DrawScreenQuad(device_, 10, 10, 50, 50, 0.5f, 0x80FFFFFFu);
  // The same triangle both ways round.
  const platform::ScreenVertex clockwise[3] = {
      {100, 100, 0.5f, 1, 0xFFFFFFFFu}, {150, 100, 0.5f, 1, 0xFFFFFFFFu}, {100, 150, 0.5f, 1, 0xFFFFFFFFu}};
  // The last two corners are swapped and x is moved by 200, so the probes at (110, 110) and (310,
  // 110) hit the same spot of each triangle.
  const platform::ScreenVertex counterClockwise[3] = {
      {300, 100, 0.5f, 1, 0xFFFFFFFFu}, {300, 150, 0.5f, 1, 0xFFFFFFFFu}, {350, 100, 0.5f, 1, 0xFFFFFFFFu}};
  device_->DrawPrimitiveUP(platform::PrimitiveType::kTriangleList, 1, clockwise);
  device_->DrawPrimitiveUP(platform::PrimitiveType::kTriangleList, 1, counterClockwise);
  // Red, then green at the same depth, then blue behind them.
  DrawScreenQuad(device_, 10, 200, 50, 240, 0.5f, 0xFFFF0000u);
  DrawScreenQuad(device_, 10, 200, 50, 240, 0.5f, 0xFF00FF00u);
  DrawScreenQuad(device_, 10, 200, 50, 240, 0.6f, 0xFF0000FFu);
  // A black texel and a white one stretched over 100 pixels.
  std::unique_ptr<platform::DrawTexture> ramp = device_->CreateTexture(2, 1);
  ASSERT_NE(ramp, nullptr);
  platform::DrawTexture::LockedRect texels = ramp->Lock();
  texels.bits[0] = 0xFF000000u;
  texels.bits[1] = 0xFFFFFFFFu;
  ramp->Unlock();
  device_->SetTexture(0, ramp.get());
  // The centres of two texels lie at u 0.25 and 0.75, so grey runs from 0 to 255 over the 100
  // pixels; at x = 550 u is 0.5 and grey about 128.
  DrawScreenQuad(device_, 500, 300, 600, 310, 0.5f, 0xFFFFFFFFu, 0.25f, 0.75f);
  // The ramp is freed when the test ends, while the device lives on, so it is unbound here.
  device_->SetTexture(0, nullptr);
  device_->EndScene();
  const platform::Image frame = device_->ReadTarget();
  testing::SaveFrame(frame, "graphics_device_fixed_states");

  EXPECT_NEAR(testing::Red(frame.At(30, 30)), 128, 2) << "half of the white";
  EXPECT_NEAR(testing::Blue(frame.At(30, 30)), 255, 2) << "and half of the blue under it";
  EXPECT_TRUE(Drawn(frame, 110, 110)) << "a clockwise triangle is drawn";
  EXPECT_FALSE(Drawn(frame, 310, 110)) << "a counter-clockwise triangle is dropped";
  EXPECT_EQ(frame.At(30, 220), 0xFF00FF00u) << "an equal depth draws again, a farther one does not";
  // Linear filtering: a ramp from the black texel's centre to the white one's.
  int previous = -1;
  // Nearest-texel sampling would give two flat halves, and neighbouring probes would be equal; a
  // strict rise every 10 pixels rules that out.
  for (int x = 505; x < 600; x += 10) {
    const int grey = testing::Red(frame.At(x, 305));
    EXPECT_GT(grey, previous) << x;
    previous = grey;
  }
  EXPECT_NEAR(testing::Red(frame.At(550, 305)), 128, 8);
}

// The projection: a 45-degree field of view at 4:3, from 1 to 400 in front of the eye.
TEST_F(GraphicsDeviceTest, SetUpProjectionPlacesTheWorldOnScreen) {
  device_->SetRenderState(platform::RenderState::kLighting, 0u);  // only where it lands counts here
  device_->SetTransform(platform::TransformKind::kWorld, platform::Mat4::Identity());
  device_->SetTransform(platform::TransformKind::kView, platform::Mat4::Identity());
  // tan 22.5 is about 0.414, so at distance 10 the view reaches 4.14 up and 5.52 to the side.
  const float halfHeight = std::tan(platform::kDegreesToRadians * 22.5f);  // at distance 1
  struct Case {
    float x, y, z;  // in view space, x right, y up, z ahead
    bool drawn;
    int screenX, screenY;
  };
  // The second and third points lie halfway to the edge: x = 2.76 of 5.52 lands at 400 + 200 =
  // 600, and y = 2.07 of 4.14 at 300 - 150 = 150, as screen y runs down.
  const Case cases[] = {
      {0, 0, 10, true, 400, 300},
      {10 * halfHeight * 4 / 3 / 2, 0, 10, true, 600, 300},
      {0, 10 * halfHeight / 2, 10, true, 400, 150},
      {0, 0, 0.9f, false, 400, 300},  // nearer than the near plane
      {0, 0, 399, true, 400, 300},
      {0, 0, 401, false, 400, 300},  // beyond the far plane
  };
  for (const Case& c : cases) {
    // Four of the cases probe the same pixel, and two of them expect it empty, so the triangle of
    // the case before must go.
    device_->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    device_->BeginScene();
    device_->SetTexture(0, nullptr);
    // A small triangle around the point, its size growing with the distance.
    const float s = 0.02f * c.z;
    // The right angle is at the lower left and the point is the middle of the long side, so one
    // pixel left and one down from it is inside. The legs are 0.04 * z long, about 29 pixels at
    // each distance.
    const platform::MeshVertex triangle[3] = {{c.x - s, c.y - s, c.z, 0, 0, -1},
                                              {c.x - s, c.y + s, c.z, 0, 0, -1},
                                              {c.x + s, c.y - s, c.z, 0, 0, -1}};
    device_->DrawPrimitiveUP(platform::PrimitiveType::kTriangleList, 1, triangle);
    device_->EndScene();
    const platform::Image frame = device_->ReadTarget();
    // The triangle's lower-left corner sits at the point; look just inside it.
    EXPECT_EQ(Drawn(frame, c.screenX - 1, c.screenY + 1), c.drawn) << c.x << "," << c.y << "," << c.z;
  }
}

// The lights on a white surface, by the way it faces: the key light shines straight down, the
// two dim fills come from opposite corners, and there is no ambient light.
TEST_F(GraphicsDeviceTest, SetUpLightsShineFromAboveWithTwoDimFills) {
  device_->SetTransform(platform::TransformKind::kWorld, platform::Mat4::Identity());
  device_->SetTransform(platform::TransformKind::kView, platform::Mat4::Identity());
  device_->SetMaterial(platform::Material{});
  // The normal is given apart from the corners, so the triangle keeps its place and winding and
  // escapes culling whichever way it is said to face. At z = 10 a unit is about 72 pixels, which
  // puts the probe at (390, 310) well inside.
  const auto greyFacing = [&](platform::Vec3 normal, uint32_t mode) {
    graphics_->EnableLightsForMode(mode);
    device_->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    device_->BeginScene();
    device_->SetTexture(0, nullptr);
    const platform::MeshVertex triangle[3] = {{-1, -1, 10, normal.x, normal.y, normal.z},
                                              {-1, 1, 10, normal.x, normal.y, normal.z},
                                              {1, -1, 10, normal.x, normal.y, normal.z}};
    device_->DrawPrimitiveUP(platform::PrimitiveType::kTriangleList, 1, triangle);
    device_->EndScene();
    return testing::Red(device_->ReadTarget().At(390, 310));
  };
  const int keyOnly = greyFacing({0, 1, 0}, kLightingOneLight);
  EXPECT_NEAR(keyOnly, 0.7 * 255, 3) << "facing up, under the key light";
  // A fill from above at a slant adds to it; the other one is below the surface.
  EXPECT_NEAR(greyFacing({0, 1, 0}, kLightingThreeLights), (0.7 + 0.15 / std::sqrt(3.0)) * 255, 3);
  // Facing down only the fill from below reaches the surface.
  EXPECT_EQ(greyFacing({0, -1, 0}, kLightingOneLight), 0) << "no ambient light";
  // Light along a cube diagonal meets a face with a cosine of 1 / sqrt(3), about 0.577; 0.15 *
  // 0.577 * 255 is about 22.
  EXPECT_NEAR(greyFacing({0, -1, 0}, kLightingThreeLights), 0.15 / std::sqrt(3.0) * 255, 3);
}

TEST_F(GraphicsDeviceTest, LightingModesEnableTheirLightsAndOptionsFollow) {
  struct Case {
    uint32_t mode;
    bool l0, l1, l2;
  };
  // The first three are the three-, two- and one-light modes. The last two match none of them and
  // fall back to the first light alone, whereas RevertAndApply leaves the lights as they are for
  // such a field.
  const Case cases[] = {{0x1000, true, true, true},
                        {0x2000, true, true, false},
                        {0x4000, true, false, false},
                        {0x0000, true, false, false},
                        {0x8000, true, false, false}};
  for (const Case& c : cases) {
    // Set to white first, so the zero below can only come from EnableLightsForMode.
    device_->SetRenderState(platform::RenderState::kAmbient, 0xFFFFFFFFu);
    graphics_->EnableLightsForMode(c.mode);
    EXPECT_EQ(device_->IsLightEnabled(0), c.l0) << std::hex << c.mode;
    EXPECT_EQ(device_->IsLightEnabled(1), c.l1) << std::hex << c.mode;
    EXPECT_EQ(device_->IsLightEnabled(2), c.l2) << std::hex << c.mode;
    EXPECT_EQ(device_->GetRenderState(platform::RenderState::kAmbient), 0u);
  }
  // Cancel on the options screen goes through the device's lights too.
  GetGameOptions()->committed[0] =
      (GetGameOptions()->committed[0] & ~kOptionLightingMask) | kLightingThreeLights;
  // The loop's last case left light 2 off, so finding it on proves that the options' setLights
  // callback reached this device.
  GetGameOptions()->RevertAndApply();
  EXPECT_TRUE(device_->IsLightEnabled(2));
}

TEST_F(GraphicsDeviceTest, FrameCheckSkipsLostFramesAndRebuildsOnNotReset) {
  EXPECT_EQ(graphics_->CheckDevice(), 1);
  device_->SimulateStatus(platform::DeviceStatus::kLost);
  EXPECT_EQ(graphics_->CheckDevice(), 0);
  EXPECT_EQ(graphics_->PresentFrame(), 0);
  EXPECT_TRUE(Calls().empty());  // nothing is dropped while lost

  MarkNameTexture(0xFF123456u);
  // Loaded at the same purge level as the named textures, so it is purged with them; those are
  // made again, this one is not.
  ASSERT_EQ(GetTextureCache()->LoadFromMemory(
                "scene.png", platform::EncodePng(platform::Image(4, 4, 0xFFFFFFFFu)), kNamedTextureLevel),
            1);
  device_->SimulateStatus(platform::DeviceStatus::kNotReset);
  // One call does the drop, the reset and the rebuild, and its 1 lets the same frame be drawn.
  EXPECT_EQ(graphics_->CheckDevice(), 1);
  EXPECT_EQ(Calls(), kDropAndRebuild);
  EXPECT_EQ(device_->TestCooperativeLevel(), platform::DeviceStatus::kOk);
  EXPECT_EQ(GetTextureCache()->Find("scene.png"), nullptr);  // its owner hands it in again
  EXPECT_EQ(NameTextureMarker(), 0xFF123456u);               // the text survives
  EXPECT_EQ(GetTextureCache()->Find("NAMETEXTURE")->refCount, 1);
  EXPECT_NE(graphics_->quadVertexBuffer, nullptr);
  EXPECT_EQ(device_->GetRenderState(platform::RenderState::kAlphaBlend), 1u);
}

TEST_F(GraphicsDeviceTest, FailedResetAsksForTheNormalEnd) {
  device_->SimulateStatus(platform::DeviceStatus::kNotReset);
  // The drop has already run by the time the reset fails. Nothing is reloaded, the quad buffer
  // stays null, and the flag and the hook both ask for the end.
  device_->SimulateResetFailure(true);
  EXPECT_EQ(graphics_->CheckDevice(), 0);
  EXPECT_TRUE(graphics_->quitRequested);
  const std::vector<std::string> expected = {"unloadCharacters", "releaseScenes", "releaseModels",
                                             "requestQuit"};
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(graphics_->quadVertexBuffer, nullptr);
}

TEST_F(GraphicsDeviceTest, ForcedResetRebuildsAndClearsToOpaqueBlack) {
  MarkNameTexture(0xFF00FF00u);
  // White first, so the opaque black read back below comes from the reset.
  device_->Clear(platform::kClearTarget, 0xFFFFFFFFu, 1.0f);
  EXPECT_EQ(graphics_->ForceReset(), 1);
  EXPECT_EQ(Calls(), kDropAndRebuild);
  EXPECT_EQ(device_->ReadTarget().At(10, 10), 0xFF000000u);
  EXPECT_EQ(NameTextureMarker(), 0xFF00FF00u);
  EXPECT_EQ(GetTextureCache()->Find("NAMETEXTURE")->refCount, 1);
}

TEST_F(GraphicsDeviceTest, WindowModeSwitchMakesANewDeviceOrKeepsTheOld) {
  MarkNameTexture(0xFFABCDEFu);
  ASSERT_EQ(graphics_->windowed, 1);
  EXPECT_EQ(graphics_->ToggleWindowMode(), 1);
  EXPECT_EQ(graphics_->windowed, 0);
  EXPECT_EQ(Calls(), kDropAndRebuild);
  EXPECT_EQ(NameTextureMarker(), 0xFFABCDEFu);
  EXPECT_EQ(graphics_->device, GetDrawDevice());
  EXPECT_EQ(graphics_->CheckDevice(), 1);

  // The new device is refused: the mode and the device we had stay, still drawing.
  Calls().clear();
  platform::DrawDevice* before = GetDrawDevice();
  graphics_->SetDeviceFactory([](platform::Window&, platform::DrawDevice::Kind) { return nullptr; });
  // Even a refused switch drops and rebuilds everything, now on the old device: the same five
  // hooks run, and the marker and the quad buffer are back.
  EXPECT_EQ(graphics_->ToggleWindowMode(), kDeviceFailed);
  EXPECT_EQ(graphics_->windowed, 0);
  EXPECT_EQ(GetDrawDevice(), before);
  EXPECT_EQ(graphics_->CheckDevice(), 1);
  EXPECT_EQ(Calls(), kDropAndRebuild);
  EXPECT_EQ(NameTextureMarker(), 0xFFABCDEFu);
  EXPECT_NE(graphics_->quadVertexBuffer, nullptr);
}

TEST_F(GraphicsDeviceTest, PresentDrawsTheCursorInItsOwnScene) {
  EXPECT_EQ(graphics_->PresentFrame(), 1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"drawCursor"});
  EXPECT_FALSE(device_->InScene());
}

// These tests call CreateDevice themselves; each message box is stored as caption, bar and text.
class DeviceCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::OverrideMessageBox([this](const std::string& text, const std::string& caption) {
      boxes_.push_back(caption + "|" + text);
    });
  }
  void TearDown() override {
    // The override captured this, so it has to go before the fixture is destroyed.
    platform::OverrideMessageBox({});
    testing::StopTestGraphics();
  }
  std::vector<std::string> boxes_;
};

TEST_F(DeviceCreationTest, HardwareRefusedFallsBackToSoftwareWithAMessage) {
  GraphicsDevice* graphics = GetGraphicsDevice();
  std::vector<platform::DrawDevice::Kind> asked;
  graphics->SetDeviceFactory([&](platform::Window& window, platform::DrawDevice::Kind kind) {
    asked.push_back(kind);
    return kind == platform::DrawDevice::Kind::kHardware
               ? nullptr
               : platform::DrawDevice::Create(window, platform::DrawDevice::Kind::kSoftware);
  });
  graphics->SetDesktopBytesPerPixel([] { return 4; });
  ASSERT_EQ(graphics->CreateDevice(testing::TestWindow(), 1), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Error|HALデバイスの作成に失敗しました\nRefデバイスの作成を行います");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_NE(GetDrawDevice(), nullptr);
}

TEST_F(DeviceCreationTest, NoDeviceAtAllFailsAfterTwoMessages) {
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->SetDeviceFactory([](platform::Window&, platform::DrawDevice::Kind) { return nullptr; });
  graphics->SetDesktopBytesPerPixel([] { return 4; });
  EXPECT_EQ(graphics->CreateDevice(testing::TestWindow(), 1), kDeviceFailed);
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(graphics->CheckDevice(), 0);
  EXPECT_EQ(graphics->PresentFrame(), 0);
}

TEST_F(DeviceCreationTest, OnlyAThreeBytePerPixelDesktopWarnsInAWindow) {
  struct Case {
    int bytesPerPixel;
    int windowed;
    size_t boxes;
  };
  // Each of the other cases changes one value of the second, and the warning goes. The warning
  // does not stop the creation, which still returns 0.
  for (const Case& c : {Case{4, 1, 0}, Case{3, 1, 1}, Case{3, 0, 0}, Case{2, 1, 0}}) {
    boxes_.clear();
    GraphicsDevice* graphics = GetGraphicsDevice();
    graphics->SetDeviceFactory([](platform::Window& window, platform::DrawDevice::Kind) {
      return platform::DrawDevice::Create(window, platform::DrawDevice::Kind::kSoftware);
    });
    graphics->SetDesktopBytesPerPixel([&] { return c.bytesPerPixel; });
    ASSERT_EQ(graphics->CreateDevice(testing::TestWindow(), c.windowed), 0);
    EXPECT_EQ(boxes_.size(), c.boxes) << c.bytesPerPixel << " " << c.windowed;
    if (c.boxes == 1) {
      EXPECT_EQ(boxes_[0].substr(0, boxes_[0].find('|')), "ウィンドウモード");
    }
    // Each case starts anew, so the setup is stopped inside the loop; TearDown stops it once more,
    // which StopTestGraphics has to allow.
    testing::StopTestGraphics();
  }
}

}  // namespace
}  // namespace zeq
