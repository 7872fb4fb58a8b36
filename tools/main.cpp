// zeq-data FOLDER [--without PIECE]...: writes the demo data set (both archives, character
// folders) into FOLDER, leaving out the named pieces of content (e.g. "music", the slowest to
// compose, for a folder the tests use where no music plays).
#include <cstdio>
#include <set>
#include <string>

#include "engine/archive.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

using namespace zeq::tools;

int main(int argc, char** argv) {
  const auto usage = [] {
    std::fprintf(stderr, "usage: zeq-data FOLDER [--without PIECE]...\n");
    return 2;
  };
  if (argc < 2 || argc % 2 != 0) return usage();
  std::set<std::string> without;
  for (int i = 2; i < argc; i += 2) {
    if (std::string(argv[i]) != "--without") return usage();
    if (!RegisteredDemoContent().contains(argv[i + 1])) {
      std::fprintf(stderr, "zeq-data: no piece of content is named %s\n", argv[i + 1]);
      return 2;
    }
    without.insert(argv[i + 1]);
  }
  DemoDataSet data;
  for (const auto& [name, build] : RegisteredDemoContent()) {
    if (!without.contains(name)) build(data);
  }

  std::string error;
  if (!WriteGameFolder(argv[1], data, &error)) {
    std::fprintf(stderr, "zeq-data: %s\n", error.c_str());
    return 1;
  }
  std::printf("zeq-data: %s (%zu entries), %s (%zu entries) and %zu loose files written to %s\n",
              zeq::kBaseArchiveName, data.baseArchive.size(), zeq::kUpdateArchiveName,
              data.updateArchive.size(), data.looseFiles.size(), argv[1]);
  return 0;
}
