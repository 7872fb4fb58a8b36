/*
 * Owns the drawing device together with the state and resources that must be rebuilt whenever it
 * is reset or replaced. CreateDevice brings everything up; after that PresentFrame asks
 * CheckDevice whether drawing is possible. Recovery, forced reset and the window toggle share one
 * sequence: DropResources, reset or replace the device, SetupDeviceState, then RestoreResources.
 * Other code reaches the device through the global pointer, which has to follow each change of the
 * owning one.
 */
#include "engine/graphics_device.h"

#include <cmath>
#include <memory>

#include "engine/game_options.h"
#include "engine/texture_cache.h"
#include "platform/window.h"

namespace zeq {

namespace {

std::unique_ptr<GraphicsDevice> gGraphicsDevice;
DeviceResourceHooks gDeviceResourceHooks;
// Does not own the device; it must be updated whenever device_ is replaced or destroyed.
platform::DrawDevice* gDrawDevice = nullptr;

constexpr char kDesktop24BitText[] =
    "画面モードが24Bitの場合、ウィンドウモードでは動作しません。\n16Bit/32Bitに設定後に起動してください。";
constexpr char kDesktop24BitCaption[] = "ウィンドウモード";
constexpr char kHardwareFailedText[] = "HALデバイスの作成に失敗しました\nRefデバイスの作成を行います";
constexpr char kSoftwareFailedText[] =
    "REFデバイスの作成に失敗しました\nDirectX8.xが正しくインストールされているか確認してください。";
constexpr char kErrorCaption[] = "Error";

// Installed as the setLights hook, so it can be called at any time and does nothing while no
// device exists.
void SetLightsFromOptions(bool light0, bool light1, bool light2) {
  platform::DrawDevice* device = GetDrawDevice();
  if (device == nullptr) return;
  device->EnableLight(0, light0);
  device->EnableLight(1, light1);
  device->EnableLight(2, light2);
  device->SetRenderState(platform::RenderState::kAmbient, 0u);
}

}  // namespace

DeviceResourceHooks& GetDeviceResourceHooks() { return gDeviceResourceHooks; }

platform::DrawDevice* GetDrawDevice() { return gDrawDevice; }

GraphicsDevice::GraphicsDevice()
    : factory_([](platform::Window& window, platform::DrawDevice::Kind kind) {
        return platform::DrawDevice::Create(window, kind);
      }),
      desktopBytesPerPixel_(platform::DesktopBytesPerPixel) {
  InitSinCosTable();
}

GraphicsDevice::~GraphicsDevice() {
  // Removes the hook only if it is still this one, so a hook installed by someone else survives.
  if (GetOptionAppliers().setLights == SetLightsFromOptions) GetOptionAppliers().setLights = nullptr;
  if (device_) ClearBlackFrame();
  quadVertexBuffer.reset();
  // Compared before device_ is reset, while the two pointers can still be matched.
  if (gDrawDevice == device_.get()) gDrawDevice = nullptr;
  device_.reset();
  for (TextSurface& surface : textSurfaces) surface.Destroy();
}

void GraphicsDevice::InitSinCosTable() {
  // One entry per whole degree, so an index must lie in 0..359; sinTable[90] is about 1.
  for (int i = 0; i < 360; ++i) {
    sinTable[i] = std::sin(static_cast<float>(i) * platform::kDegreesToRadians);
    cosTable[i] = std::cos(static_cast<float>(i) * platform::kDegreesToRadians);
  }
  quadVertexBuffer.reset();
}

// Dereferences device_ without a check, so callers must make sure that it exists.
void GraphicsDevice::ClearBlackFrame() {
  device_->BeginScene();
  device_->Clear(platform::kClearTarget | platform::kClearDepth, 0x00000000u, 1.0f);
  device_->EndScene();
  device_->Present();
}

// Any nonzero windowedMode means a window. Returns 0 on success and kDeviceFailed without a window
// or when neither kind of device can be created. The window is switched to its mode before the
// device is created on it.
int GraphicsDevice::CreateDevice(platform::Window* window, int windowedMode) {
  window_ = window;
  if (window_ == nullptr) return kDeviceFailed;
  // Only a desktop of three bytes per pixel is the 24-bit mode that cannot run in a window;
  // the ordinary 32-bit desktop is fine.
  if (windowedMode != 0 && desktopBytesPerPixel_ && desktopBytesPerPixel_() == 3) {
    platform::ShowMessageBox(window_, kDesktop24BitText, kDesktop24BitCaption,
                             platform::MessageBoxIcon::kError);
  }
  window_->SetFullScreen(windowedMode == 0);
  windowed = windowedMode != 0 ? 1 : 0;

  device_ = factory_(*window_, platform::DrawDevice::Kind::kHardware);
  if (!device_) {
    platform::ShowMessageBox(window_, kHardwareFailedText, kErrorCaption, platform::MessageBoxIcon::kError);
    device_ = factory_(*window_, platform::DrawDevice::Kind::kSoftware);
    if (!device_) {
      platform::ShowMessageBox(window_, kSoftwareFailedText, kErrorCaption, platform::MessageBoxIcon::kError);
      return kDeviceFailed;
    }
  }
  // Published before SetupDeviceState, because the light switches there go through GetDrawDevice
  // and would be skipped while it is null.
  gDrawDevice = device_.get();
  GetOptionAppliers().setLights = SetLightsFromOptions;

  viewport = platform::Viewport{0, 0, 800, 600, 0.0f, 1.0f};
  device_->SetViewport(viewport);
  ClearBlackFrame();
  SetupDeviceState();
  CreateQuadVertexBuffer();
  for (int i = 0; i < 6; ++i)
    textSurfaces[i].Create(kTextSurfaceSizes[i].width, kTextSurfaceSizes[i].height, 32);
  return 0;
}

int GraphicsDevice::SetupDeviceState() {
  using platform::RenderState;
  platform::DrawDevice* d = device_.get();
  if (d == nullptr) return 0;
  // A 45 degree vertical field of view (0.7853982 radians), the 4:3 shape of the 800x600 viewport,
  // and depths from 1 to 400.
  d->SetTransform(platform::TransformKind::kProjection,
                  platform::MatrixPerspectiveFovLH(0.7853982f, 1.3333334f, 1.0f, 400.0f));
  TextureCache* cache = GetTextureCache();
  // Creates the blank textures that RestoreResources later copies the saved pixels into, so this
  // has to run before it.
  for (const NamedTextureSize& t : kNamedTextures)
    cache->CreateBlank(t.name, t.width, t.height, kNamedTextureLevel, 0);

  d->SetRenderState(RenderState::kCullMode, platform::CullMode::kCounterClockwise);
  d->SetRenderState(RenderState::kLighting, 1u);
  d->SetRenderState(RenderState::kDepthEnable, 1u);
  d->SetRenderState(RenderState::kAlphaBlend, 1u);
  d->SetRenderState(RenderState::kSourceBlend, platform::BlendFactor::kSourceAlpha);
  d->SetRenderState(RenderState::kDestBlend, platform::BlendFactor::kInvSourceAlpha);
  d->SetRenderState(RenderState::kAlphaTest, 1u);
  // With reference 0 and greater-or-equal, the alpha test passes every pixel until another
  // reference is set.
  d->SetRenderState(RenderState::kAlphaRef, 0u);
  d->SetRenderState(RenderState::kAlphaFunc, platform::CompareFunc::kGreaterEqual);
  d->SetRenderState(RenderState::kSpecular, 1u);

  platform::TextureStage stage;
  stage.colourOp = platform::TextureOp::kModulate;
  stage.alphaOp = platform::TextureOp::kModulate;  // texture alpha times vertex alpha
  stage.filter = platform::TextureFilter::kLinear;
  stage.addressU = stage.addressV = platform::TextureAddress::kWrap;
  d->SetTextureStage(0, stage);

  SetupLights();
  EnableLightsForMode(GetGameOptions()->working[0] & kOptionLightingMask);
  return 0;
}

void GraphicsDevice::SetupLights() {
  const struct {
    float level;
    platform::Vec3 direction;
  } kLights[platform::kLightCount] = {{0.7f, {0, -1, 0}}, {0.15f, {-1, -1, -1}}, {0.15f, {1, 1, 1}}};
  for (int i = 0; i < platform::kLightCount; ++i) {
    platform::Light light;
    light.diffuse = {kLights[i].level, kLights[i].level, kLights[i].level, 0.0f};
    // Brings the directions to length 1: {-1, -1, -1} becomes about -0.577 on each axis.
    light.direction = platform::Normalize(kLights[i].direction);
    lights[i] = light;
    if (device_) {
      device_->SetLight(i, light);
      // Each light starts off; EnableLightsForMode then switches on those the option asks for.
      device_->EnableLight(i, false);
    }
  }
}

// Light 0 is on in any mode. A value that is no single mode, such as 0 or 0x3000, gives light 0
// alone, whereas GameOptions::RevertAndApply leaves the lights unchanged for it.
void GraphicsDevice::EnableLightsForMode(uint32_t mode) {
  SetLightsFromOptions(true, mode == kLightingThreeLights || mode == kLightingTwoLights,
                       mode == kLightingThreeLights);
}

int GraphicsDevice::CreateQuadVertexBuffer() {
  // Refreshes the raw member from the owning pointer, so it is stale after a device swap until
  // this runs.
  device = device_.get();
  if (device == nullptr) return 0;
  quadVertexBuffer = device->CreateVertexBuffer(platform::VertexFormat::kScreen, 4);
  return quadVertexBuffer ? 1 : 0;
}

void GraphicsDevice::ReleaseVertexBuffer() { quadVertexBuffer.reset(); }

// Must run before the device is reset or replaced. The pixels are copied out first, since the
// purge further down empties the cache they live in.
void GraphicsDevice::DropResources() {
  const DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  // The named textures are only ever written by the text surfaces, which draw them anew only
  // when their text changes; their pixels are kept here so names and balloons come back.
  savedNamedTextures_.clear();
  TextureCache* cache = GetTextureCache();
  for (const NamedTextureSize& t : kNamedTextures) {
    std::vector<platform::Image> tiles;
    if (const TextureEntry* entry = cache->Find(t.name)) {
      for (const TextureTile& tile : entry->tiles)
        tiles.push_back(tile.texture ? tile.texture->Texels() : platform::Image{});
    }
    // Pushed even when the texture was not found, so that index i keeps matching kNamedTextures[i]
    // in RestoreResources.
    savedNamedTextures_.push_back(std::move(tiles));
  }
  if (hooks.unloadCharacters) hooks.unloadCharacters();
  if (hooks.releaseScenes) hooks.releaseScenes();
  if (hooks.releaseModels) hooks.releaseModels();
  cache->Purge(kPurgeEverything);
  ReleaseVertexBuffer();
}

void GraphicsDevice::RebuildResources(bool clear) {
  SetupDeviceState();
  RestoreResources(clear);
}

// Second half of a rebuild: SetupDeviceState must already have created the blank named textures,
// as a texture missing from the cache is skipped and its saved pixels are lost.
void GraphicsDevice::RestoreResources(bool clear) {
  const DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  TextureCache* cache = GetTextureCache();
  for (size_t i = 0; i < savedNamedTextures_.size() && i < std::size(kNamedTextures); ++i) {
    TextureEntry* entry = cache->Find(kNamedTextures[i].name);
    if (entry == nullptr) continue;
    for (size_t k = 0; k < entry->tiles.size() && k < savedNamedTextures_[i].size(); ++k) {
      const platform::Image& saved = savedNamedTextures_[i][k];
      if (entry->tiles[k].texture)
        entry->tiles[k].texture->CopyFrom(saved, {0, 0, saved.width, saved.height}, 0, 0);
    }
  }
  savedNamedTextures_.clear();
  if (clear) device_->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  if (hooks.reloadCharacters) hooks.reloadCharacters();
  if (hooks.reloadScenes) hooks.reloadScenes();
  CreateQuadVertexBuffer();
}

void GraphicsDevice::RequestQuit() {
  quitRequested = true;
  if (GetDeviceResourceHooks().requestQuit) GetDeviceResourceHooks().requestQuit();
}

// Returns 1 when drawing may go on and 0 when the frame must be skipped. Only kNotReset leads to a
// reset; a failed one asks the program to quit.
int GraphicsDevice::CheckDevice() {
  if (!device_) return 0;
  switch (device_->TestCooperativeLevel()) {
    case platform::DeviceStatus::kOk: return 1;
    case platform::DeviceStatus::kLost: return 0;  // nothing is reset while the device is lost
    case platform::DeviceStatus::kNotReset: break;
  }
  DropResources();
  if (!device_->Reset() || SetupDeviceState() < 0) {
    // No restore will follow, so the saved pixels are released.
    savedNamedTextures_.clear();
    RequestQuit();
    return 0;
  }
  // SetupDeviceState already ran; the rest of the rebuild follows without the clear.
  RestoreResources(false);
  return 1;
}

// Runs the same sequence as CheckDevice without asking for the device's status, and clears the
// target to opaque black while rebuilding.
int GraphicsDevice::ForceReset() {
  if (!device_) return 1;
  DropResources();
  device_->Reset();
  RebuildResources(true);
  return 1;
}

int GraphicsDevice::ToggleWindowMode() {
  if (!device_ || window_ == nullptr) return kDeviceFailed;
  DropResources();
  device_->Reset();
  // Decided from the old value of windowed, which changes only once the new device exists.
  const bool toWindow = windowed == 0;
  const bool wasFullScreen = window_->IsFullScreen();
  window_->SetFullScreen(!toWindow);
  // The old device stays in device_ meanwhile, so a failed creation still leaves one to rebuild
  // on.
  std::unique_ptr<platform::DrawDevice> replacement =
      factory_(*window_, platform::DrawDevice::Kind::kHardware);
  if (!replacement) {
    // Keep playing in the mode we were in, on the device we had.
    window_->SetFullScreen(wasFullScreen);
    RebuildResources(true);
    return kDeviceFailed;
  }
  // The move destroys the old device, so the global pointer must be replaced before
  // RebuildResources uses it for the lights.
  device_ = std::move(replacement);
  gDrawDevice = device_.get();
  windowed = toWindow ? 1 : 0;
  // A new device needs the viewport set again, because SetupDeviceState does not do it.
  device_->SetViewport(viewport);
  RebuildResources(true);
  return 1;
}

// Adds the cursor in a scene of its own and presents. Nothing is cleared here, so the rest of the
// picture must be drawn before this call. Returns 0 when the device cannot draw and the frame was
// skipped.
int GraphicsDevice::PresentFrame() {
  if (CheckDevice() == 0) return 0;
  device_->BeginScene();
  if (GetDeviceResourceHooks().drawCursor) GetDeviceResourceHooks().drawCursor();
  device_->EndScene();
  device_->Present();
  return 1;
}

GraphicsDevice* GetGraphicsDevice() {
  if (gGraphicsDevice == nullptr) gGraphicsDevice = std::make_unique<GraphicsDevice>();
  return gGraphicsDevice.get();
}

void DeleteGraphicsDevice() { gGraphicsDevice.reset(); }

}  // namespace zeq
