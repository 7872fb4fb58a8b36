// The headings and descriptions of the characters' favourite hands, read once from "fan.txt":
// the text split at runs of CR and LF (empty lines are skipped), the first 226 lines kept in
// 256-byte slots. Line pair 2m, 2m + 1 is hand m's heading and description (m = 1..112); lines
// 0 and 1 are the file's title and never shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zeq {

constexpr char kFanTextFile[] = "fan.txt";
constexpr int kFanTextLines = 226;
constexpr int kFanTextLineSize = 256;
constexpr int kFavouriteHands = 112;

class FanText {
 public:
  // Replaces every line by those of `text`: a line longer than 255 bytes keeps its first 255,
  // missing lines are empty.
  void Read(std::span<const uint8_t> text);
  // Archive lookup of "fan.txt"; a file found nowhere leaves every line empty.
  void Load();

  // Line i (0..225), empty outside.
  std::string_view Line(int i) const;
  // Hand m's heading and description; both empty for a number outside 1..112 (the special ids
  // go further than the file has lines for).
  std::string_view Heading(int m) const;
  std::string_view Description(int m) const;

 private:
  std::array<std::array<char, kFanTextLineSize>, kFanTextLines> lines_{};
};

}  // namespace zeq
