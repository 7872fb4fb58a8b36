/*
 * Joins the committed option words and the registry's seen lists into one payload for the
 * compressed container, and takes them apart again. WriteSaveFile packs what BuildSavePayload lays
 * end to end. ReadSaveFile unpacks the file and ApplyPayload hands both parts out; a failure at
 * either step puts the option words back to the defaults. The registry must be ready before a
 * read, because it judges the blob.
 */
#include "app/save_file.h"

#include <cstdio>
#include <optional>
#include <span>

#include "engine/compressed_file.h"
#include "engine/game_options.h"
#include "engine/lzss_codec.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"

namespace zeq {
namespace {

// The caller sizes the vector first: bytes at to at + 3 must exist. 0x01020304 is stored as 04 03
// 02 01.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// The payload's words and whether its blob is one the registry takes; the lists are restored
// only when both hold.
bool ApplyPayload(const std::vector<uint8_t>& payload) {
  // Keeps the subtraction below from wrapping on a short payload. Exactly 20 bytes passes and
  // gives the registry an empty blob to judge.
  if (payload.size() < kSaveWordsSize) return false;
  const std::span<const uint8_t> blob(payload.data() + kSaveWordsSize, payload.size() - kSaveWordsSize);
  // The blob goes first because it can be refused; the option words of a refused file never take
  // effect.
  if (!GetCharacterRegistry()->RestoreSeenLists(blob)) return false;
  platform::ByteReader reader(std::span<const uint8_t>(payload.data(), kSaveWordsSize));
  uint32_t words[kOptionWordCount] = {};
  for (uint32_t& word : words) word = reader.U32();
  GetGameOptions()->SetFromSave(words);
  return true;
}

}  // namespace

std::vector<uint8_t> BuildSavePayload() {
  const std::array<uint32_t, kOptionWordCount> words = GetGameOptions()->committed;
  const std::vector<uint8_t> blob = GetCharacterRegistry()->BuildSaveBlob();
  std::vector<uint8_t> payload(kSaveWordsSize + blob.size());
  for (int i = 0; i < kOptionWordCount; ++i)
    PutU32(payload, 4 * static_cast<size_t>(i), words[static_cast<size_t>(i)]);
  std::copy(blob.begin(), blob.end(), payload.begin() + kSaveWordsSize);
  return payload;
}

bool WriteSaveFile() {
  const std::vector<uint8_t> payload = BuildSavePayload();
  if (WriteCompressedFile({}, *GetLzssCodec(), kSaveFileName, payload)) return true;
  std::fprintf(stderr, "zeq: the save file %s could not be written; the previous one is kept\n",
               (platform::ProgramFolder() / kSaveFileName).string().c_str());
  return false;
}

SaveReadResult ReadSaveFile() {
  const std::filesystem::path path = platform::ProgramFolder() / kSaveFileName;
  const std::optional<std::vector<uint8_t>> file = platform::ReadWholeFile(path);
  if (!file) {
    GetGameOptions()->SetFromSave(nullptr);
    return SaveReadResult::kMissing;
  }
  const std::optional<std::vector<uint8_t>> payload = UnpackCompressedFile(*GetLzssCodec(), *file);
  if (payload && ApplyPayload(*payload)) return SaveReadResult::kRead;
  GetGameOptions()->SetFromSave(nullptr);
  // The copy holds the bytes as they were on disk, still packed.
  platform::ReplaceFile(platform::ProgramFolder() / kDamagedSaveFileName, *file);
  std::fprintf(stderr,
               "zeq: the save file %s is damaged; starting from the defaults (a copy is kept as %s)\n",
               path.string().c_str(), kDamagedSaveFileName);
  return SaveReadResult::kDamaged;
}

}  // namespace zeq
