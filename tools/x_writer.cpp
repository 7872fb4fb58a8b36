/*
 * Builds a text .x document by appending to one string that Finish copies out as bytes. Each Add
 * call formats its whole object first, then passes it to Line, which indents by the current frame
 * depth. Frames nest only by call order, so a transform or mesh belongs to whichever frame is open
 * when it is added. The small formatters above the class end each value with its own semicolon,
 * and the callers add the comma or semicolon that separates or closes the enclosing list.
 */
#include "tools/x_writer.h"

#include <cstdio>

namespace zeq::tools {
namespace {

std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6f", static_cast<double>(v));
  return buffer;
}

std::string Vector(const platform::Vec3& v) {
  return Number(v.x) + ";" + Number(v.y) + ";" + Number(v.z) + ";";
}

std::string Color(const platform::XColor& c, bool alpha) {
  std::string s = Number(c.r) + ";" + Number(c.g) + ";" + Number(c.b) + ";";
  if (alpha) s += Number(c.a) + ";";
  return s;
}

// "3;0,1,2;" per face, faces separated by commas and the list closed with a semicolon.
std::string FaceList(const std::vector<std::vector<uint32_t>>& faces) {
  // Two triangles give "2;", then "3;0,1,2;,", then "3;0,2,3;;": the first semicolon after the
  // indices ends the face, and the next character separates or closes the list.
  std::string s = std::to_string(faces.size()) + ";\n";
  for (size_t f = 0; f < faces.size(); ++f) {
    s += std::to_string(faces[f].size()) + ";";
    for (size_t i = 0; i < faces[f].size(); ++i) s += (i ? "," : "") + std::to_string(faces[f][i]);
    s += f + 1 < faces.size() ? ";,\n" : ";;\n";
  }
  return s;
}

}  // namespace

XWriter::XWriter() { text_ = "xof 0303txt 0032\n"; }

// Only the first line of a multi-line text is indented; the rest start at column 0, as whitespace
// is only for readability.
void XWriter::Line(const std::string& text) { text_ += std::string(depth_ * 2, ' ') + text + "\n"; }

void XWriter::AddHeader() { Line("Header {\n 1;\n 0;\n 1;\n}"); }

void XWriter::BeginFrame(const std::string& name) {
  Line("Frame " + name + " {");
  ++depth_;
}

void XWriter::AddFrameTransform(const platform::Mat4& m) {
  std::string s = "FrameTransformMatrix {\n";
  // Written row by row: i = 7 is m[1][3]. The last number takes two semicolons, one for the array
  // and one for the matrix member.
  for (int i = 0; i < 16; ++i) s += Number(m.m[i / 4][i % 4]) + (i < 15 ? "," : ";;");
  Line(s + "\n}");
}

void XWriter::EndFrame() {
  // Lowered first so the brace lines up with its Frame line. Needs an open BeginFrame, since
  // depth_ sizes the indent and must not go negative.
  --depth_;
  Line("}");
}

void XWriter::AddMesh(const platform::XMesh& mesh) {
  std::string s = "Mesh " + mesh.name + " {\n" + std::to_string(mesh.positions.size()) + ";\n";
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    s += Vector(mesh.positions[i]) + (i + 1 < mesh.positions.size() ? ",\n" : ";\n");
  }
  s += FaceList(mesh.faces);
  // Normals have their own face list, and that list, not the normals themselves, decides whether
  // the block is written.
  if (!mesh.normalFaces.empty()) {
    s += "MeshNormals {\n" + std::to_string(mesh.normals.size()) + ";\n";
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
      s += Vector(mesh.normals[i]) + (i + 1 < mesh.normals.size() ? ",\n" : ";\n");
    }
    s += FaceList(mesh.normalFaces) + "}\n";
  }
  if (!mesh.texCoords.empty()) {
    s += "MeshTextureCoords {\n" + std::to_string(mesh.texCoords.size()) + ";\n";
    for (size_t i = 0; i < mesh.texCoords.size(); ++i) {
      s += Number(mesh.texCoords[i].x) + ";" + Number(mesh.texCoords[i].y) + ";" +
           (i + 1 < mesh.texCoords.size() ? ",\n" : ";\n");
    }
    s += "}\n";
  }
  if (!mesh.materials.empty()) {
    s += "MeshMaterialList {\n" + std::to_string(mesh.materials.size()) + ";\n" +
         std::to_string(mesh.faceMaterials.size()) + ";\n";
    for (size_t i = 0; i < mesh.faceMaterials.size(); ++i) {
      s += std::to_string(mesh.faceMaterials[i]) + (i + 1 < mesh.faceMaterials.size() ? ",\n" : ";\n");
    }
    for (const platform::XMaterial& m : mesh.materials) {
      // Only diffuse carries alpha. Color already ends its last component, so the added semicolon
      // closes the colour.
      s += "Material {\n" + Color(m.diffuse, true) + ";\n" + Number(m.power) + ";\n" +
           Color(m.specular, false) + ";\n" + Color(m.emissive, false) + ";\n";
      if (!m.textureFile.empty()) s += "TextureFilename {\n\"" + m.textureFile + "\";\n}\n";
      s += "}\n";
    }
    s += "}\n";
  }
  Line(s + "}");
}

void XWriter::AddAnimationSet(const std::string& name, const std::vector<Animation>& animations) {
  std::string s = "AnimationSet " + name + " {\n";
  for (const Animation& animation : animations) {
    s += "Animation {\n{" + animation.frameName + "}\n";
    for (const platform::XAnimationKey& key : animation.keys) {
      s += "AnimationKey {\n" + std::to_string(key.type) + ";\n" + std::to_string(key.keys.size()) + ";\n";
      for (size_t k = 0; k < key.keys.size(); ++k) {
        const auto& values = key.keys[k].values;
        s += std::to_string(key.keys[k].time) + ";" + std::to_string(values.size()) + ";";
        for (size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + Number(values[i]);
        // A key at time 10 with values 1 and 2 ends the list as "10;2;1.000000,2.000000;;;";
        // earlier keys end in ";;,".
        s += k + 1 < key.keys.size() ? ";;,\n" : ";;;\n";
      }
      s += "}\n";
    }
    s += "}\n";
  }
  Line(s + "}");
}

void XWriter::AddText(const std::string& text) { Line(text); }

// Open frames are not closed here, so call EndFrame for each one first.
Bytes XWriter::Finish() const { return Bytes(text_.begin(), text_.end()); }

}  // namespace zeq::tools
