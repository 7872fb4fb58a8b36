/*
 * Finds a data file by name and returns its whole content, trying a loose file on disk before the
 * two packed archives. Both public loaders fall through to LoadFromArchives, which holds one mutex
 * while it folds the name, checks the remembered misses, reads directories on demand and unpacks
 * the entry. A name found in neither archive is remembered, so a later request for it still tries
 * the disk but skips the archives.
 */
#include "engine/archive.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/lookup_misses.h"
#include "engine/lzss.h"
#include "platform/byte_reader.h"
#include "platform/files.h"

namespace zeq {
namespace {

std::unique_ptr<Archive> gArchive;

// Entry names match with the ASCII letters A-Z equal to a-z, byte by byte.
std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// One .pr6 file: its directory, read on first use and kept.
struct PackedArchive {
  explicit PackedArchive(std::string name) : fileName(std::move(name)) {}

  std::string fileName;
  bool directoryRead = false;
  platform::ReadOnlyFile file;
  // Folded entry name -> record offset; the first of equal names in directory order wins.
  std::unordered_map<std::string, uint32_t> entries;

  void ReadDirectory() {
    // Set before any check, so an archive that is missing or damaged is tried once and then stays
    // empty, instead of being opened again on each lookup.
    directoryRead = true;
    if (!file.Open(platform::ProgramFolder() / fileName)) return;
    std::array<uint8_t, kArchiveHeaderSize> header{};
    // The subtraction from file.Size() below relies on this read having covered the whole header.
    if (!file.ReadAt(0, header)) return file.Close();
    const uint32_t count = platform::ByteReader(header).U32();
    // Widened before multiplying: 16,000,000 entries need 4,352,000,000 bytes, which would wrap in
    // 32 bits and slip past the size check.
    const uint64_t directorySize = uint64_t{count} * kArchiveDirectoryEntrySize;
    // A count the file cannot hold is damage: the archive is skipped, nothing is allocated.
    if (directorySize > file.Size() - kArchiveHeaderSize) return file.Close();
    std::vector<uint8_t> directory(static_cast<size_t>(directorySize));
    if (!file.ReadAt(kArchiveHeaderSize, directory)) return file.Close();
    platform::ByteReader in(directory);
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      const std::string_view name = in.FixedStringView(kArchiveEntryNameSize);
      const uint32_t offset = in.U32();
      // Name (260), offset (4) and these 8 bytes make up the 272-byte entry; without the skip the
      // following names would be read from the wrong place.
      in.Skip(8);
      // emplace leaves an existing key untouched, which is what lets the first of equal names win.
      entries.emplace(FoldCase(name), offset);
    }
  }

  bool Contains(const std::string& foldedName) {
    if (!directoryRead) ReadDirectory();
    return entries.contains(foldedName);
  }

  // The unpacked entry stored under `foldedName` (which Contains); nullopt when damaged.
  std::optional<std::vector<uint8_t>> Extract(const std::string& foldedName) {
    // at() throws for an unknown name, so Contains must have returned true first; that call also
    // reads the directory.
    const uint64_t offset = entries.at(foldedName);
    std::array<uint8_t, kArchiveEntryRecordSize> record{};
    if (!file.ReadAt(offset, record)) return std::nullopt;
    platform::ByteReader in(record);
    in.Skip(16);
    const uint32_t unpackedSize = in.U32();
    const uint32_t packedSize = in.U32();
    // Sizes are checked against the file before anything is allocated for them.
    const uint64_t packedStart = offset + kArchiveEntryRecordSize;
    if (packedSize > file.Size() - packedStart) return std::nullopt;
    // Bounds the claimed size by what the packed bytes could produce, so a small damaged entry
    // cannot demand a huge buffer.
    if (unpackedSize > MaxLzssUnpackedSize(packedSize)) return std::nullopt;
    std::vector<uint8_t> packed(packedSize);
    if (!file.ReadAt(packedStart, packed)) return std::nullopt;
    return DecodeLzss(packed, unpackedSize);
  }
};

}  // namespace

struct Archive::State {
  // Guards the directories, the open files and the misses; loose files are read without it.
  std::mutex mutex;
  // Search order: the update archive first.
  std::array<PackedArchive, 2> archives{PackedArchive{kUpdateArchiveName}, PackedArchive{kBaseArchiveName}};
  std::unordered_set<std::string> misses;
};

Archive::Archive() : state_(std::make_unique<State>()) {}
Archive::~Archive() = default;

std::vector<std::string> Archive::ArchiveNames() const {
  std::vector<std::string> names;
  for (const auto& archive : state_->archives) names.push_back(archive.fileName);
  return names;
}

std::optional<std::vector<uint8_t>> Archive::LoadFile(std::string_view name) {
  const std::string_view bare = platform::BareFileName(name);
  if (bare.empty()) return std::nullopt;
  if (auto loose = platform::ReadWholeFile(std::filesystem::path(std::string(bare)))) return loose;
  auto packed = LoadFromArchives(name);
  // A damaged entry also arrives here as nullopt, so it is reported like an absent one.
  if (!packed) ReportLookupMiss(LookupKind::kArchiveFile, name);
  return packed;
}

std::optional<std::vector<uint8_t>> Archive::LoadFromPath(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  if (auto loose = platform::ReadWholeFile(path)) return loose;
  auto packed = LoadFromArchives(path.string());
  if (!packed) ReportLookupMiss(LookupKind::kArchiveFile, path.string());
  return packed;
}

std::optional<std::vector<uint8_t>> Archive::LoadFromArchives(std::string_view name) {
  std::lock_guard lock(state_->mutex);
  const std::string folded = FoldCase(name);
  if (state_->misses.contains(folded)) return std::nullopt;
  const std::string_view bare = platform::BareFileName(name);
  const std::string alias = bare.empty() ? std::string() : FoldCase(bare) + kArchiveAliasSuffix;
  // Both names are tried in one archive before the next, so "title.ogg.pr3" in the update archive
  // beats "title.ogg" in the base archive. The first match decides: if it is damaged, the result
  // is nullopt and the other archive is not asked.
  for (auto& archive : state_->archives) {
    if (archive.Contains(folded)) return archive.Extract(folded);
    if (!alias.empty() && archive.Contains(alias)) return archive.Extract(alias);
  }
  // Reached only when neither archive has the name, so a damaged entry is never remembered as a
  // miss.
  state_->misses.insert(folded);
  return std::nullopt;
}

Archive* GetArchive() {
  if (gArchive == nullptr) gArchive = std::make_unique<Archive>();
  return gArchive.get();
}

void DeleteArchive() { gArchive.reset(); }

}  // namespace zeq
