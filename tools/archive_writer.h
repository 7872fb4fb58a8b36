// Writes .pr6 archives: the format Archive::LoadFile reads (see engine/archive.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bytes.h"

namespace zeq::tools {

struct ArchiveEntry {
  std::string name;  // the name the game asks for (CP932 bytes), at most 259 bytes
  Bytes data;
  // Store it under the alias form: bare file name + ".pr3".
  bool storeAsAlias = false;
};

// The archive's bytes: header, directory in the given order, then each entry's record and its
// LZSS stream.
Bytes PackArchive(const std::vector<ArchiveEntry>& entries);

// The name an entry is stored under.
std::string StoredArchiveName(const ArchiveEntry& entry);

// PackArchive written to `path` by an atomic replace; false when it could not be written.
bool WriteArchiveFile(const std::filesystem::path& path, const std::vector<ArchiveEntry>& entries);

}  // namespace zeq::tools
