/*
 * Builds an archive in one pass over a growing buffer. The directory is written first with zero
 * offsets, then each entry is compressed and appended, and its offset is patched back into its
 * directory slot.
 */
#include "tools/archive_writer.h"

#include <memory>

#include "engine/archive.h"
#include "engine/lzss_codec.h"
#include "platform/files.h"
#include "tools/byte_writer.h"

namespace zeq::tools {

std::string StoredArchiveName(const ArchiveEntry& entry) {
  if (!entry.storeAsAlias) return entry.name;
  // The alias drops the folder, so entries with the same bare name in different folders end up
  // under one stored name.
  return std::string(platform::BareFileName(entry.name)) + kArchiveAliasSuffix;
}

Bytes PackArchive(const std::vector<ArchiveEntry>& entries) {
  ByteWriter out;
  out.U32(static_cast<uint32_t>(entries.size()));
  out.Zeros(kArchiveHeaderSize - 4);
  const size_t directoryStart = out.Size();
  for (const auto& entry : entries) {
    out.FixedString(StoredArchiveName(entry), kArchiveEntryNameSize);
    out.U32(0);  // patched below, once the record's place is known
    out.Zeros(8);
  }
  auto codec = std::make_unique<LzssCodec>();
  for (size_t i = 0; i < entries.size(); ++i) {
    const Bytes packed = codec->Encode(entries[i].data);
    // The slot is found by arithmetic, so the loop above must write exactly
    // kArchiveDirectoryEntrySize bytes per entry. The offset counts from the archive's start and
    // points at the record, not at its stream.
    out.PatchU32(directoryStart + i * kArchiveDirectoryEntrySize + kArchiveEntryNameSize,
                 static_cast<uint32_t>(out.Size()));
    out.Zeros(16);
    out.U32(static_cast<uint32_t>(entries[i].data.size()));
    out.U32(static_cast<uint32_t>(packed.size()));
    out.Zeros(12);
    out.Bytes(packed);
  }
  return out.Take();
}

bool WriteArchiveFile(const std::filesystem::path& path, const std::vector<ArchiveEntry>& entries) {
  return platform::ReplaceFile(path, PackArchive(entries));
}

}  // namespace zeq::tools
