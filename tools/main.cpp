// zeq-data FOLDER: writes the demo data set (archives, character folders) into FOLDER.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/demo_content.h"

namespace fs = std::filesystem;
using namespace zeq::tools;

namespace {

bool WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zeq-data FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  DemoDataSet data;
  for (const auto& [name, build] : RegisteredDemoContent()) build(data);

  for (const auto& [relative, bytes] : data.looseFiles) {
    if (!WriteBytes(folder / relative, bytes)) {
      std::fprintf(stderr, "zeq-data: cannot write %s\n", (folder / relative).c_str());
      return 1;
    }
  }
  std::printf("zeq-data: %zu loose files written to %s\n", data.looseFiles.size(), folder.c_str());
  return 0;
}
