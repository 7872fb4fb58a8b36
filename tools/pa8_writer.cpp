/*
 * Lays a Pa8File out as bytes in one forward pass: a 64-byte zero header, both counts, a full
 * table of image records, then every frame's cels.
 */
#include "tools/pa8_writer.h"

#include <algorithm>

#include "tools/byte_writer.h"

namespace zeq::tools {
namespace {

void PutRect(ByteWriter& out, const Pa8Rect& rect) {
  out.I32(rect.left);
  out.I32(rect.top);
  out.I32(rect.right);
  out.I32(rect.bottom);
}

}  // namespace

std::vector<uint8_t> WritePa8(const Pa8File& file) {
  const size_t imageCount = std::min(file.images.size(), kPa8ImageRecords);
  ByteWriter out;
  out.Zeros(64);
  out.U32(static_cast<uint32_t>(imageCount));
  out.U32(static_cast<uint32_t>(file.frames.size()));
  // All kPa8ImageRecords records are written, with blank names past imageCount, so the frames
  // start at the same offset whatever the number of images.
  for (size_t i = 0; i < kPa8ImageRecords; ++i) {
    out.Zeros(kPa8ImageNameOffset);
    out.FixedString(i < imageCount ? file.images[i] : std::string(), kPa8NameSize);
  }
  for (const Pa8Frame& frame : file.frames) {
    for (const Pa8Cel& cel : frame.cels) {
      out.FixedString(cel.texture, kPa8NameSize);
      PutRect(out, cel.source);
      PutRect(out, cel.destination);
      out.Zeros(4);
      out.U8(cel.alphaPercent);
      out.Zeros(3);
      out.U16(cel.angle);
      out.Zeros(2);
      out.F32(cel.scale);
    }
  }
  return out.Take();
}

}  // namespace zeq::tools
