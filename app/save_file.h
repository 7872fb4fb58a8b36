// The save file "zeq1000.dat" in the program's folder: the five committed option words, then
// the characters' seen-lists blob, in the compressed-file container. Read once after the
// character scan, written once as the first step of the teardown.
//
// Payload (little-endian): 5 x uint32 option words (word 0 first), then the blob.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeq {

constexpr char kSaveFileName[] = "zeq1000.dat";
// Where a save file that did not read whole is kept, once, before the teardown replaces it.
constexpr char kDamagedSaveFileName[] = "zeq1000.dat.damaged";
constexpr size_t kSaveWordsSize = 20;

// The payload of the committed option words and the registry's blob.
std::vector<uint8_t> BuildSavePayload();
// Writes the file through an atomic replace; false (reported on stderr, the old file kept) when
// it could not be written.
bool WriteSaveFile();

enum class SaveReadResult { kRead, kMissing, kDamaged };
// Applies the file: the option words and the seen lists. A missing file, or one that does not
// read whole (its container, fewer than 20 bytes, a blob the registry refuses), gives the
// default words and no seen pictures; a damaged one is copied aside first.
SaveReadResult ReadSaveFile();

}  // namespace zeq
