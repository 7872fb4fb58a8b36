// ByteWriter: builds the little-endian bytes of a data file, the mirror of
// platform::ByteReader. Every format writer in tools/ uses it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace zeq::tools {

class ByteWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(value); }
  void U16(uint16_t value) { PutLittleEndian(value, 2); }
  void U32(uint32_t value) { PutLittleEndian(value, 4); }
  void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
  void Bytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Zeros(size_t count) { bytes_.resize(bytes_.size() + count, 0); }
  // A NUL-terminated string zero-padded to `size` bytes; a longer text is cut to size - 1.
  void FixedString(std::string_view text, size_t size) {
    if (size == 0) return;
    const size_t length = text.size() < size ? text.size() : size - 1;
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    Zeros(size - length);
  }
  // Overwrites four bytes already written, e.g. an offset known only later.
  void PatchU32(size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
  }

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& View() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::exchange(bytes_, {}); }

 private:
  void PutLittleEndian(uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }

  std::vector<uint8_t> bytes_;
};

}  // namespace zeq::tools
