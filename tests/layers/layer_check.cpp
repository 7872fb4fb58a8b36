#include "tests/layers/layer_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <string_view>

namespace zeq::layers {
namespace {

namespace fs = std::filesystem;

// Lowest first: a folder may include its own headers and those of the folders before it.
constexpr std::array<std::string_view, 5> kLayers = {"platform", "engine", "mahjong", "table", "app"};
// Read for their includes; bench/ and fuzz/ sit on top of everything and are read only for the
// system headers.
constexpr std::array<std::string_view, 9> kFolders = {"platform", "engine", "mahjong", "table", "app",
                                                      "tools",    "tests",  "bench",   "fuzz"};

// Header paths of the libraries only platform/ may see, by their first path part or name.
bool IsPlatformLibraryHeader(std::string_view header) {
  const std::string_view first = header.substr(0, header.find('/'));
  static const std::set<std::string_view> kFirstParts = {
      "SDL2",       "GL",         "GLES2",   "GLES3", "EGL",       "epoxy", "freetype", "freetype2",
      "ft2build.h", "fontconfig", "iconv.h", "png.h", "pngconf.h", "ogg",   "vorbis"};
  return kFirstParts.contains(first) || header.starts_with("SDL");
}

int LayerIndex(std::string_view folder) {
  const auto found = std::find(kLayers.begin(), kLayers.end(), folder);
  return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

// "tests/engine" for tests/engine/x_test.cpp, "engine" for engine/x.cpp: the first part, and
// under tests/ the second as well.
std::string ScopeOf(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::string(path);
  const std::string_view first = path.substr(0, slash);
  if (first != "tests") return std::string(first);
  const size_t second = path.find('/', slash + 1);
  return std::string(path.substr(0, second == std::string_view::npos ? path.size() : second));
}

bool IsProjectScope(std::string_view scope) {
  return LayerIndex(scope) >= 0 || scope == "tools" || scope.starts_with("tests/");
}

// For tests/<folder>, the layer its tests stand on (tools/ stands on engine/); -1 for a
// helper folder.
int TestedLayer(std::string_view testScope) {
  const std::string_view tested = testScope.substr(std::string_view("tests/").size());
  return tested == "tools" ? LayerIndex("engine") : LayerIndex(tested);
}

// Whether files of `from` may include headers of `to` (both project scopes).
bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const int toLayer = LayerIndex(to);
  if (const int fromLayer = LayerIndex(from); fromLayer >= 0) return toLayer >= 0 && toLayer <= fromLayer;
  if (from == "tools") return toLayer >= 0 && toLayer <= LayerIndex("engine");
  // A test folder stands on what it tests: its layer and those below, the data writers in
  // tools/ and the shared helpers (tests/support/, tests/table_driver/, any test folder not
  // named after a project folder), which may use everything.
  const int testedLayer = TestedLayer(from);
  if (testedLayer < 0) return true;
  return (toLayer >= 0 && toLayer <= testedLayer) || to == "tools" ||
         (to.starts_with("tests/") && TestedLayer(to) < 0);
}

void CheckFile(const fs::path& root, const fs::path& file, std::vector<Breach>& out) {
  const std::string relative = fs::relative(file, root).generic_string();
  const std::string scope = ScopeOf(relative);
  const bool inPlatform = scope == "platform";
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  static const std::regex kMacroInclude(R"(^\s*#\s*include\s+(FT_\w+))");
  std::ifstream in(file);
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::smatch match;
    if (std::regex_search(text, match, kMacroInclude)) {
      if (!inPlatform)
        out.push_back({relative, lineNumber, match[1], "FreeType headers belong to platform/"});
      continue;
    }
    if (!std::regex_search(text, match, kInclude)) continue;
    const std::string header = match[2];
    if (IsPlatformLibraryHeader(header)) {
      if (!inPlatform)
        out.push_back({relative, lineNumber, header, "system library headers belong to platform/"});
      continue;
    }
    if (match[1] != "\"" || header.find('/') == std::string::npos) continue;
    const std::string target = ScopeOf(header);
    if (!IsProjectScope(scope) || !IsProjectScope(target) || MayInclude(scope, target)) continue;
    out.push_back({relative, lineNumber, header, scope + "/ may not include " + target + "/"});
  }
}

}  // namespace

std::vector<Breach> CheckLayers(const fs::path& root) {
  std::vector<Breach> breaches;
  for (std::string_view folder : kFolders) {
    const fs::path dir = root / folder;
    std::error_code error;
    if (!fs::is_directory(dir, error)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir, error)) {
      const fs::path& path = entry.path();
      if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
        files.push_back(path);
      }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) CheckFile(root, file, breaches);
  }
  return breaches;
}

std::string Describe(const Breach& breach) {
  return breach.file + ":" + std::to_string(breach.line) + ": #include " + breach.include + ": " + breach.why;
}

}  // namespace zeq::layers
