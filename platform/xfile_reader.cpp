/*
 * Reads a text model file in two steps. A lexer cuts the text into tokens and a recursive parser
 * builds nodes from them; one list in the file object owns the nodes, and child links, top-level
 * links and the name index point at them. The decoders then walk a node's flat numbers, most of
 * them through a cursor that refuses reads past the end. Names are indexed only after the whole
 * text has parsed, so a reference may name an object that comes later.
 */
#include "platform/xfile_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/files.h"

namespace zeq::platform {
namespace {

// Nesting deeper than this is no model anyone made; refusing it keeps the recursive parser's
// stack bounded on hostile input.
constexpr int kMaxDepth = 64;
// No archive entry or file name is longer; a longer texture name marks a damaged material, and
// keeps many references to one material from copying a huge name each time.
constexpr size_t kMaxTextureNameSize = 259;

enum class Token { kEnd, kError, kOpen, kClose, kNumber, kString, kName, kGuid };

// Works on views into the caller's text, which must outlive it. kError leaves the position on the
// offending character, so asking again gives kError again.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Next() {
    SkipSpaceAndComments();
    if (pos_ >= text_.size()) return Token::kEnd;
    char c = text_[pos_];
    if (c == '{') return ++pos_, Token::kOpen;
    if (c == '}') return ++pos_, Token::kClose;
    if (c == '<') {
      size_t end = text_.find('>', pos_);
      if (end == std::string_view::npos) return Token::kError;
      pos_ = end + 1;
      return Token::kGuid;
    }
    if (c == '"') {
      size_t end = text_.find('"', pos_ + 1);
      if (end == std::string_view::npos) return Token::kError;
      word_ = text_.substr(pos_ + 1, end - pos_ - 1);
      pos_ = end + 1;
      return Token::kString;
    }
    if (IsNameStart(c)) {
      size_t start = pos_;
      while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
      word_ = text_.substr(start, pos_ - start);
      return Token::kName;
    }
    if (c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9')) return ReadNumber();
    return Token::kError;
  }

  std::string_view word() const { return word_; }
  double number() const { return number_; }

 private:
  static bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  static bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

  // Semicolons and commas count as space, so "3;0,1,2;," yields just 3, 0, 1, 2. The grouping they
  // express is lost, and the decoders rely on the counts in the data instead.
  void SkipSpaceAndComments() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == ',') {
        ++pos_;
      } else if (c == '#' || (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/')) {
        size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        return;
      }
    }
  }

  Token ReadNumber() {
    size_t start = pos_;
    if (text_[start] == '+') ++start;  // from_chars takes no plus sign
    const char* first = text_.data() + start;
    const char* last = text_.data() + text_.size();
    auto [end, error] = std::from_chars(first, last, number_);
    // A value out of double's range comes back as an error. from_chars also accepts "-inf" and
    // "-nan", which the finite test turns away, so every number stored in a node is finite.
    if (error != std::errc() || !std::isfinite(number_)) return Token::kError;
    pos_ = static_cast<size_t>(end - text_.data());
    return Token::kNumber;
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string_view word_;
  double number_ = 0;
};

// Nodes live on the heap behind unique_ptr, so the raw pointers handed out stay good while the
// owning list grows.
class Parser {
 public:
  Parser(std::string_view text, std::vector<std::unique_ptr<XNode>>* nodes) : lexer_(text), nodes_(nodes) {}

  bool ParseTopLevel(std::vector<const XNode*>* topLevel) {
    for (;;) {
      Token t = lexer_.Next();
      if (t == Token::kEnd) return true;
      if (t != Token::kName) return false;
      if (lexer_.word() == "template") {
        if (!SkipTemplate()) return false;
        continue;
      }
      const XNode* node = ParseObject(0);
      if (!node) return false;
      topLevel->push_back(node);
    }
  }

 private:
  // A template declaration holds no data; its members are never needed because every object we
  // decode has a fixed layout of its own.
  bool SkipTemplate() {
    if (lexer_.Next() != Token::kName || lexer_.Next() != Token::kOpen) return false;
    for (;;) {
      Token t = lexer_.Next();
      if (t == Token::kClose) return true;
      if (t == Token::kEnd || t == Token::kError || t == Token::kOpen) return false;
    }
  }

  // Called with the template name just read.
  const XNode* ParseObject(int depth) {
    // Top-level objects have depth 0, so 64 levels (0 to 63) are accepted and the next is refused.
    if (depth >= kMaxDepth) return nullptr;
    auto node = std::make_unique<XNode>();
    // Copied at once, because the next call to Next() may replace the word. "Frame Root {" gives
    // type Frame and name Root; "Mesh {" leaves the name empty.
    node->type = lexer_.word();
    Token t = lexer_.Next();
    if (t == Token::kName) {
      node->name = lexer_.word();
      t = lexer_.Next();
    }
    if (t != Token::kOpen) return nullptr;
    XNode* raw = node.get();
    // Stored before the children are read, so nodes_ is in the order the objects open in the text;
    // the name index depends on this to find the first of a name.
    nodes_->push_back(std::move(node));
    for (;;) {
      t = lexer_.Next();
      switch (t) {
        case Token::kClose: return raw;
        case Token::kNumber: raw->numbers.push_back(lexer_.number()); break;
        case Token::kString: raw->strings.emplace_back(lexer_.word()); break;
        case Token::kGuid: break;
        case Token::kOpen:
          if (!ParseReference(raw)) return nullptr;
          break;
        case Token::kName: {
          const XNode* child = ParseObject(depth + 1);
          if (!child) return nullptr;
          raw->children.push_back({child, {}});
          break;
        }
        case Token::kEnd:
        case Token::kError: return nullptr;
      }
    }
  }

  // "{ name }", "{ name <guid> }" or "{ <guid> }"; a reference by GUID alone is kept nameless.
  bool ParseReference(XNode* parent) {
    // At most one name is taken; a second one, or a number, string or nested brace, fails the
    // parse. What the name stands for is not looked up here.
    std::string name;
    for (;;) {
      Token t = lexer_.Next();
      if (t == Token::kClose) break;
      if (t == Token::kName && name.empty()) {
        name = lexer_.word();
      } else if (t != Token::kGuid) {
        return false;
      }
    }
    parent->children.push_back({nullptr, std::move(name)});
    return true;
  }

  Lexer lexer_;
  std::vector<std::unique_ptr<XNode>>* nodes_;
};

// Walks the flat number list of one object, refusing anything that runs past its end.
class NumberCursor {
 public:
  explicit NumberCursor(const std::vector<double>& numbers) : numbers_(numbers) {}

  bool Float(float* out) {
    if (pos_ >= numbers_.size()) return false;
    *out = static_cast<float>(numbers_[pos_++]);
    return true;
  }
  // A whole number in 0..limit.
  bool Count(uint64_t limit, uint32_t* out) {
    if (pos_ >= numbers_.size()) return false;
    double v = numbers_[pos_++];
    // These tests come before the cast: 3.0 gives 3, while 2.5, -1 or a value above the limit is
    // refused. A refused number has still been consumed, so callers give up rather than try again.
    if (v < 0 || v > static_cast<double>(limit) || v != std::floor(v)) return false;
    *out = static_cast<uint32_t>(v);
    return true;
  }
  bool Vec3s(uint32_t count, std::vector<Vec3>* out) {
    // Dividing what remains avoids overflow in count * 3, and checking before the resize keeps a
    // false count from allocating; after it the Float calls cannot fail.
    if (count > Remaining() / 3) return false;
    out->resize(count);
    for (Vec3& v : *out) Float(&v.x), Float(&v.y), Float(&v.z);
    return true;
  }
  // A face list: the number of faces, then per face its corner count and corner indices.
  // Faces need three corners; every index must be below `indexLimit`.
  bool Faces(uint32_t indexLimit, std::vector<std::vector<uint32_t>>* out) {
    uint32_t faceCount = 0;
    // A face takes at least four numbers, its corner count and three indices, which bounds the
    // count before the resize.
    if (!Count(Remaining() / 4, &faceCount)) return false;
    out->resize(faceCount);
    for (auto& face : *out) {
      uint32_t corners = 0;
      if (!Count(Remaining(), &corners) || corners < 3) return false;
      face.resize(corners);
      for (uint32_t& index : face) {
        // With a limit of 0 no index is valid, and indexLimit - 1 would wrap round to the largest
        // uint32_t.
        if (indexLimit == 0 || !Count(indexLimit - 1, &index)) return false;
      }
    }
    return true;
  }
  size_t Remaining() const { return numbers_.size() - pos_; }
  bool AtEnd() const { return pos_ == numbers_.size(); }

 private:
  const std::vector<double>& numbers_;
  size_t pos_ = 0;
};

bool ReadColor(NumberCursor& in, int components, XColor* out) {
  float* fields[4] = {&out->r, &out->g, &out->b, &out->a};
  for (int i = 0; i < components; ++i) {
    if (!in.Float(fields[i])) return false;
  }
  return true;
}

std::optional<XMaterial> ReadMaterial(const XNode& node) {
  if (node.type != "Material") return std::nullopt;
  XMaterial material;
  NumberCursor in(node.numbers);
  if (!ReadColor(in, 4, &material.diffuse) || !in.Float(&material.power) ||
      !ReadColor(in, 3, &material.specular) || !ReadColor(in, 3, &material.emissive) || !in.AtEnd()) {
    return std::nullopt;
  }
  for (const XNode::Child& child : node.children) {
    // Only a texture node written inside the material counts, a reference is passed over; if there
    // are several, the last one's name stays.
    if (child.node && (child.node->type == "TextureFilename" || child.node->type == "TextureFileName")) {
      if (child.node->strings.size() != 1) return std::nullopt;
      const std::string_view bare = BareFileName(child.node->strings[0]);
      if (bare.size() > kMaxTextureNameSize) return std::nullopt;
      material.textureFile = std::string(bare);
    }
  }
  return material;
}

// Needs mesh->faces already filled: face i and its normal face must have equal corner counts, so
// that corner k of one pairs with corner k of the other.
bool ReadNormals(const XNode& node, XMesh* mesh) {
  NumberCursor in(node.numbers);
  uint32_t count = 0;
  if (!in.Count(UINT32_MAX, &count) || !in.Vec3s(count, &mesh->normals)) return false;
  if (!in.Faces(count, &mesh->normalFaces) || !in.AtEnd()) return false;
  if (mesh->normalFaces.size() != mesh->faces.size()) return false;
  for (size_t i = 0; i < mesh->faces.size(); ++i) {
    if (mesh->normalFaces[i].size() != mesh->faces[i].size()) return false;
  }
  return true;
}

// One pair per position, so texCoords[i] belongs to positions[i]; the positions must be read
// first.
bool ReadTexCoords(const XNode& node, XMesh* mesh) {
  NumberCursor in(node.numbers);
  uint32_t count = 0;
  if (!in.Count(in.Remaining() / 2, &count) || count != mesh->positions.size()) return false;
  mesh->texCoords.resize(count);
  for (Vec2& uv : mesh->texCoords) in.Float(&uv.x), in.Float(&uv.y);
  return in.AtEnd();
}

bool ReadMaterialList(const XFile& file, const XNode& node, XMesh* mesh) {
  NumberCursor in(node.numbers);
  uint32_t materialCount = 0, indexCount = 0;
  if (!in.Count(UINT32_MAX, &materialCount) || !in.Count(mesh->faces.size(), &indexCount)) return false;
  // Sized to all the faces, though fewer indices may be given. For 12 faces, a single index fills
  // entry 0 here and is copied to entries 1 to 11 below; no index at all makes every face 0.
  mesh->faceMaterials.resize(mesh->faces.size());
  for (uint32_t i = 0; i < indexCount; ++i) {
    if (materialCount == 0 || !in.Count(materialCount - 1, &mesh->faceMaterials[i])) return false;
  }
  if (!in.AtEnd()) return false;
  // Exporters often write a single index when every face shares one material: the last index
  // given stands for the faces after it.
  for (size_t i = indexCount; i < mesh->faceMaterials.size(); ++i) {
    mesh->faceMaterials[i] = indexCount > 0 ? mesh->faceMaterials[indexCount - 1] : 0;
  }
  for (const XNode::Child& child : node.children) {
    // A child may be the material itself or a reference to one. Names that resolve to nothing are
    // passed over, and the count check below then refuses the list if it comes up short.
    const XNode* material = child.node ? child.node : file.Resolve(child.reference);
    if (!material || material->type != "Material") continue;
    const std::optional<XMaterial>& read = file.DecodedMaterial(*material);
    if (!read) return false;
    mesh->materials.push_back(*read);
  }
  if (mesh->materials.size() != materialCount) return false;
  // With no materials, index 0 would point at nothing, so the list is emptied.
  if (materialCount == 0) mesh->faceMaterials.clear();
  return true;
}

}  // namespace

const XNode* XFile::Resolve(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// try_emplace first stores an empty result, so a malformed material is remembered too and not
// decoded again. Though const, the method writes the cache, so threads sharing a file must take
// turns.
const std::optional<XMaterial>& XFile::DecodedMaterial(const XNode& node) const {
  auto [it, inserted] = materials_.try_emplace(&node);
  if (inserted) it->second = ReadMaterial(node);
  return it->second;
}

std::optional<XFile> ParseXFile(std::span<const uint8_t> bytes) {
  // "xof " major minor format float-size: "xof 0303txt 0032".
  constexpr size_t kHeaderSize = 16;
  if (bytes.size() < kHeaderSize) return std::nullopt;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.substr(0, 4) != "xof " || text.substr(8, 4) != "txt ") return std::nullopt;
  std::string_view floatSize = text.substr(12, 4);
  if (floatSize != "0032" && floatSize != "0064") return std::nullopt;

  XFile file;
  Parser parser(text.substr(kHeaderSize), &file.nodes_);
  if (!parser.ParseTopLevel(&file.topLevel_)) return std::nullopt;
  // emplace keeps the first entry for a name, so later objects of the same name are reachable only
  // through the tree.
  for (const auto& node : file.nodes_) {
    if (!node->name.empty()) file.byName_.emplace(node->name, node.get());
  }
  return file;
}

std::optional<XMesh> ReadXMesh(const XFile& file, const XNode& node) {
  if (node.type != "Mesh") return std::nullopt;
  XMesh mesh;
  mesh.name = node.name;
  NumberCursor in(node.numbers);
  uint32_t vertexCount = 0;
  if (!in.Count(UINT32_MAX, &vertexCount) || !in.Vec3s(vertexCount, &mesh.positions)) return std::nullopt;
  if (!in.Faces(vertexCount, &mesh.faces) || !in.AtEnd() || mesh.faces.empty()) return std::nullopt;

  // Positions and faces are complete by now, as the child blocks are checked against them. Only
  // the first block of each kind counts; repeats, other types and references are passed over.
  bool haveNormals = false, haveTexCoords = false, haveMaterials = false;
  for (const XNode::Child& child : node.children) {
    if (!child.node) continue;
    const XNode& part = *child.node;
    bool ok = true;
    if (part.type == "MeshNormals" && !haveNormals) {
      ok = ReadNormals(part, &mesh), haveNormals = true;
    } else if (part.type == "MeshTextureCoords" && !haveTexCoords) {
      ok = ReadTexCoords(part, &mesh), haveTexCoords = true;
    } else if (part.type == "MeshMaterialList" && !haveMaterials) {
      ok = ReadMaterialList(file, part, &mesh), haveMaterials = true;
    }
    if (!ok) return std::nullopt;
  }
  return mesh;
}

std::optional<Mat4> ReadXFrameTransform(const XNode& node) {
  if (node.type != "FrameTransformMatrix" || node.numbers.size() != 16) return std::nullopt;
  Mat4 m;
  // Number 13 goes to row 3, column 1.
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = static_cast<float>(node.numbers[i]);
  return m;
}

std::optional<XAnimationKey> ReadXAnimationKey(const XNode& node) {
  if (node.type != "AnimationKey") return std::nullopt;
  NumberCursor in(node.numbers);
  XAnimationKey key;
  uint32_t type = 0, keyCount = 0;
  // Each key takes at least two numbers, its time and its value count, so the key count is bounded
  // before the resize.
  if (!in.Count(UINT32_MAX, &type) || !in.Count(in.Remaining() / 2, &keyCount)) return std::nullopt;
  key.type = static_cast<int>(type);
  key.keys.resize(keyCount);
  for (XAnimationKey::Key& k : key.keys) {
    uint32_t valueCount = 0;
    if (!in.Count(UINT32_MAX, &k.time) || !in.Count(in.Remaining(), &valueCount)) return std::nullopt;
    // Type 0 wants 4 values, types 1 and 2 want 3; a higher type is compared with its own count,
    // so it always passes.
    uint32_t expected = type == XAnimationKey::kRotation   ? 4
                        : type <= XAnimationKey::kPosition ? 3
                                                           : valueCount;
    if (valueCount != expected) return std::nullopt;
    k.values.resize(valueCount);
    for (float& v : k.values) in.Float(&v);
  }
  if (!in.AtEnd()) return std::nullopt;
  return key;
}

}  // namespace zeq::platform
