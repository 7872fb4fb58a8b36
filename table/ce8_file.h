// The character file (.ce8): a character's pictures and sounds (the resource table of the
// picture scenes), its profile (names, profile text, three special hands, the animation
// indices), its message table (four lines with chances for each of 30 game events) and its
// animations (frames of the scenes' step layout).
//
// Layout (little-endian; texts CP932, NUL-terminated):
//   0      296 bytes header: uint32 animation count at 256, the rest not read
//   296    256 resource records (engine/pg8_file.h), then the packed data of every picture
//          and sound in table order
//   then   profile block: uint32 unpacked size (at most 824), uint32 packed size, LZSS data
//   then   message table block: uint32 unpacked size (at most 62520), uint32 packed size, LZSS
//   then   per animation: int32 not read, uint32 frame count, uint32 unpacked size, uint32
//          packed size, LZSS data of frame count x 696 bytes of frames
// Profile (824 bytes): display name (256), Latin name (256), profile text (256), three int32
// special ids, int32 current animation, int32 default animation, 36 bytes not read.
// Message table: 30 records of 2084 bytes: 4 bytes not read, four int32 line numbers, four
// lines of text (512) and int32 chance.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/pg8_file.h"

namespace zeq {

constexpr size_t kCe8HeaderSize = 296;
constexpr size_t kCe8AnimationCountOffset = 256;
constexpr size_t kCe8ResourceTableOffset = kCe8HeaderSize;
constexpr size_t kCe8DataOffset = kCe8ResourceTableOffset + kPg8ResourceTableSize;  // 73000
constexpr size_t kCe8ProfileSize = 824;
constexpr size_t kCe8NameSize = 256;
constexpr size_t kCe8SpecialIdCount = 3;
constexpr size_t kCe8SpecialIdsOffset = 3 * kCe8NameSize;  // 768
constexpr size_t kCe8EventCount = 30;
constexpr size_t kCe8LinesPerEvent = 4;
constexpr size_t kCe8LineTextSize = 512;
constexpr size_t kCe8EventRecordSize = 4 + 4 * kCe8LinesPerEvent + kCe8LinesPerEvent * (kCe8LineTextSize + 4);
constexpr size_t kCe8MessageTableSize = kCe8EventCount * kCe8EventRecordSize;  // 62520

// How often a line is spoken when it is tried.
enum class LineChance : int32_t { kNever = 0, kOneInTen = 1, kOneInTwo = 2, kAlways = 3 };

struct Ce8Line {
  int32_t number = 0;
  std::string text;
  int32_t chance = 0;  // a LineChance; any other value passes the line over
};
using Ce8EventLines = std::array<Ce8Line, kCe8LinesPerEvent>;

struct Ce8Profile {
  std::string displayName;
  std::string latinName;
  std::string profileText;
  std::array<int32_t, kCe8SpecialIdCount> specialIds{};
  int32_t currentAnimation = 0;
  int32_t defaultAnimation = 0;
};

struct Ce8File {
  std::vector<Pg8Resource> resources;  // always kPg8ResourceCount; packed bytes view the image
  Ce8Profile profile;
  std::array<Ce8EventLines, kCe8EventCount> events;
  std::vector<std::vector<Pg8Step>> animations;  // frames of each animation
};

// The file as a checked record, or nullopt when any part fails a check: the resource table as
// the scenes check it, a block's unpacked size above its record's size or above what its
// packed size can give, packed data or animation records running past the end, an animation
// whose unpacked size cannot hold its frames. Shorter blocks are zero-filled; a text without
// its NUL ends at its field's end.
std::optional<Ce8File> ReadCe8File(std::span<const uint8_t> image);

}  // namespace zeq
