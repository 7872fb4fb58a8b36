/*
 * Converts text between code page 932 and UTF-8 through iconv. Decoding asks iconv once per code
 * to fill a static table, then walks the text with the header's length and code helpers and writes
 * each code point as UTF-8. Encoding calls iconv for one UTF-8 sequence at a time, so a refused
 * character costs only itself. If iconv lacks the conversion, both directions give an empty
 * string.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

namespace zeq::platform {
namespace {

// Owns one iconv descriptor and closes it once, hence no copies. Check ok() before using get(),
// since opening can fail.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (ok()) iconv_close(handle_);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

// One character's bytes through iconv to UTF-32LE; 0 when iconv refuses them.
char32_t ConvertOne(const IconvHandle& cd, const char* bytes, size_t length) {
  // Returns the descriptor to its initial state, so an earlier refused character cannot affect
  // this one.
  iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
  std::array<char, 16> out{};
  char* in = const_cast<char*>(bytes);
  size_t inLeft = length;
  char* outPtr = out.data();
  size_t outLeft = out.size();
  // Accepts only a conversion that used all the input and gave exactly one 4-byte code point.
  if (iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
      out.size() - outLeft != 4) {
    return 0;
  }
  const auto* u = reinterpret_cast<const unsigned char*>(out.data());
  return static_cast<char32_t>(u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24);
}

// Every code of the code page, looked up once: a per-character iconv call would dominate the
// layout of a message.
const std::vector<char32_t>& CodeTable() {
  static const std::vector<char32_t> table = [] {
    // 65536 slots cover every uint16_t, so Cp932ToUnicode needs no range check. Codes that are not
    // filled in stay 0, meaning unmapped.
    std::vector<char32_t> t(65536, 0);
    const IconvHandle cd("UTF-32LE", "CP932");
    if (!cd.ok()) return t;
    for (int b = 1; b < 256; ++b) {
      if (!IsCp932SingleByte(static_cast<uint8_t>(b))) continue;
      const char c = static_cast<char>(b);
      t[b] = ConvertOne(cd, &c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932LeadByte(static_cast<uint8_t>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (!IsCp932TrailByte(static_cast<uint8_t>(trail))) continue;
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        // The index matches Cp932CodeAt: bytes 0x82 0xA0 fill slot 0x82A0 with U+3042.
        t[lead << 8 | trail] = ConvertOne(cd, pair, 2);
      }
    }
    return t;
  }();
  return table;
}

// Splits the code point into 6-bit groups behind a lead byte: U+3042 becomes E3 81 82.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The byte length of the UTF-8 sequence that a lead byte announces (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

char32_t Cp932ToUnicode(uint16_t code) { return CodeTable()[code]; }

std::string Cp932ToUtf8(std::string_view text) {
  std::string out;
  // Room for two-byte characters that become three; half-width katakana grow from one byte to
  // three, and the string then regrows.
  out.reserve(text.size() * 3 / 2);
  for (size_t i = 0; i < text.size();) {
    const int length = Cp932CharLength(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    // A NUL byte has code 0, whose slot is 0, so it is dropped like an unmapped code.
    if (const char32_t cp = Cp932ToUnicode(Cp932CodeAt(text, i, length)); cp != 0) AppendUtf8(out, cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text) {
  std::string out;
  const IconvHandle cd("CP932", "UTF-8");
  if (!cd.ok()) return out;
  std::array<char, 8> buffer{};
  for (size_t i = 0; i < text.size();) {
    // Capped at the bytes left, so a sequence cut off at the end is not read past the text.
    const size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data() + i);
    size_t inLeft = length;
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    if (iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0) {
      out.append(buffer.data(), buffer.size() - outLeft);
    }
    i += length;
  }
  return out;
}

}  // namespace zeq::platform
