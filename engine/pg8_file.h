// The .pg8 picture scene file: a caption and an opening text, a table of 256 resources (packed
// pictures and WAV sounds) and a list of 696-byte steps, each a picture of 12 layers or a
// command of the scene's script. The character file (.ce8) holds the same resource table and
// frames of the step layout, so its reader uses ReadPg8Resources and ReadPg8Steps too.
//
// Layout (little-endian; texts CP932, NUL-terminated, zero padded):
//   0      292 bytes header: uint32 step count at 256, the rest not read
//   292    caption (256)            548  opening text (256)       804  int32 picture number
//   808    256 resource records of 284 bytes: int32 kind (1 picture, 2 sound, other: empty),
//          name (264), uint32 unpacked size, uint32 packed size, int32 x and y offsets
//   73512  the LZSS data of every picture and sound, in table order, each its packed size long
//   then   the steps: int32 kind (1 picture), 12 layers of 32 bytes (int32 resource index,
//          float x, float y, int32 x and y scale percent, 4 bytes, int32 angle, int32 opacity
//          percent), 32 bytes, int32 command code at 420, int32 A at 424, 8 bytes, int32 B at
//          436, text (256) at 440
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zeq {

namespace platform {
class ByteReader;
}

constexpr size_t kPg8HeaderSize = 292;
constexpr size_t kPg8StepCountOffset = 256;
constexpr size_t kPg8TextSize = 256;
constexpr size_t kPg8CaptionOffset = kPg8HeaderSize;
constexpr size_t kPg8OpeningTextOffset = kPg8CaptionOffset + kPg8TextSize;
constexpr size_t kPg8PictureNumberOffset = kPg8OpeningTextOffset + kPg8TextSize;
constexpr size_t kPg8ResourceTableOffset = kPg8PictureNumberOffset + 4;  // 808
constexpr size_t kPg8ResourceCount = 256;
constexpr size_t kPg8ResourceSize = 284;
constexpr size_t kPg8ResourceNameSize = 264;
constexpr size_t kPg8ResourceTableSize = kPg8ResourceCount * kPg8ResourceSize;      // 72704
constexpr size_t kPg8DataOffset = kPg8ResourceTableOffset + kPg8ResourceTableSize;  // 73512
constexpr size_t kPg8LayerCount = 12;
constexpr size_t kPg8LayerSize = 32;
constexpr size_t kPg8StepSize = 696;
constexpr size_t kPg8CommandOffset = 420;
constexpr size_t kPg8StepTextOffset = 440;

constexpr int32_t kPg8PictureResource = 1;
constexpr int32_t kPg8SoundResource = 2;
constexpr int32_t kPg8PictureStep = 1;
// The resource index of a layer that draws nothing, whatever the table holds.
constexpr int32_t kPg8NoResource = -1;

struct Pg8Resource {
  int32_t kind = 0;  // kPg8PictureResource, kPg8SoundResource, any other value: empty
  std::string name;  // a bare file name: the key the picture or sound is registered under
  uint32_t unpackedSize = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  // The LZSS stream of a picture or sound, a view into the file image; empty for an empty
  // entry. Its size is the packed size of the record.
  std::span<const uint8_t> packed;

  bool HasData() const { return kind == kPg8PictureResource || kind == kPg8SoundResource; }
};

struct Pg8Layer {
  int32_t resource = kPg8NoResource;  // 0..255, or kPg8NoResource
  float x = 0;
  float y = 0;
  int32_t scaleXPercent = 100;
  int32_t scaleYPercent = 100;
  int32_t angle = 0;
  int32_t opacity = 100;  // percent
  bool operator==(const Pg8Layer&) const = default;
};

struct Pg8Step {
  int32_t kind = kPg8PictureStep;  // kPg8PictureStep, any other value: a command
  std::array<Pg8Layer, kPg8LayerCount> layers;
  int32_t command = 0;
  int32_t a = 0;
  int32_t b = 0;
  std::string text;

  bool IsPicture() const { return kind == kPg8PictureStep; }
  bool operator==(const Pg8Step&) const = default;
};

struct Pg8File {
  std::string caption;
  std::string openingText;
  int32_t pictureNumber = 0;
  std::vector<Pg8Resource> resources;  // always kPg8ResourceCount records
  std::vector<Pg8Step> steps;
};

// The file as a checked record, or nullopt when any part of it fails a check: a text or a used
// entry's name without its NUL, packed data or steps running past the end, an unpacked size
// beyond what its packed size can give. Layer opacities outside 0..100 become their bitwise
// AND with 100, as scene files are loaded. The resources' packed bytes are views into `image`.
std::optional<Pg8File> ReadPg8File(std::span<const uint8_t> image);

// The resource table at the reader's position, then the packed data of every picture and sound,
// which follows the table directly. nullopt when a record fails its checks.
std::optional<std::vector<Pg8Resource>> ReadPg8Resources(platform::ByteReader& in);

// Whether a step's text is part of the file's meaning (scene scripts) or not read (frames).
enum class Pg8StepText { kChecked, kIgnored };

// `count` steps at the reader's position; nullopt when they do not lie in the input or a checked
// text has no NUL. A layer whose resource index is outside 0..255 or whose position is not a
// finite number gets kPg8NoResource.
std::optional<std::vector<Pg8Step>> ReadPg8Steps(platform::ByteReader& in, uint64_t count, Pg8StepText text);

// Opacities below 0 or above 100 become opacity AND 100 (so 255 and -1 give 100, 200 gives 64).
void NormalisePg8Opacities(std::vector<Pg8Step>& steps);

}  // namespace zeq
