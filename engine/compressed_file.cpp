/*
 * Wraps data in a fixed header plus an LZSS stream and unwraps it again, in memory or through a
 * file. The file functions resolve the path and leave the layout to PackCompressedFile and
 * UnpackCompressedFile. The codec's header member is shared output: packing and unpacking both
 * leave the name and sizes there for the caller.
 */
#include "engine/compressed_file.h"

#include <algorithm>
#include <string>

#include "platform/byte_reader.h"
#include "platform/files.h"

namespace zeq {
namespace {

std::filesystem::path ContainerPath(const std::filesystem::path& folder, std::string_view name) {
  return (folder.empty() ? platform::ProgramFolder() : folder) / std::string(name);
}

// Writes the low byte first: 296 (0x128) is stored as 28 01 00 00.
void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> PackCompressedFile(LzssCodec& codec, std::string_view name,
                                        std::span<const uint8_t> data) {
  const std::vector<uint8_t> packed = codec.Encode(data);
  // Cut to 259 bytes, so the 260-byte field keeps at least one terminating zero.
  codec.header.name = std::string(name.substr(0, kCompressedFileNameSize - 1));
  codec.header.unpackedSize = static_cast<uint32_t>(data.size());
  codec.header.packedSize = codec.PackedTotal();

  std::vector<uint8_t> file(kCompressedFileHeaderSize + packed.size(), 0);
  std::copy(codec.header.name.begin(), codec.header.name.end(), file.begin());
  PutU32(&file[260], codec.header.unpackedSize);
  PutU32(&file[264], codec.header.packedSize);
  // 268-295 stay zero: bytes 292-295 carry nothing on disk.
  std::copy(packed.begin(), packed.end(), file.begin() + kCompressedFileHeaderSize);
  return file;
}

std::optional<std::vector<uint8_t>> UnpackCompressedFile(LzssCodec& codec, std::span<const uint8_t> file) {
  platform::ByteReader in(file);
  CompressedFileHeader header;
  header.name = in.FixedString(kCompressedFileNameSize);
  header.unpackedSize = in.U32();
  header.packedSize = in.U32();
  // Name and two sizes end at byte 268; skipping 28 more reaches the stream at 296.
  in.Skip(kCompressedFileHeaderSize - 268);
  // Stored before the checks, so even a damaged container replaces the codec's previous header.
  codec.header = header;
  if (!in.Ok() || !in.Has(header.packedSize)) return std::nullopt;
  return DecodeLzss(in.Bytes(header.packedSize), header.unpackedSize);
}

bool WriteCompressedFile(const std::filesystem::path& folder, LzssCodec& codec, std::string_view name,
                         std::span<const uint8_t> data) {
  if (name.empty()) {
    codec.header = {};
    return false;
  }
  if (data.size() > UINT32_MAX) return false;  // the header holds 32-bit sizes
  return platform::ReplaceFile(ContainerPath(folder, name), PackCompressedFile(codec, name, data));
}

std::optional<std::vector<uint8_t>> ReadCompressedFile(const std::filesystem::path& folder, LzssCodec& codec,
                                                       std::string_view name) {
  if (name.empty()) {
    codec.header = {};
    return std::nullopt;
  }
  const auto file = platform::ReadWholeFile(ContainerPath(folder, name));
  // Unlike the empty name above, a file that does not open leaves codec.header as it was.
  if (!file) return std::nullopt;
  return UnpackCompressedFile(codec, *file);
}

}  // namespace zeq
