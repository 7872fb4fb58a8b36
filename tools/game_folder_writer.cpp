/*
 * Turns the maps of a data set into files on disk: first the two archives, then the loose files.
 * It stops at the first write that fails, and what was written before stays in the folder.
 */
#include "tools/game_folder_writer.h"

#include <system_error>
#include <vector>

#include "engine/archive.h"
#include "platform/files.h"
#include "tools/archive_writer.h"

namespace zeq::tools {
namespace {

// Entries come out in the map's order, sorted by name, so equal data gives equal order.
std::vector<ArchiveEntry> EntriesOf(const std::map<std::string, Bytes>& files) {
  std::vector<ArchiveEntry> entries;
  entries.reserve(files.size());
  for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
  return entries;
}

}  // namespace

bool WriteGameFolder(const std::filesystem::path& folder, const DemoDataSet& data, std::string* error) {
  auto fail = [&](const std::filesystem::path& path) {
    if (error) *error = "cannot write " + path.string();
    return false;
  };
  // Results of creating folders are not looked at; only the writes decide success.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const struct {
    const char* fileName;
    const std::map<std::string, Bytes>& files;
  } archives[] = {{kBaseArchiveName, data.baseArchive}, {kUpdateArchiveName, data.updateArchive}};
  for (const auto& archive : archives) {
    if (!WriteArchiveFile(folder / archive.fileName, EntriesOf(archive.files)))
      return fail(folder / archive.fileName);
  }
  for (const auto& [relative, bytes] : data.looseFiles) {
    const auto path = folder / relative;
    // The relative name may contain subfolders, so the parent must exist before the write.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!platform::ReplaceFile(path, bytes)) return fail(path);
  }
  return true;
}

}  // namespace zeq::tools
