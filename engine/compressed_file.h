// The compressed-file container of the save file: a 296-byte header (the name as passed to
// the writer, zero padded to 260 bytes, then unpacked size, packed size, 28 zero bytes) and the
// LZSS stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/lzss_codec.h"

namespace zeq {

constexpr size_t kCompressedFileHeaderSize = 296;
constexpr size_t kCompressedFileNameSize = 260;

// The container's bytes for `data` (what WriteCompressedFile stores); fills codec.header.
std::vector<uint8_t> PackCompressedFile(LzssCodec& codec, std::string_view name,
                                        std::span<const uint8_t> data);
// The content of container bytes, or nullopt for a damaged container: shorter than its
// header or than header plus packed size, or with an unpacked size its stream could never
// produce. A stream that decodes short leaves the rest zero. Fills codec.header.
std::optional<std::vector<uint8_t>> UnpackCompressedFile(LzssCodec& codec, std::span<const uint8_t> file);

// Writes folder/name (an empty folder: the program's folder) through an atomic replace, so a
// failed write leaves the previous file whole. False when nothing was written; an empty name
// only clears the header image.
bool WriteCompressedFile(const std::filesystem::path& folder, LzssCodec& codec, std::string_view name,
                         std::span<const uint8_t> data);
// Reads folder/name back; the block's size is the real unpacked length. nullopt for an empty
// name, a file that does not open, or a damaged container.
std::optional<std::vector<uint8_t>> ReadCompressedFile(const std::filesystem::path& folder, LzssCodec& codec,
                                                       std::string_view name);

}  // namespace zeq
