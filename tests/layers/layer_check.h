// The layering of the source tree, read from its #include lines: app -> table -> mahjong ->
// engine -> platform, tools/ on engine and platform, and the system libraries behind platform/
// (windowing, OpenGL, fonts, text encodings, pictures, sound) reached from platform/ alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeq::layers {

struct Breach {
  std::string file;  // relative to the tree's root, with '/'
  int line = 0;
  std::string include;  // as written between the quotes or angle brackets
  std::string why;
};

// Every breach in the .h and .cpp files of the project's folders under `root`. A folder
// that is missing is simply not read.
std::vector<Breach> CheckLayers(const std::filesystem::path& root);

std::string Describe(const Breach& breach);

}  // namespace zeq::layers
