/*
 * Cuts the favourite-hands text into fixed slots and answers lookups with views into them, so a
 * view's text changes with the next Read.
 */
#include "app/fan_text.h"

#include <cstring>

#include "engine/archive.h"

namespace zeq {
namespace {

bool IsLineBreak(uint8_t c) { return c == '\r' || c == '\n'; }

bool IsFavouriteHand(int m) { return m >= 1 && m <= kFavouriteHands; }

}  // namespace

void FanText::Read(std::span<const uint8_t> text) {
  for (auto& line : lines_) line.fill(0);
  size_t at = 0;
  for (auto& line : lines_) {
    while (at < text.size() && IsLineBreak(text[at])) ++at;
    if (at >= text.size()) break;
    size_t end = at;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    // One byte is kept back for the terminating zero from the fill above: a 300-byte line keeps
    // 255.
    const size_t kept = std::min(end - at, line.size() - 1);
    std::memcpy(line.data(), text.data() + at, kept);
    // Continues from the line's real end, so the cut-off rest does not become a line of its own.
    at = end;
  }
}

void FanText::Load() {
  const auto bytes = GetArchive()->LoadFile(kFanTextFile);
  Read(bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>());
}

std::string_view FanText::Line(int i) const {
  if (i < 0 || i >= kFanTextLines) return {};
  const auto& line = lines_[static_cast<size_t>(i)];
  return {line.data(), strnlen(line.data(), line.size())};
}

std::string_view FanText::Heading(int m) const {
  return IsFavouriteHand(m) ? Line(2 * m) : std::string_view();
}

std::string_view FanText::Description(int m) const {
  return IsFavouriteHand(m) ? Line(2 * m + 1) : std::string_view();
}

}  // namespace zeq
