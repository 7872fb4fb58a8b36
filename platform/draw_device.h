// The drawing device: an OpenGL 3.3 core context that behaves like the fixed-function device
// the game was written for. It draws into an 800x600 target of its own; Present scales that
// target into the window, keeping the aspect. Pixel centres sit on integer coordinates as on
// that device, so a screen-space quad whose corners lie half a pixel right of and below whole
// pixels samples its texture texel for texel.
//
// One shader pair stands in for the fixed pipeline: screen vertices are neither transformed nor
// lit; mesh vertices go through world x view x projection and are lit by emissive + ambient +
// three directional lights; colour and alpha are texture x diffuse (no texture reads as white);
// then alpha test, depth test and alpha blending.
//
// The card is never really lost here, but the device can be told to report lost or not-reset,
// so the game's whole drop-and-rebuild path runs in tests, and its capabilities can be replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/draw_texture.h"
#include "platform/draw_types.h"
#include "platform/image.h"
#include "platform/math3d.h"

namespace zeq::platform {

class Window;
struct GlProgram;

class VertexBuffer {
 public:
  ~VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  VertexFormat Format() const { return format_; }
  int VertexCount() const { return count_; }
  // The whole buffer; the vertices count once Unlock is called.
  void* Lock() { return bytes_.data(); }
  void Unlock() { dirty_ = true; }
  template <class V>
  V* LockAs() {
    return static_cast<V*>(Lock());
  }

 private:
  friend class DrawDevice;
  VertexBuffer(VertexFormat format, int count)
      : format_(format), count_(count), bytes_(static_cast<size_t>(count) * 32) {}
  VertexFormat format_;
  int count_;
  std::vector<unsigned char> bytes_;
  unsigned glName_ = 0;
  bool dirty_ = true;
};

// A triangle mesh whose faces are grouped by attribute: subset j draws the faces of attribute j.
class IndexedMesh {
 public:
  ~IndexedMesh();
  IndexedMesh(const IndexedMesh&) = delete;
  IndexedMesh& operator=(const IndexedMesh&) = delete;

  int SubsetCount() const { return static_cast<int>(subsets_.size()); }
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  // Indices after the faces were sorted by attribute.
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  friend class DrawDevice;
  IndexedMesh() = default;
  struct Subset {
    uint32_t firstIndex = 0, indexCount = 0;
  };
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Subset> subsets_;
  unsigned vertexName_ = 0, indexName_ = 0;
};

class DrawDevice {
 public:
  // kHardware insists on an accelerated context; kSoftware takes whatever renderer there is.
  enum class Kind { kHardware, kSoftware };

  // Null when no OpenGL 3.3 core context can be made on the window.
  static std::unique_ptr<DrawDevice> Create(Window& window, Kind kind);
  ~DrawDevice();
  DrawDevice(const DrawDevice&) = delete;
  DrawDevice& operator=(const DrawDevice&) = delete;

  // Makes this device's context current on the calling thread, or lets go of it, so that a
  // second thread can draw (one thread at a time).
  void MakeCurrent();
  void ReleaseCurrent();
  // Whether the calling thread has this device's context current.
  bool IsCurrent() const;

  const DeviceCaps& Caps() const { return caps_; }
  void OverrideCaps(const DeviceCaps& caps) { caps_ = caps; }

  // kOk unless a test asked for another answer.
  DeviceStatus TestCooperativeLevel() const { return status_; }
  // Every state returns to its default, the texture is unbound and the status becomes kOk.
  // Textures, buffers and meshes are kept. False (and nothing changed) when a test made resets fail.
  bool Reset();
  void SimulateStatus(DeviceStatus status) { status_ = status; }
  void SimulateResetFailure(bool fail) { failResets_ = fail; }

  void BeginScene() { inScene_ = true; }
  void EndScene() { inScene_ = false; }
  bool InScene() const { return inScene_; }
  // Shows the 800x600 target in the window, letterboxed.
  void Present();

  // Clears the viewport, or only the given rectangles within it.
  void Clear(uint32_t flags, Colour colour, float z, const RectI* rects = nullptr, int rectCount = 0);

  void SetViewport(const Viewport& viewport);
  const Viewport& GetViewport() const { return viewport_; }
  void SetTransform(TransformKind kind, const Mat4& matrix);
  const Mat4& GetTransform(TransformKind kind) const { return transforms_[static_cast<int>(kind)]; }

  void SetRenderState(RenderState state, uint32_t value);
  template <class E>
  void SetRenderState(RenderState state, E value) requires std::is_enum_v<E> {
    SetRenderState(state, static_cast<uint32_t>(value));
  }
  uint32_t GetRenderState(RenderState state) const { return renderStates_[static_cast<int>(state)]; }

  // The game uses one texture stage; every stage number but 0 is ignored.
  void SetTextureStage(int stage, const TextureStage& value);
  const TextureStage& GetTextureStage() const { return stage_; }
  void SetTexture(int stage, DrawTexture* texture);
  DrawTexture* GetTexture() const { return texture_; }

  void SetLight(int index, const Light& light);
  const Light& GetLight(int index) const { return lights_[index]; }
  void EnableLight(int index, bool enable);
  bool IsLightEnabled(int index) const { return lightEnabled_[index]; }
  void SetMaterial(const Material& material);
  const Material& GetMaterial() const { return material_; }

  // A blank (transparent black) texture; null when a side is below 1 or above the capabilities.
  std::unique_ptr<DrawTexture> CreateTexture(int width, int height);
  std::unique_ptr<VertexBuffer> CreateVertexBuffer(VertexFormat format, int vertexCount);
  // Three indices per face and one attribute per face; null when the sizes disagree or an
  // index names no vertex.
  std::unique_ptr<IndexedMesh> CreateMesh(std::vector<MeshVertex> vertices,
                                          const std::vector<uint32_t>& indices,
                                          const std::vector<uint32_t>& faceAttributes);

  void SetStreamSource(VertexBuffer* buffer) { stream_ = buffer; }
  // From the stream source; nothing is drawn when it is missing or too short.
  void DrawPrimitive(PrimitiveType type, int firstVertex, int primitiveCount);
  // From vertices in memory.
  void DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const ScreenVertex* vertices);
  void DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const MeshVertex* vertices);
  void DrawSubset(const IndexedMesh& mesh, int subset);

  // The 800x600 target as it stands, top row first.
  Image ReadTarget();

  // Called by a texture that goes away, so no device keeps drawing with it.
  static void ForgetTexture(DrawTexture* texture);

 private:
  DrawDevice() = default;
  void SetDefaultStates();
  void Prepare(VertexFormat format);
  void BindTexture();
  void DrawFromMemory(VertexFormat format, PrimitiveType type, int primitiveCount, const void* vertices);
  void DrawVertices(VertexFormat format, PrimitiveType type, int first, int primitiveCount, unsigned buffer);

  Window* window_ = nullptr;
  void* context_ = nullptr;
  std::thread::id ownerThread_;
  std::unique_ptr<GlProgram> program_;
  unsigned framebuffer_ = 0, colourBuffer_ = 0, depthBuffer_ = 0;
  unsigned vertexArray_ = 0, streamBuffer_ = 0, sampler_ = 0;

  DeviceCaps caps_;
  DeviceStatus status_ = DeviceStatus::kOk;
  bool failResets_ = false;
  bool inScene_ = false;

  Viewport viewport_;
  Mat4 transforms_[3];
  uint32_t renderStates_[static_cast<int>(RenderState::kCount)] = {};
  TextureStage stage_;
  DrawTexture* texture_ = nullptr;
  Light lights_[kLightCount];
  bool lightEnabled_[kLightCount] = {};
  Material material_;
  VertexBuffer* stream_ = nullptr;

  bool stateDirty_ = true;
};

}  // namespace zeq::platform
