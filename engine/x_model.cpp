#include "engine/x_model.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/archive.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/texture_cache.h"
#include "platform/mesh_builder.h"
#include "platform/xfile_reader.h"

namespace zeq {

using platform::Mat4;
using platform::Vec3;

namespace {

// The shadow's lift above the table, and the depth offset that keeps it in front of the felt
// it lies on: a constant shift of the depth, small enough to stay behind anything standing on
// the table.
constexpr float kShadowLift = 0.001f;
constexpr float kShadowDepthOffset = 5e-6f;

platform::ColourValue Colour(const platform::XColor& c) { return {c.r, c.g, c.b, c.a}; }

// An .x material as the device takes it; the ambient colour follows the diffuse one.
platform::Material DeviceMaterial(const platform::XMaterial& m) {
  platform::Material out;
  out.diffuse = Colour(m.diffuse);
  out.ambient = out.diffuse;
  out.specular = Colour(m.specular);
  out.emissive = Colour(m.emissive);
  out.power = m.power;
  return out;
}

platform::DrawTexture* FirstTile(const TextureEntry* entry) {
  return entry && !entry->tiles.empty() ? entry->tiles[0].texture.get() : nullptr;
}

// Animation keys gathered while loading, bound to their frame by name afterwards.
struct AnimationRecord {
  std::string frameName;
  std::vector<RotationKey> rotationKeys;
  std::vector<VectorKey> scaleKeys;
  std::vector<VectorKey> positionKeys;
};

class ModelLoader {
 public:
  ModelLoader(const platform::XFile& file, XModel& model, platform::DrawDevice& device)
      : file_(file), model_(model), device_(device) {}

  // False when any object the model needs is malformed.
  bool LoadDataObject(const platform::XNode& node, XFrame* parent) {
    if (node.type == "Frame") return LoadFrame(node, parent);
    if (node.type == "FrameTransformMatrix") return LoadFrameTransform(node, parent);
    if (node.type == "Mesh") return LoadMesh(node, parent);
    if (node.type == "AnimationSet") return LoadAnimationSet(node);
    if (node.type == "Animation") return LoadAnimation(node);
    return true;
  }

  // Each record's keys go to the first frame of its name. The frames are indexed once: a file
  // of many frames and many animations must not cost frames x animations name comparisons.
  void BindAnimations() {
    std::unordered_map<std::string_view, XFrame*> framesByName;
    for (const auto& frame : model_.frames) framesByName.emplace(frame->name, frame.get());
    for (AnimationRecord& record : records_) {
      const auto found = framesByName.find(record.frameName);
      if (found == framesByName.end()) continue;
      XFrame* frame = found->second;
      auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
      append(frame->rotationKeys, record.rotationKeys);
      append(frame->scaleKeys, record.scaleKeys);
      append(frame->positionKeys, record.positionKeys);
    }
    records_.clear();
  }

 private:
  XFrame* NewFrame(const std::string& name, XFrame* parent) {
    auto frame = std::make_unique<XFrame>();
    frame->name = name;
    frame->parent = parent;
    model_.frames.push_back(std::move(frame));
    return model_.frames.back().get();
  }

  bool LoadFrame(const platform::XNode& node, XFrame* parent) {
    XFrame* frame = NewFrame(node.name, parent);
    for (const platform::XNode::Child& child : node.children) {
      if (child.node && !LoadDataObject(*child.node, frame)) return false;
    }
    return true;
  }

  bool LoadFrameTransform(const platform::XNode& node, XFrame* parent) {
    std::optional<Mat4> m = platform::ReadXFrameTransform(node);
    if (!m) return false;
    if (parent) parent->localMatrix = *m;
    return true;
  }

  bool LoadMesh(const platform::XNode& node, XFrame* parent) {
    std::optional<platform::XMesh> mesh = platform::ReadXMesh(file_, node);
    if (!mesh) return false;
    if (!parent) parent = NewFrame(node.name, nullptr);
    platform::BuiltMesh built = platform::BuildMesh(*mesh);
    auto container = std::make_unique<XMeshContainer>();
    container->name = node.name;
    container->mesh = device_.CreateMesh(std::move(built.vertices), built.indices, built.faceAttributes);
    if (!container->mesh) return false;
    container->subsetCount = static_cast<uint32_t>(built.materials.size());
    TextureCache* textures = GetTextureCache();
    for (const platform::XMaterial& material : built.materials) {
      container->materials.push_back(DeviceMaterial(material));
      container->textureNames.push_back(material.textureFile);
      if (!material.textureFile.empty()) {
        // A reference for the model when the picture is cached already, then the picture itself
        // from the archives when it is not.
        textures->LoadFromMemory(material.textureFile, {}, 0);
        textures->Use(material.textureFile);
      }
    }
    parent->meshContainers.push_back(std::move(container));
    return true;
  }

  bool LoadAnimationSet(const platform::XNode& node) {
    model_.animated = 1;
    for (const platform::XNode::Child& child : node.children) {
      if (child.node && child.node->type == "Animation" && !LoadAnimation(*child.node)) return false;
    }
    return true;
  }

  // An Animation names its frame by reference and then gives its keys; a second frame
  // reference starts a new record.
  bool LoadAnimation(const platform::XNode& node) {
    if (records_.empty()) records_.emplace_back();
    for (const platform::XNode::Child& child : node.children) {
      if (!child.node) {
        // A reference to another kind of object names no frame; one to a name the file never
        // defines still starts a record of its own, whose keys then match no frame and drop,
        // rather than joining the previous animation's frame.
        const platform::XNode* target = file_.Resolve(child.reference);
        if (target && target->type != "Frame") continue;
        if (!records_.back().frameName.empty()) records_.emplace_back();
        records_.back().frameName = child.reference;
        continue;
      }
      if (child.node->type != "AnimationKey") continue;
      std::optional<platform::XAnimationKey> key = platform::ReadXAnimationKey(*child.node);
      if (!key) return false;
      AnimationRecord& record = records_.back();
      for (const platform::XAnimationKey::Key& k : key->keys) {
        const std::vector<float>& v = k.values;
        switch (key->type) {
          case platform::XAnimationKey::kRotation:
            record.rotationKeys.push_back({k.time, v[1], v[2], v[3], v[0]});
            break;
          case platform::XAnimationKey::kScale: record.scaleKeys.push_back({k.time, v[0], v[1], v[2]}); break;
          case platform::XAnimationKey::kPosition:
            record.positionKeys.push_back({k.time, v[0], v[1], v[2]});
            break;
          default: break;
        }
      }
    }
    return true;
  }

  const platform::XFile& file_;
  XModel& model_;
  platform::DrawDevice& device_;
  std::vector<AnimationRecord> records_;
};

// The pose at animation time 0: each frame takes the first key of each of its lists.
void PoseAtFirstKeys(XFrame& frame) {
  Mat4 m;
  if (!frame.scaleKeys.empty()) {
    const VectorKey& s = frame.scaleKeys[0];
    m = m * platform::MatrixScaling(s.x, s.y, s.z);
  }
  if (!frame.rotationKeys.empty()) {
    const RotationKey& r = frame.rotationKeys[0];
    m = m * platform::MatrixRotationQuaternion({-r.x, -r.y, -r.z, r.w});
  }
  if (!frame.positionKeys.empty()) {
    const VectorKey& t = frame.positionKeys[0];
    m = m * platform::MatrixTranslation(t.x, t.y, t.z);
  }
  frame.animatedMatrix = m;
}

}  // namespace

struct XModel::DrawRequest {
  Vec3 position;
  const Mat4* orientation = nullptr;
  const Vec3* rotation = nullptr;
  bool placement = false;
  bool shadow = false;
  bool swap = false;
  const TextureEntry* replace = nullptr;
  const TextureEntry* replacement = nullptr;
  bool alpha = false;
  int alphaPercent = 100;
  const platform::ColourValue* emissive = nullptr;
};

XModel::~XModel() = default;

void XModel::Draw(const Vec3& position) {
  DrawRequest request;
  request.position = position;
  DrawFrames(request);
}

void XModel::DrawWithShadow(const Vec3& position, const Mat4* orientation) {
  DrawRequest request;
  request.position = position;
  request.orientation = orientation;
  request.shadow = true;
  DrawFrames(request);
}

void XModel::DrawWithTextureSwap(const TextureEntry* replace, const TextureEntry* replacement,
                                 const Vec3& position, const Vec3* rotation) {
  DrawRequest request;
  request.position = position;
  request.rotation = rotation;
  request.placement = request.shadow = request.swap = true;
  request.replace = replace;
  request.replacement = replacement;
  DrawFrames(request);
}

void XModel::DrawWithTextureSwapAlpha(const TextureEntry* replace, const TextureEntry* replacement,
                                      int alphaPercent, const platform::ColourValue* emissive,
                                      const Vec3& position, const Vec3* rotation) {
  DrawRequest request;
  request.position = position;
  request.rotation = rotation;
  request.placement = request.shadow = request.swap = request.alpha = true;
  request.replace = replace;
  request.replacement = replacement;
  request.alphaPercent = alphaPercent;
  request.emissive = emissive;
  DrawFrames(request);
}

void XModel::DrawFrames(const DrawRequest& request) {
  platform::DrawDevice* device = GetDrawDevice();
  if (!device || frames.empty()) return;
  if (animated) {
    for (const auto& frame : frames) PoseAtFirstKeys(*frame);
  }
  auto local = [&](const XFrame& f) -> const Mat4& { return animated ? f.animatedMatrix : f.localMatrix; };
  platform::DrawTexture* replaceTexture = request.swap ? FirstTile(request.replace) : nullptr;
  TextureCache* textures = GetTextureCache();

  for (const auto& frame : frames) {
    Mat4 world = local(*frame);
    for (const XFrame* p = frame->parent; p; p = p->parent) world = world * local(*p);
    if (request.orientation) {
      world = platform::MatrixRotationQuaternion(
          platform::QuaternionMultiply(platform::QuaternionRotationMatrix(world),
                                       platform::QuaternionRotationMatrix(*request.orientation)));
    }
    if (request.rotation) {
      const Vec3& r = *request.rotation;
      world = platform::MatrixRotationQuaternion(platform::QuaternionMultiply(
          platform::QuaternionRotationMatrix(world),
          platform::QuaternionRotationYawPitchRoll(r.y * platform::kDegreesToRadians,
                                                   r.x * platform::kDegreesToRadians,
                                                   r.z * platform::kDegreesToRadians)));
    }
    world = world * platform::MatrixTranslation(request.position.x, request.position.y, request.position.z);
    if (request.placement) world = world * GetGraphicsDevice()->placementMatrix;

    for (const auto& container : frame->meshContainers) {
      device->SetTransform(platform::TransformKind::kWorld, world);
      for (uint32_t j = 0; j < container->subsetCount; ++j) {
        platform::Material material = container->materials[j];
        if (request.alpha) {
          float a = static_cast<float>(request.alphaPercent) * 0.01f;
          material.diffuse.a = a;
          if (request.emissive) {
            material.emissive = *request.emissive;
            material.ambient.a = material.specular.a = material.emissive.a = a;
          }
        }
        device->SetMaterial(material);
        TextureEntry* entry =
            container->textureNames[j].empty() ? nullptr : textures->Use(container->textureNames[j]);
        platform::DrawTexture* texture = FirstTile(entry);
        if (replaceTexture && texture == replaceTexture) texture = FirstTile(request.replacement);
        device->SetTexture(0, texture);
        device->DrawSubset(*container->mesh, static_cast<int>(j));
      }
      if (request.shadow) DrawPlanarShadow(world, *container);
    }
  }
}

void XModel::DrawPlanarShadow(const Mat4& world, const XMeshContainer& container) {
  if (!GetGameOptions()->IsSet(kOptionShadows) || world.m[3][1] < 0) return;
  platform::DrawDevice* device = GetDrawDevice();
  if (!device) return;
  platform::Plane table = platform::PlaneFromPoints({10, 0, 10}, {-10, 0, 10}, {10, 0, -10});
  Mat4 shadow = platform::MatrixShadow({0, -1, 0, 0}, table);
  // This flattening leaves w = -1; the same projection with w = +1 survives clipping.
  if (shadow.m[3][3] < 0) {
    for (auto& row : shadow.m)
      for (float& v : row) v = -v;
  }
  // Flattened first and lifted afterwards: lifted first, the flattening would undo the lift.
  device->SetTransform(platform::TransformKind::kWorld,
                       world * shadow * platform::MatrixTranslation(0, kShadowLift, 0));
  platform::Material material;
  material.diffuse = {0, 0, 0, 0.7f};
  material.ambient = {0, 0, 0, 0.7f};
  material.specular = {0, 0, 0, 0.7f};
  material.emissive = {0, 0, 0, 0};
  material.power = 0;
  device->SetMaterial(material);
  // The shadow lies on the felt; a constant nudge of its depth toward the eye keeps the two from
  // fighting over the same pixels.
  const Mat4 projection = device->GetTransform(platform::TransformKind::kProjection);
  Mat4 nudge;
  nudge.m[3][2] = -kShadowDepthOffset;
  device->SetTransform(platform::TransformKind::kProjection, projection * nudge);
  for (uint32_t j = 0; j < container.subsetCount; ++j)
    device->DrawSubset(*container.mesh, static_cast<int>(j));
  device->SetTransform(platform::TransformKind::kProjection, projection);
}

int32_t LoadXModel(std::string_view fileName, XModel* model) {
  platform::DrawDevice* device = GetDrawDevice();
  std::optional<std::vector<uint8_t>> bytes = GetArchive()->LoadFile(fileName);
  if (!device || !bytes) return kXModelLoadFailed;
  std::optional<platform::XFile> file = platform::ParseXFile(*bytes);
  if (!file || file->TopLevel().size() < 2) return kXModelLoadFailed;
  // The bounds come from the second top-level object (the first is the Header, as a rule).
  std::optional<platform::XMesh> boundsMesh = platform::ReadXMesh(*file, *file->TopLevel()[1]);
  if (!boundsMesh) return kXModelLoadFailed;

  ModelLoader loader(*file, *model, *device);
  for (const platform::XNode* node : file->TopLevel()) {
    if (!loader.LoadDataObject(*node, nullptr)) {
      // A malformed file gives what a missing one gives: an empty model.
      model->frames.clear();
      model->animated = 0;
      return kXModelLoadFailed;
    }
  }
  loader.BindAnimations();
  platform::BoundingBox box = platform::ComputeBoundingBox(boundsMesh->positions);
  model->boxMax = box.max;
  model->boxMin = box.min;
  return 1;
}

}  // namespace zeq
