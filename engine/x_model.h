// A mesh hierarchy read from a .x file in the archives: frames with local matrices, meshes with
// their materials and textures, and key animation. It is drawn through the fixed-function
// device at a position, optionally turned; variants swap one texture for another, set an alpha
// and an emissive colour, apply the graphics device's placement matrix and add a planar shadow
// on the table. Models are made, kept and deleted only by the ModelCache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw_device.h"
#include "platform/math3d.h"

namespace zeq {

struct TextureEntry;

struct XMeshContainer {
  std::unique_ptr<platform::IndexedMesh> mesh;
  std::vector<platform::Material> materials;  // one per subset
  // One per subset, empty for a material without a texture. The pictures belong to the
  // TextureCache and are looked up by name at each draw, so a purge of the cache can never
  // leave a model holding a texture that is gone; they come back on their next use.
  std::vector<std::string> textureNames;
  std::string name;
  uint32_t subsetCount = 0;
};

// Quaternion keys keep the file's w last.
struct RotationKey {
  uint32_t time = 0;
  float x = 0, y = 0, z = 0, w = 1;
};

struct VectorKey {
  uint32_t time = 0;
  float x = 0, y = 0, z = 0;
};

struct XFrame {
  std::string name;
  XFrame* parent = nullptr;
  platform::Mat4 localMatrix;     // identity until a FrameTransformMatrix sets it
  platform::Mat4 animatedMatrix;  // rebuilt at every draw of an animated model
  std::vector<std::unique_ptr<XMeshContainer>> meshContainers;
  std::vector<RotationKey> rotationKeys;
  std::vector<VectorKey> scaleKeys;
  std::vector<VectorKey> positionKeys;
};

class XModel {
 public:
  virtual ~XModel();

  void Draw(const platform::Vec3& position);
  // `orientation` replaces the hierarchy's rotation, dropping its translation and scale.
  void DrawWithShadow(const platform::Vec3& position, const platform::Mat4* orientation = nullptr);
  // Rotations are degrees (x pitch, y yaw, z roll).
  void DrawWithTextureSwap(const TextureEntry* replace, const TextureEntry* replacement,
                           const platform::Vec3& position, const platform::Vec3* rotation = nullptr);
  void DrawWithTextureSwapAlpha(const TextureEntry* replace, const TextureEntry* replacement,
                                int alphaPercent, const platform::ColourValue* emissive,
                                const platform::Vec3& position, const platform::Vec3* rotation = nullptr);
  // The shadow of one mesh container on the table, when shadows are on and the container
  // stands at or above the table.
  void DrawPlanarShadow(const platform::Mat4& world, const XMeshContainer& container);

  platform::Vec3 boxMax;
  platform::Vec3 boxMin;
  int animated = 0;
  std::vector<std::unique_ptr<XFrame>> frames;  // each frame before its children; drawing order

 private:
  struct DrawRequest;
  void DrawFrames(const DrawRequest& request);
};

// E_FAIL of the platform the game was made for.
constexpr int32_t kXModelLoadFailed = static_cast<int32_t>(0x80004005u);

// Fills an empty model from the file: 1, or kXModelLoadFailed with the model left empty when
// the file is missing, is not text .x, its second top-level object is no Mesh, or any mesh in
// it is malformed.
int32_t LoadXModel(std::string_view fileName, XModel* model);

}  // namespace zeq
