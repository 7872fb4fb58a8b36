/*
 * Decodes a character file from memory in one forward pass: header, resource table, profile block,
 * message table block, then the animations. Each part starts where the one before it ended, so the
 * reading order cannot be changed. Sizes from the file are checked before they are used to decode
 * or allocate, and the first failed check gives up the whole file.
 */
#include "table/ce8_file.h"

#include <cstring>

#include "engine/lzss.h"
#include "platform/byte_reader.h"

namespace zeq {
namespace {

// A packed block of at most `limit` unpacked bytes, decoded and zero-filled to `limit`.
std::optional<std::vector<uint8_t>> ReadBlock(platform::ByteReader& in, size_t limit) {
  // The unpacked size is held to the record's size before decoding. Filling up to `limit`
  // afterwards lets the field readers walk a full record even when the block was stored shorter.
  const uint32_t unpacked = in.U32();
  const uint32_t packed = in.U32();
  if (!in.Ok() || unpacked > limit || !in.Has(packed)) return std::nullopt;
  std::optional<std::vector<uint8_t>> block = DecodeLzss(in.Bytes(packed), unpacked);
  if (!block) return std::nullopt;
  block->resize(limit, 0);
  return block;
}

std::string TextField(platform::ByteReader& in, size_t size) { return in.FixedString(size); }

// Reads 3 x 256 bytes of text, then five int32 values: 788 of the 824 bytes. The fields follow
// each other without gaps, so the order of these reads is the layout.
Ce8Profile ReadProfile(std::span<const uint8_t> block) {
  platform::ByteReader in(block);
  Ce8Profile profile;
  profile.displayName = TextField(in, kCe8NameSize);
  profile.latinName = TextField(in, kCe8NameSize);
  profile.profileText = TextField(in, kCe8NameSize);
  for (int32_t& id : profile.specialIds) id = in.I32();
  profile.currentAnimation = in.I32();
  profile.defaultAnimation = in.I32();
  return profile;
}

// A record keeps its four numbers together ahead of the four texts, which is why the lines are
// walked twice: 4 + 16 + 4 x 516 = 2084 bytes.
void ReadMessageTable(std::span<const uint8_t> block, std::array<Ce8EventLines, kCe8EventCount>& events) {
  platform::ByteReader in(block);
  for (Ce8EventLines& lines : events) {
    in.Skip(4);
    for (Ce8Line& line : lines) line.number = in.I32();
    for (Ce8Line& line : lines) {
      line.text = TextField(in, kCe8LineTextSize);
      line.chance = in.I32();
    }
  }
}

}  // namespace

std::optional<Ce8File> ReadCe8File(std::span<const uint8_t> image) {
  platform::ByteReader in(image);
  in.Skip(kCe8AnimationCountOffset);
  const uint32_t animationCount = in.U32();
  // Passes over the remaining 36 header bytes, leaving the reader at 296, where the resource table
  // begins.
  in.Skip(kCe8HeaderSize - kCe8AnimationCountOffset - 4);
  Ce8File file;
  std::optional<std::vector<Pg8Resource>> resources = ReadPg8Resources(in);
  if (!resources) return std::nullopt;
  file.resources = std::move(*resources);

  std::optional<std::vector<uint8_t>> profile = ReadBlock(in, kCe8ProfileSize);
  if (!profile) return std::nullopt;
  file.profile = ReadProfile(*profile);
  std::optional<std::vector<uint8_t>> messages = ReadBlock(in, kCe8MessageTableSize);
  if (!messages) return std::nullopt;
  ReadMessageTable(*messages, file.events);

  // Each animation takes at least its 16-byte record: a count the file cannot hold is damage.
  constexpr uint64_t kAnimationRecordSize = 16;
  if (!in.Has(uint64_t{animationCount} * kAnimationRecordSize)) return std::nullopt;
  file.animations.resize(animationCount);
  for (std::vector<Pg8Step>& frames : file.animations) {
    in.Skip(4);
    const uint32_t frameCount = in.U32();
    const uint32_t unpacked = in.U32();
    const uint32_t packed = in.U32();
    // The product is taken in 64 bits so that a huge frame count cannot wrap to a small one. Three
    // frames, for example, need at least 2088 unpacked bytes. The size is also held to what the
    // packed data can give before anything is decoded.
    if (!in.Ok() || !in.Has(packed) || uint64_t{frameCount} * kPg8StepSize > unpacked ||
        unpacked > MaxLzssUnpackedSize(packed)) {
      return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> block = DecodeLzss(in.Bytes(packed), unpacked);
    if (!block) return std::nullopt;
    platform::ByteReader frameBytes(*block);
    std::optional<std::vector<Pg8Step>> steps = ReadPg8Steps(frameBytes, frameCount, Pg8StepText::kIgnored);
    if (!steps) return std::nullopt;
    frames = std::move(*steps);
  }
  return file;
}

}  // namespace zeq
