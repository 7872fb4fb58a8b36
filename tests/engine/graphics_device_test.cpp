#include "engine/graphics_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_options.h"
#include "engine/texture_cache.h"
#include "platform/window.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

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
    GetGameOptions()->working = kDefaultOptionWords;
  }

  // Writes a marker into NAMETEXTURE, as the text surfaces would.
  void MarkNameTexture(uint32_t value) {
    TextureEntry* entry = GetTextureCache()->Find("NAMETEXTURE");
    ASSERT_NE(entry, nullptr);
    auto locked = entry->tiles[0].texture->Lock();
    locked.bits[5 * locked.pitch / 4 + 7] = value;
    entry->tiles[0].texture->Unlock();
  }
  uint32_t NameTextureMarker() {
    TextureEntry* entry = GetTextureCache()->Find("NAMETEXTURE");
    return entry == nullptr ? 0xDEADu : entry->tiles[0].texture->Texels().At(7, 5);
  }

  GraphicsDevice* graphics_ = nullptr;
  platform::DrawDevice* device_ = nullptr;
};

TEST_F(GraphicsDeviceTest, SetUpGivesTheFixedStatesNamedTexturesAndProjection) {
  using platform::RenderState;
  for (const NamedTextureSize& t : kNamedTextures) {
    const TextureEntry* entry = GetTextureCache()->Find(t.name);
    ASSERT_NE(entry, nullptr) << t.name;
    EXPECT_EQ(entry->tiles[0].texture->Width(), t.width) << t.name;
    EXPECT_EQ(entry->tiles[0].texture->Height(), t.height) << t.name;
    EXPECT_EQ(entry->purgeLevel, kNamedTextureLevel);
  }
  EXPECT_EQ(device_->GetRenderState(RenderState::kCullMode), uint32_t(platform::CullMode::kCounterClockwise));
  EXPECT_EQ(device_->GetRenderState(RenderState::kAlphaBlend), 1u);
  EXPECT_EQ(device_->GetRenderState(RenderState::kSourceBlend),
            uint32_t(platform::BlendFactor::kSourceAlpha));
  EXPECT_EQ(device_->GetRenderState(RenderState::kDestBlend),
            uint32_t(platform::BlendFactor::kInvSourceAlpha));
  EXPECT_EQ(device_->GetRenderState(RenderState::kAlphaTest), 1u);
  EXPECT_EQ(device_->GetRenderState(RenderState::kAlphaFunc), uint32_t(platform::CompareFunc::kGreaterEqual));
  EXPECT_EQ(device_->GetRenderState(RenderState::kDepthFunc), uint32_t(platform::CompareFunc::kLessEqual));
  EXPECT_EQ(device_->GetTextureStage().alphaOp, platform::TextureOp::kModulate);
  EXPECT_EQ(device_->GetTextureStage().filter, platform::TextureFilter::kLinear);
  const platform::Mat4 expected = platform::MatrixPerspectiveFovLH(0.7853982f, 1.3333334f, 1.0f, 400.0f);
  EXPECT_FLOAT_EQ(device_->GetTransform(platform::TransformKind::kProjection).m[0][0], expected.m[0][0]);
  EXPECT_FLOAT_EQ(device_->GetTransform(platform::TransformKind::kProjection).m[3][2], expected.m[3][2]);
  EXPECT_FLOAT_EQ(graphics_->lights[0].diffuse.r, 0.7f);
  EXPECT_FLOAT_EQ(graphics_->lights[1].direction.x, -0.57735026f);
  EXPECT_FLOAT_EQ(graphics_->lights[2].diffuse.g, 0.15f);
  EXPECT_EQ(graphics_->textSurfaces[0].width(), 800);
  EXPECT_EQ(graphics_->textSurfaces[1].height(), 96);
  EXPECT_EQ(graphics_->textSurfaces[3].width(), 800);
  EXPECT_EQ(graphics_->textSurfaces[3].height(), 256);
  EXPECT_EQ(graphics_->textSurfaces[5].height(), 128);
  EXPECT_FLOAT_EQ(graphics_->sinTable[90], 1.0f);
  EXPECT_NEAR(graphics_->cosTable[180], -1.0f, 1e-6);
}

TEST_F(GraphicsDeviceTest, LightingModesEnableTheirLightsAndOptionsFollow) {
  struct Case {
    uint32_t mode;
    bool l0, l1, l2;
  };
  const Case cases[] = {{0x1000, true, true, true},
                        {0x2000, true, true, false},
                        {0x4000, true, false, false},
                        {0x0000, true, false, false},
                        {0x8000, true, false, false}};
  for (const Case& c : cases) {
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
  ASSERT_EQ(GetTextureCache()->LoadFromMemory(
                "scene.png", platform::EncodePng(platform::Image(4, 4, 0xFFFFFFFFu)), kNamedTextureLevel),
            1);
  device_->SimulateStatus(platform::DeviceStatus::kNotReset);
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

class DeviceCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::OverrideMessageBox([this](const std::string& text, const std::string& caption) {
      boxes_.push_back(caption + "|" + text);
    });
  }
  void TearDown() override {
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
    testing::StopTestGraphics();
  }
}

}  // namespace
}  // namespace zeq
