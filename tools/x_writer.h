// Writes text .x model files: the Header, frames with their matrices, meshes with normals,
// texture coordinates and materials, and animation sets. The reader in platform/ reads back
// everything written here.
#pragma once

#include <string>
#include <vector>

#include "platform/math3d.h"
#include "platform/xfile_reader.h"
#include "tools/bytes.h"

namespace zeq::tools {

class XWriter {
 public:
  XWriter();

  void AddHeader();
  // Frames nest: everything added until the matching EndFrame lies inside.
  void BeginFrame(const std::string& name);
  void AddFrameTransform(const platform::Mat4& m);
  void EndFrame();
  void AddMesh(const platform::XMesh& mesh);

  struct Animation {
    std::string frameName;
    std::vector<platform::XAnimationKey> keys;
  };
  void AddAnimationSet(const std::string& name, const std::vector<Animation>& animations);

  // Anything else, as .x text (objects of other templates in fixtures).
  void AddText(const std::string& text);

  Bytes Finish() const;

 private:
  void Line(const std::string& text);
  std::string text_;
  int depth_ = 0;
};

}  // namespace zeq::tools
