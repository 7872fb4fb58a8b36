// zeq-data FOLDER: writes the demo data set (both archives, character folders) into FOLDER.
#include <cstdio>
#include <string>

#include "engine/archive.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

using namespace zeq::tools;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zeq-data FOLDER\n");
    return 2;
  }
  DemoDataSet data;
  for (const auto& [name, build] : RegisteredDemoContent()) build(data);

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
