// ByteReader: the one way file bytes are read. A cursor over a byte span that reads
// little-endian integers, byte runs and fixed-size strings, and never reads outside the span.
//
// A read that does not fit sets a failure flag that sticks: that read and every later one
// returns zero (or an empty span / string) and the cursor no longer moves. So a parser reads
// a whole record straight through and checks Ok() once at the end:
//
//   ByteReader in(bytes);
//   const uint32_t count = in.U32();
//   in.Skip(28);
//   if (!in.Ok() || !in.Has(uint64_t{count} * 272)) return std::nullopt;
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace zeq::platform {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  ByteReader(const void* data, size_t size) : bytes_(static_cast<const uint8_t*>(data), data ? size : 0) {}

  // True while every read so far fitted.
  bool Ok() const { return ok_; }
  bool Failed() const { return !ok_; }
  explicit operator bool() const { return ok_; }
  // Marks the input as malformed, e.g. after a value check of the caller's own.
  void Fail() { ok_ = false; }

  size_t Position() const { return position_; }
  size_t Size() const { return bytes_.size(); }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }
  // Whether `count` more bytes are there (64-bit, so count * recordSize cannot wrap first).
  bool Has(uint64_t count) const { return ok_ && count <= Remaining(); }
  // The whole span the reader was made over.
  std::span<const uint8_t> All() const { return bytes_; }

  uint8_t U8() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
  uint16_t U16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  uint32_t U32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  uint64_t U64() { return ReadLittleEndian(8); }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() { return std::bit_cast<float>(U32()); }

  // The next `count` bytes (a view into the input), or an empty span when they are not there.
  std::span<const uint8_t> Bytes(uint64_t count) {
    if (!Take(count)) return {};
    return bytes_.subspan(position_ - count, count);
  }
  // Copies the next out.size() bytes; on failure `out` is zero-filled.
  bool CopyTo(std::span<uint8_t> out) {
    if (!Take(out.size())) {
      if (!out.empty()) std::memset(out.data(), 0, out.size());
      return false;
    }
    if (!out.empty()) std::memcpy(out.data(), bytes_.data() + position_ - out.size(), out.size());
    return true;
  }

  // A field of `size` bytes holding a NUL-terminated, zero-padded string: the bytes before the
  // first NUL (all `size` bytes when there is none). The cursor moves by the whole field.
  std::string FixedString(uint64_t size) { return std::string(FixedStringView(size)); }
  // The same, as a view into the input (valid while the input lives).
  std::string_view FixedStringView(uint64_t size) {
    const auto field = Bytes(size);
    if (field.empty()) return {};
    const auto* begin = reinterpret_cast<const char*>(field.data());
    return std::string_view(begin, strnlen(begin, field.size()));
  }

  void Skip(uint64_t count) { Take(count); }
  // Moves the cursor to an absolute offset; an offset past the end fails.
  void Seek(uint64_t offset) {
    if (!ok_ || offset > bytes_.size()) {
      ok_ = false;
      return;
    }
    position_ = static_cast<size_t>(offset);
  }

  // A reader over the next `count` bytes, which this reader skips. A short input gives a
  // failed, empty reader and fails this one too.
  ByteReader Sub(uint64_t count) {
    ByteReader sub(Bytes(count));
    sub.ok_ = ok_;
    return sub;
  }

 private:
  bool Take(uint64_t count) {
    if (!Has(count)) {
      ok_ = false;
      return false;
    }
    position_ += static_cast<size_t>(count);
    return true;
  }

  uint64_t ReadLittleEndian(int width) {
    if (!Take(static_cast<uint64_t>(width))) return 0;
    const uint8_t* p = bytes_.data() + position_ - width;
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
  }

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace zeq::platform
