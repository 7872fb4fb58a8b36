// Reader of DirectX .x model files in their text form. Parsing is in two layers: ParseXFile
// turns the bytes into a tree of data objects (template name, object name, the flat list of
// numbers and strings, child objects and {references}) without knowing any template, and the
// Read* functions decode the few templates the models use, checking every count and index
// against the data. Template declarations are skipped, so objects of templates we do not use
// (skin weights and the like) parse and are simply never decoded. Binary and compressed files
// are refused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math3d.h"

namespace zeq::platform {

struct XNode {
  std::string type;  // template name: "Frame", "Mesh", ...
  std::string name;  // empty for a nameless object
  std::vector<double> numbers;
  std::vector<std::string> strings;
  // Children in file order: either an object (node set) or a {reference} (node null).
  struct Child {
    const XNode* node = nullptr;
    std::string reference;
  };
  std::vector<Child> children;
};

struct XColor {
  float r = 0, g = 0, b = 0, a = 0;
};

struct XMaterial {
  XColor diffuse{1, 1, 1, 1};  // the file's faceColor
  float power = 0;
  XColor specular{0, 0, 0, 1};
  XColor emissive{0, 0, 0, 1};
  std::string textureFile;  // bare file name, empty for none
};

class XFile {
 public:
  XFile() = default;
  XFile(XFile&&) = default;
  XFile& operator=(XFile&&) = default;

  // Top-level data objects in file order.
  const std::vector<const XNode*>& TopLevel() const { return topLevel_; }
  // The object a {reference} names: the first object of that name anywhere in the file.
  const XNode* Resolve(const std::string& name) const;
  // The Material object `node` decoded, once per file however many meshes name it: a file of
  // many references to one large material must not decode it again for each of them. nullopt
  // when it is malformed.
  const std::optional<XMaterial>& DecodedMaterial(const XNode& node) const;

 private:
  friend std::optional<XFile> ParseXFile(std::span<const uint8_t> bytes);
  std::vector<std::unique_ptr<XNode>> nodes_;
  std::vector<const XNode*> topLevel_;
  std::map<std::string, const XNode*, std::less<>> byName_;
  mutable std::unordered_map<const XNode*, std::optional<XMaterial>> materials_;
};

// nullopt for anything that is not well-formed text .x ("xof 0302txt " or "xof 0303txt ").
std::optional<XFile> ParseXFile(std::span<const uint8_t> bytes);

// A Mesh object with the children the models use. Faces are polygons of at least three
// position indices; normals have faces of their own with the same corner counts; texture
// coordinates and face materials are optional.
struct XMesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<std::vector<uint32_t>> faces;
  std::vector<Vec3> normals;
  std::vector<std::vector<uint32_t>> normalFaces;  // empty, or one per face
  std::vector<Vec2> texCoords;                     // empty, or one per position
  std::vector<uint32_t> faceMaterials;             // empty, or one per face, each < materials.size()
  std::vector<XMaterial> materials;
};

// nullopt when the node is no Mesh or any count or index disagrees with the data.
std::optional<XMesh> ReadXMesh(const XFile& file, const XNode& node);

// The 16 floats of a FrameTransformMatrix, row by row.
std::optional<Mat4> ReadXFrameTransform(const XNode& node);

struct XAnimationKey {
  enum Type { kRotation = 0, kScale = 1, kPosition = 2 };
  int type = 0;
  struct Key {
    uint32_t time = 0;
    std::vector<float> values;  // as stored: w, x, y, z for rotations, x, y, z for the others
  };
  std::vector<Key> keys;
};

// Every key type is decoded; each key's value count is checked against the data, and rotation,
// scale and position keys must hold 4, 3 and 3 values.
std::optional<XAnimationKey> ReadXAnimationKey(const XNode& node);

}  // namespace zeq::platform
