// The .pa8 sprite-animation file: a table of up to 256 image names and a list of frames, each
// of 11 cels (a texture, a source rectangle, a destination rectangle relative to the screen
// centre (400, 300), alpha percent, angle and scale). There is no timing in the file: an
// animation advances one frame per draw.
//
// Layout (little-endian): 64 bytes not read; uint32 image count; uint32 frame count; 256 image
// records of 524 bytes (the name at 264..523); then the frames, 11 cels of 308 bytes each: the
// texture name (char[260], empty: not drawn), source left/top/right/bottom and destination
// left/top/right/bottom (int32 each), 4 bytes, uint8 alpha, 3 bytes, uint16 angle, 2 bytes,
// float scale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zeq {

constexpr size_t kPa8HeaderSize = 72;
constexpr size_t kPa8ImageRecords = 256;
constexpr size_t kPa8ImageRecordSize = 524;
constexpr size_t kPa8ImageNameOffset = 264;
constexpr size_t kPa8NameSize = 260;
constexpr size_t kPa8CelsPerFrame = 11;
constexpr size_t kPa8CelSize = 308;
constexpr size_t kPa8FrameSize = kPa8CelsPerFrame * kPa8CelSize;
constexpr size_t kPa8FramesOffset = kPa8HeaderSize + kPa8ImageRecords * kPa8ImageRecordSize;

struct Pa8Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const Pa8Rect&) const = default;
};

struct Pa8Cel {
  std::string texture;  // bare file name; empty: the cel is not drawn
  Pa8Rect source;
  Pa8Rect destination;  // relative to the screen centre
  uint8_t alphaPercent = 100;
  uint16_t angle = 0;  // degrees, taken mod 360 when drawn
  float scale = 1.0f;
  bool operator==(const Pa8Cel&) const = default;
};

struct Pa8Frame {
  std::array<Pa8Cel, kPa8CelsPerFrame> cels;
  bool operator==(const Pa8Frame&) const = default;
};

struct Pa8File {
  std::vector<std::string> images;  // the image table's names, at most 256
  std::vector<Pa8Frame> frames;
  bool operator==(const Pa8File&) const = default;
};

// nullopt for a malformed file: an image count above 256, fewer frame bytes than the frame
// count needs. Names are reduced to bare file names; a cel whose scale is not a finite number
// is not drawn.
std::optional<Pa8File> ParsePa8(std::span<const uint8_t> bytes);

}  // namespace zeq
