// Feeds arbitrary bytes to the archive reader as "zeq1010.pr6" and looks up the first
// directory entry's name and a fixed one.
#include "engine/archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/files.h"

namespace {

const zeq::fuzz::ScratchFolder& Folder() {
  static const zeq::fuzz::ScratchFolder folder("archive");
  static const bool ready = [] {
    std::filesystem::create_directory(folder.Path() / "work");
    zeq::platform::OverrideProgramFolder(folder.Path());
    return true;
  }();
  (void)ready;
  return folder;
}

// Loose files are looked up in the working folder: during a lookup it is an empty folder, so
// no name from the input finds one. It is changed back at once, since libFuzzer reads its
// corpus by paths relative to the folder it started in.
class InEmptyWorkingFolder {
 public:
  InEmptyWorkingFolder() : home_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (home_ < 0 || ::chdir((Folder().Path() / "work").c_str()) != 0) std::abort();
  }
  ~InEmptyWorkingFolder() {
    if (::fchdir(home_) != 0) std::abort();
    ::close(home_);
  }
  InEmptyWorkingFolder(const InEmptyWorkingFolder&) = delete;
  InEmptyWorkingFolder& operator=(const InEmptyWorkingFolder&) = delete;

 private:
  int home_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Folder().Write(zeq::kUpdateArchiveName, data, size)) return 0;
  std::string firstName;
  if (size > zeq::kArchiveHeaderSize) {
    const char* name = reinterpret_cast<const char*>(data + zeq::kArchiveHeaderSize);
    firstName.assign(name,
                     strnlen(name, std::min(size - zeq::kArchiveHeaderSize, zeq::kArchiveEntryNameSize)));
  }
  const InEmptyWorkingFolder inEmptyFolder;
  zeq::Archive archive;
  for (const std::string& name : {firstName, std::string("title.ogg"), firstName}) {
    if (auto file = archive.LoadFile(name)) {
      volatile uint8_t sink = file->empty() ? 0 : (*file)[file->size() - 1];
      (void)sink;
    }
  }
  return 0;
}
