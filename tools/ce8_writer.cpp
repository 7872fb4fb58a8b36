/*
 * Serialises a character in a fixed order: header, resource table, profile, message table,
 * animations. Profile, messages and frames are each built in a buffer of their own and then
 * compressed through one shared codec, while the header and resources are not passed through it
 * here.
 */
#include "tools/ce8_writer.h"

#include <memory>

#include "engine/lzss_codec.h"
#include "tools/byte_writer.h"

namespace zeq::tools {
namespace {

constexpr size_t kHeaderSize = 296;
constexpr size_t kAnimationCountOffset = 256;
constexpr size_t kNameSize = 256;
constexpr size_t kProfileTail = 36;
constexpr size_t kLineTextSize = 512;

// Both sizes precede the stream, unpacked first.
void WriteBlock(ByteWriter& out, LzssCodec& codec, const Bytes& unpacked) {
  const Bytes packed = codec.Encode(unpacked);
  out.U32(static_cast<uint32_t>(unpacked.size()));
  out.U32(static_cast<uint32_t>(packed.size()));
  out.Bytes(packed);
}

// FixedString pads each text, so the unpacked profile is 3 * 256 + 5 * 4 + 36 = 824 bytes however
// short the texts are.
Bytes Profile(const Ce8CharacterSource& c) {
  ByteWriter out;
  out.FixedString(c.displayName, kNameSize);
  out.FixedString(c.latinName, kNameSize);
  out.FixedString(c.profileText, kNameSize);
  for (int32_t id : c.specialIds) out.I32(id);
  out.I32(c.currentAnimation);
  out.I32(c.defaultAnimation);
  out.Zeros(kProfileTail);
  return out.Take();
}

Bytes MessageTable(const Ce8CharacterSource& c) {
  ByteWriter out;
  // All four line numbers come before the first text. An event therefore takes 4 + 4 * 4 + 4 *
  // (512 + 4) = 2084 bytes, and unused lines still fill their place.
  for (const auto& lines : c.events) {
    out.Zeros(4);
    for (const Ce8LineSource& line : lines) out.I32(line.number);
    for (const Ce8LineSource& line : lines) {
      out.FixedString(line.text, kLineTextSize);
      out.I32(line.chance);
    }
  }
  return out.Take();
}

}  // namespace

Bytes WriteCe8(const Ce8CharacterSource& character) {
  ByteWriter out;
  out.Zeros(kAnimationCountOffset);
  out.U32(static_cast<uint32_t>(character.animations.size()));
  // Fills the header to its full size: 256 + 4 + 36 = 296.
  out.Zeros(kHeaderSize - kAnimationCountOffset - 4);
  WritePg8Resources(out, character.resources);
  auto codec = std::make_unique<LzssCodec>();
  WriteBlock(out, *codec, Profile(character));
  WriteBlock(out, *codec, MessageTable(character));
  for (const std::vector<Pg8Step>& frames : character.animations) {
    ByteWriter frameBytes;
    WritePg8Steps(frameBytes, frames);
    // These eight bytes stay outside the packed block, so the frame count can be read before
    // unpacking. An animation without frames still gets them and a block.
    out.Zeros(4);
    out.U32(static_cast<uint32_t>(frames.size()));
    WriteBlock(out, *codec, frameBytes.View());
  }
  return out.Take();
}

}  // namespace zeq::tools
