// zeq-data FOLDER: writes the demo data set (both archives, character folders) into FOLDER.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/archive.h"
#include "platform/files.h"
#include "tools/archive_writer.h"
#include "tools/demo_content.h"

namespace fs = std::filesystem;
using namespace zeq::tools;

namespace {

std::vector<ArchiveEntry> EntriesOf(const std::map<std::string, Bytes>& files) {
  std::vector<ArchiveEntry> entries;
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  return entries;
}

bool WriteLoose(const fs::path& path, const Bytes& bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return zeq::platform::ReplaceFile(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zeq-data FOLDER\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);

  DemoDataSet data;
  for (const auto& [name, build] : RegisteredDemoContent()) build(data);

  const struct {
    const char* fileName;
    const std::map<std::string, Bytes>& files;
  } archives[] = {{zeq::kBaseArchiveName, data.baseArchive}, {zeq::kUpdateArchiveName, data.updateArchive}};
  for (const auto& archive : archives) {
    if (!WriteArchiveFile(folder / archive.fileName, EntriesOf(archive.files))) {
      std::fprintf(stderr, "zeq-data: cannot write %s\n", (folder / archive.fileName).c_str());
      return 1;
    }
  }
  for (const auto& [relative, bytes] : data.looseFiles) {
    if (!WriteLoose(folder / relative, bytes)) {
      std::fprintf(stderr, "zeq-data: cannot write %s\n", (folder / relative).c_str());
      return 1;
    }
  }
  std::printf("zeq-data: %s (%zu entries), %s (%zu entries) and %zu loose files written to %s\n",
              zeq::kBaseArchiveName, data.baseArchive.size(), zeq::kUpdateArchiveName,
              data.updateArchive.size(), data.looseFiles.size(), folder.c_str());
  return 0;
}
