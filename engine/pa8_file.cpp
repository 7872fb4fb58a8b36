/*
 * Parses a sprite animation in one forward pass over the bytes. ParsePa8 checks both counts
 * against the bytes that are left before it allocates, then ReadCel fills the cels in file order,
 * so every read and skip must keep its place.
 */
#include "engine/pa8_file.h"

#include <cmath>

#include "platform/byte_reader.h"
#include "platform/files.h"

namespace zeq {
namespace {

Pa8Rect ReadRect(platform::ByteReader& in) {
  Pa8Rect rect;
  rect.left = in.I32();
  rect.top = in.I32();
  rect.right = in.I32();
  rect.bottom = in.I32();
  return rect;
}

Pa8Cel ReadCel(platform::ByteReader& in) {
  Pa8Cel cel;
  cel.texture = platform::BareFileName(in.FixedStringView(kPa8NameSize));
  cel.source = ReadRect(in);
  cel.destination = ReadRect(in);
  in.Skip(4);
  cel.alphaPercent = in.U8();
  in.Skip(3);
  cel.angle = in.U16();
  in.Skip(2);
  cel.scale = in.F32();
  // Clearing the name hides just this cel; the rest of its frame still loads.
  if (!std::isfinite(cel.scale)) cel.texture.clear();
  return cel;
}

}  // namespace

std::optional<Pa8File> ParsePa8(std::span<const uint8_t> bytes) {
  platform::ByteReader in(bytes);
  in.Skip(64);
  const uint32_t imageCount = in.U32();
  const uint32_t frameCount = in.U32();
  if (!in.Ok() || imageCount > kPa8ImageRecords) return std::nullopt;
  // The sum is 64-bit so a huge frame count cannot wrap; one frame needs 256 * 524 + 11 * 308 =
  // 137532 bytes.
  if (!in.Has(kPa8ImageRecords * kPa8ImageRecordSize + uint64_t{frameCount} * kPa8FrameSize)) {
    return std::nullopt;
  }

  Pa8File file;
  file.images.reserve(imageCount);
  // All 256 records are consumed whatever the image count, because the frames start after the full
  // table.
  for (uint32_t i = 0; i < kPa8ImageRecords; ++i) {
    platform::ByteReader record = in.Sub(kPa8ImageRecordSize);
    record.Skip(kPa8ImageNameOffset);
    if (i < imageCount)
      file.images.push_back(std::string(platform::BareFileName(record.FixedStringView(kPa8NameSize))));
  }
  file.frames.resize(frameCount);
  for (Pa8Frame& frame : file.frames) {
    for (Pa8Cel& cel : frame.cels) cel = ReadCel(in);
  }
  if (!in.Ok()) return std::nullopt;
  return file;
}

}  // namespace zeq
