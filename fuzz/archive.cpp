// Feeds arbitrary bytes to the archive reader as "zeq1010.pr6" and looks up the first
// directory entry's name and a fixed one.
#include "engine/archive.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/files.h"

namespace {

const zeq::fuzz::ScratchFolder& Folder() {
  static const zeq::fuzz::ScratchFolder folder("archive");
  // The archives live in the program folder; the working folder stays empty, so no name from
  // the input finds a loose file.
  static const bool ready = [] {
    std::filesystem::create_directory(folder.Path() / "work");
    std::filesystem::current_path(folder.Path() / "work");
    zeq::platform::OverrideProgramFolder(folder.Path());
    return true;
  }();
  (void)ready;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Folder().Write(zeq::kUpdateArchiveName, data, size)) return 0;
  std::string firstName;
  if (size > zeq::kArchiveHeaderSize) {
    const char* name = reinterpret_cast<const char*>(data + zeq::kArchiveHeaderSize);
    firstName.assign(name,
                     strnlen(name, std::min(size - zeq::kArchiveHeaderSize, zeq::kArchiveEntryNameSize)));
  }
  zeq::Archive archive;
  for (const std::string& name : {firstName, std::string("title.ogg"), firstName}) {
    if (auto file = archive.LoadFile(name)) {
      volatile uint8_t sink = file->empty() ? 0 : (*file)[file->size() - 1];
      (void)sink;
    }
  }
  return 0;
}
