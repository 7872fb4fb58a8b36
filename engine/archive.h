// Every data file of the game comes through Archive::LoadFile: a loose file of the requested
// name wins, else the packed archives beside the program are searched, "zeq1010.pr6" first.
//
// .pr6 layout (little-endian): a 32-byte header whose first u32 is the entry count; then one
// 272-byte directory entry per file (260-byte zero-padded name, u32 offset of the entry's
// record, 8 unused bytes); at that offset a 36-byte record (u32 unpacked size at 16, u32
// packed size at 20) followed by the LZSS stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeq {

inline constexpr char kBaseArchiveName[] = "zeq1000.pr6";
inline constexpr char kUpdateArchiveName[] = "zeq1010.pr6";
// An entry may be stored as its file name plus this suffix ("title.ogg.pr3").
inline constexpr char kArchiveAliasSuffix[] = ".pr3";

constexpr size_t kArchiveHeaderSize = 32;
constexpr size_t kArchiveDirectoryEntrySize = 272;
constexpr size_t kArchiveEntryNameSize = 260;
constexpr size_t kArchiveEntryRecordSize = 36;

class Archive {
 public:
  Archive();
  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // The whole unpacked file, or nullopt when it is found nowhere. For names that come from
  // data files: the loose file tried is the bare file name in the working folder, so no
  // folder part, absolute path or ".." from data reaches the file system. Then each archive:
  // an entry whose name equals `name` (ASCII letters in either case), else one named
  // bare name + ".pr3". Only regular files are opened.
  std::optional<std::vector<uint8_t>> LoadFile(std::string_view name);

  // The same for a path the program built itself (a character folder's file): the loose
  // file is opened at `path` as it stands, then the archives are searched as LoadFile does.
  std::optional<std::vector<uint8_t>> LoadFromPath(const std::filesystem::path& path);

  // The archive names in search order.
  std::vector<std::string> ArchiveNames() const;

 private:
  struct State;
  std::optional<std::vector<uint8_t>> LoadFromArchives(std::string_view name);

  // Each archive's directory is read once, on the first lookup that needs it; names found in
  // no archive are remembered. Lookups may come from the loading thread and the main thread.
  std::unique_ptr<State> state_;
};

Archive* GetArchive();
void DeleteArchive();

}  // namespace zeq
