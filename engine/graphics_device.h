// The one drawing device of the game and everything that lives on it: creation in full screen
// or a window, the fixed render states, three directional lights and the projection, the 13
// named textures the text surfaces write into, the frame check that rebuilds the device's
// resources when it must be reset, the Alt+Enter switch, and the end of every frame (cursor,
// present). The 2D quad drawer's members are here too; they live in quad_drawer.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/quad_drawer.h"
#include "engine/text_surface.h"
#include "platform/draw_device.h"
#include "platform/math3d.h"

namespace zeq::platform {
class Window;
}

namespace zeq {

struct TextureEntry;

// The failure result of device creation and of the window-mode switch.
constexpr int kDeviceFailed = static_cast<int>(0x80004005u);

// What lives on the device but belongs to others: they drop it before a reset and bring it back
// afterwards. Each owner sets its hooks when it comes up; an unset hook is skipped.
struct DeviceResourceHooks {
  void (*unloadCharacters)() = nullptr;
  void (*releaseScenes)() = nullptr;
  void (*releaseModels)() = nullptr;
  void (*reloadCharacters)() = nullptr;
  void (*reloadScenes)() = nullptr;
  // Draws the software cursor inside PresentFrame's own scene.
  void (*drawCursor)() = nullptr;
  // The device could not be brought back: the program should end through its normal
  // teardown (so the save file is still written). GraphicsDevice::quitRequested is set too.
  void (*requestQuit)() = nullptr;
};
DeviceResourceHooks& GetDeviceResourceHooks();

// How devices are made; tests replace it to refuse the hardware device or a mode switch.
using DeviceFactory = std::function<std::unique_ptr<platform::DrawDevice>(platform::Window& window,
                                                                          platform::DrawDevice::Kind kind)>;

// A named texture the text surfaces write into.
struct NamedTextureSize {
  const char* name;
  int width;
  int height;
};
constexpr NamedTextureSize kNamedTextures[] = {
    {"MESSAGETEXTURE", 1024, 256},  {"SCORETEXTURE01", 256, 256},   {"SCORETEXTURE02", 256, 256},
    {"SCORETEXTURE03", 256, 256},   {"SCORETEXTURE04", 256, 256},   {"SCORETEXTURE05", 256, 256},
    {"SCORETEXTURE06", 256, 256},   {"NAMETEXTURE", 256, 256},      {"TEXTURE512_256", 512, 256},
    {"MESSAGE256_128_1", 256, 128}, {"MESSAGE256_128_2", 256, 128}, {"MESSAGE256_128_3", 256, 128},
    {"MESSAGE256_128_4", 256, 128},
};
// The six text canvases, made with the device.
struct TextSurfaceSize {
  int width;
  int height;
};
constexpr TextSurfaceSize kTextSurfaceSizes[6] = {{800, 96},  {800, 96},  {256, 256},
                                                  {800, 256}, {256, 256}, {256, 128}};

// Purge level of the named textures and of pictures handed in from memory.
constexpr int kNamedTextureLevel = 2;

class GraphicsDevice {
 public:
  GraphicsDevice();
  ~GraphicsDevice();

  // 0 on success, kDeviceFailed when neither the hardware nor the software device can be made.
  int CreateDevice(platform::Window* window, int windowed);
  // Projection, named textures, render states, texture stage, lights; always 0.
  int SetupDeviceState();
  void SetupLights();
  // mode = working option word 0 AND kOptionLightingMask.
  void EnableLightsForMode(uint32_t mode);
  // 1: draw this frame; 0: skip it. A device that must be reset is reset here.
  int CheckDevice();
  // Drops and rebuilds everything on the device; always 1.
  int ForceReset();
  // Full screen <-> window. 1, or kDeviceFailed when the new device cannot be made: then the
  // previous mode and device stay.
  int ToggleWindowMode();
  // The cursor scene and Present; 1 when presented, 0 when the device was not drawable.
  int PresentFrame();
  int CreateQuadVertexBuffer();
  void ReleaseVertexBuffer();
  void InitSinCosTable();

  // The quad drawer (quad_drawer.cpp). Each returns 1 when it drew or had nothing to draw and
  // 0 when the quad vertex buffer is missing. Textured quads draw the picture that
  // TextureCache::Use bound; tiled pictures bind their tiles themselves.
  int DrawSprite(const TextureEntry* picture, const RectF& source, const RectF& destination, float alpha,
                 int angle, int scaleXPercent, int scaleYPercent);
  int DrawSpritePercent(const TextureEntry* picture, const RectF& source, const RectF& destination,
                        int alphaPercent, int angle, int scaleXPercent, int scaleYPercent);
  int DrawSpriteColored(const TextureEntry* picture, const RectF& source, const RectF& destination,
                        uint32_t colour, int angle, int scaleXPercent, int scaleYPercent);
  int DrawQuad(const TextureEntry* picture, const QuadParams& params);
  int DrawAnimationCel(const TextureEntry* picture, const CelQuadParams& params);
  // The texture drawn nine times: eight times moved by one pixel around `destination` in
  // `colour`, then in place in opaque black. White text on transparency so becomes black text
  // in an outline of the colour (and the colour's alpha).
  int BlitOutlined(const TextureEntry* texture, const RectF& source, const RectF& destination,
                   uint32_t colour);
  // An untextured rectangle of colour 0x00RRGGBB at alphaPercent (0..100; clamped).
  int FillRect(const RectF& destination, int alphaPercent, uint32_t colour);
  void DrawTiledBackground(const TextureEntry* picture, ScrollOffset* offset, float alpha);

  // Tests and the program entry: how devices are made and what the desktop's depth is.
  void SetDeviceFactory(DeviceFactory factory) { factory_ = std::move(factory); }
  void SetDesktopBytesPerPixel(std::function<int()> query) { desktopBytesPerPixel_ = std::move(query); }

  std::unique_ptr<platform::VertexBuffer> quadVertexBuffer;
  float sinTable[360] = {};
  float cosTable[360] = {};
  // The device the quad drawer draws through, refreshed when the quad buffer is made.
  platform::DrawDevice* device = nullptr;
  TextSurface textSurfaces[6];
  // Applied last by the tile and marker draws; set by their callers.
  platform::Mat4 placementMatrix;
  platform::Viewport viewport;
  // The view last set by the table camera; the hand-tile pick inverts it.
  platform::Mat4 viewMatrix;
  platform::Light lights[platform::kLightCount];
  // Percent: the alpha of the overlays drawn over the table at the end of a hand (the win
  // display and the draw notices), set by their frames from the table's fade.
  int overlayAlpha = 0;
  int windowed = 0;
  // Set when a failed reset means the program must end.
  bool quitRequested = false;

 private:
  struct QuadPlacement;
  int DrawPlacedQuad(const QuadPlacement& quad);
  void DrawTiledPicture(const QuadPlacement& quad);
  void ClearBlackFrame();
  void DropResources();
  // SetupDeviceState, then RestoreResources.
  void RebuildResources(bool clear);
  // The named textures' pixels, the optional clear, the owners' reloads and the quad buffer.
  void RestoreResources(bool clear);
  void RequestQuit();

  platform::Window* window_ = nullptr;
  std::unique_ptr<platform::DrawDevice> device_;
  DeviceFactory factory_;
  std::function<int()> desktopBytesPerPixel_;
  // The named textures' pixels, kept across a rebuild so player names and balloons survive.
  std::vector<std::vector<platform::Image>> savedNamedTextures_;
};

GraphicsDevice* GetGraphicsDevice();
void DeleteGraphicsDevice();

// The drawing device every 3D draw and texture creation goes through; null while none exists.
platform::DrawDevice* GetDrawDevice();

}  // namespace zeq
