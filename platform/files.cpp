/*
 * Wraps POSIX descriptors and std::filesystem for reading, replacing and listing files. Reads go
 * through OpenRegularFile, which refuses whatever is not a regular file, and then through
 * ReadOnlyFile, which owns the descriptor; ReadWholeFile is a short-lived use of that class.
 * ReplaceFile goes its own way, with a temporary file that is renamed over the target. Failures
 * come back as false, nullopt or an empty result, and the only state shared between calls is the
 * program folder override behind its mutex.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/cp932.h"

namespace zeq::platform {
namespace {

namespace fs = std::filesystem;

std::mutex gProgramFolderMutex;
fs::path gProgramFolderOverride;

// Opens a regular file for reading. O_NONBLOCK keeps open() of a FIFO without a writer from
// waiting forever; the type check then refuses it.
int OpenRegularFile(const fs::path& path, uint64_t* size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  // Checking the open descriptor instead of the path means the file tested is the very one that
  // will be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  // Back to blocking reads for the regular file itself.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  *size = static_cast<uint64_t>(info.st_size);
  return fd;
}

// write() may take fewer bytes than asked, so the loop goes on from `done`. An interrupted call is
// repeated; a result of 0 counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename durable; a folder that cannot be synced costs durability only.
void SyncFolder(const fs::path& folder) {
  // An empty folder means the path had no folder part, so the file lies in the current one.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// The scan runs from the left because a trail byte can only be recognised after its lead byte. For
// the bytes 0x83 0x5C '/' 'a', the 0x5C is skipped as a trail byte, '/' sets start to 3, and the
// result is "a". The view points into `path` and lives no longer than its bytes.
std::string_view BareFileName(std::string_view path) {
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte == '/' || byte == '\\') {
      start = i + 1;
    } else if (IsCp932LeadByte(byte) && i + 1 < path.size() &&
               IsCp932TrailByte(static_cast<uint8_t>(path[i + 1]))) {
      ++i;  // a CP932 character: its trail byte may be 0x5C, but never '/'
    }
  }
  const std::string_view bare = path.substr(start);
  if (bare == "." || bare == "..") return {};
  return bare;
}

fs::path ProgramFolder() {
  {
    // The inner block releases the lock before the file system is asked; the returned copy is made
    // while it is still held.
    std::lock_guard lock(gProgramFolderMutex);
    if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
  }
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) return fs::current_path(error);
  return self.parent_path();
}

void OverrideProgramFolder(const fs::path& folder) {
  std::lock_guard lock(gProgramFolderMutex);
  gProgramFolderOverride = folder;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
  ReadOnlyFile file;
  if (!file.Open(path)) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
  // An empty file passes: zero bytes at offset 0 is a valid read, so the result is an empty
  // vector, not nullopt.
  if (!file.ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& path, std::span<const uint8_t> bytes) {
  if (path.empty() || !path.has_filename()) return false;
  // The temporary name sits beside the target because rename() is atomic only within one file
  // system. mkostemp replaces the X's in this string, which later names the file to rename or
  // remove.
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file readable by its owner alone, hence the fchmod. The fsync has to come
  // before the rename, or a crash could leave the new name on incomplete content.
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close() stands first so that it runs even when an earlier step failed.
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::vector<FolderEntry> ListFolder(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return entries;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    FolderEntry entry;
    entry.name = it->path().filename().string();
    std::error_code typeError;
    const fs::file_status status = it->status(typeError);  // follows symbolic links
    // A link whose target is gone is still listed, with both flags false.
    entry.isFolder = !typeError && fs::is_directory(status);
    entry.isRegularFile = !typeError && fs::is_regular_file(status);
    entries.push_back(std::move(entry));
  }
  // std::string compares as char, which is signed here: compare as unsigned bytes instead.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return std::lexicographical_compare(
        a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  return entries;
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

// The source is emptied so that only one object closes the descriptor.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(other.fd_), size_(other.size_) {
  other.fd_ = -1;
  other.size_ = 0;
}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  // Without this test a self-move would close its own file.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    size_ = other.size_;
    other.fd_ = -1;
    other.size_ = 0;
  }
  return *this;
}

bool ReadOnlyFile::Open(const fs::path& path) {
  Close();
  fd_ = OpenRegularFile(path, &size_);
  if (fd_ < 0) size_ = 0;
  return fd_ >= 0;
}

void ReadOnlyFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool ReadOnlyFile::ReadAt(uint64_t offset, std::span<uint8_t> out) const {
  // Subtracting avoids the overflow that offset + out.size() could have. With a size of 100 and an
  // offset of 90, 10 bytes pass and 11 fail.
  if (fd_ < 0 || offset > size_ || out.size() > size_ - offset) return false;
  size_t done = 0;
  while (done < out.size()) {
    // pread leaves the descriptor's position alone, so reads at different offsets don't disturb
    // one another.
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the file shrank under us
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace zeq::platform
