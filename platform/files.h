// Files and folders as the game needs them: the program's own folder, whole-file reads of
// regular files, an atomic replace for the one file the game writes, and folder listings in
// a fixed (byte) order so that rosters and ids are the same on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeq::platform {

// The last component of a path that may come from a data file: the bytes after the last '/'
// or '\\'. Names are CP932, whose two-byte characters may end in 0x5C, so a backslash that is
// the second byte of such a character does not split. "", "." and ".." give "".
std::string_view BareFileName(std::string_view path);

// The folder holding the running program (its archives and character folders live there).
std::filesystem::path ProgramFolder();
// Tests: ProgramFolder() answers `folder` until it is called again with an empty path.
void OverrideProgramFolder(const std::filesystem::path& folder);

// The whole content of a regular file, or nullopt when `path` does not name one that can be
// read. FIFOs, devices and folders are refused without blocking.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to `path` through a temporary file in the same folder (write, fsync, rename),
// so that a reader sees either the old content or the whole new one. On any error the old file
// stays as it was, the temporary file is removed and the result is false.
bool ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

struct FolderEntry {
  std::string name;  // the bare name, as the file system stores its bytes
  bool isFolder = false;
  bool isRegularFile = false;
};

// The entries of `folder` (without "." and ".."), sorted by the bytes of their names; empty
// when the folder cannot be read. Symbolic links are reported as what they point to.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder);

// A regular file opened for reading at any offset; used where reading the whole file would be
// wasteful (the data archives).
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Opens a regular file; false (and closed) for anything else.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The size when it was opened.
  uint64_t Size() const { return size_; }
  // Reads exactly out.size() bytes at `offset`; false when they are not all there.
  bool ReadAt(uint64_t offset, std::span<uint8_t> out) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace zeq::platform
