/*
 * Makes sine tones, raw or as Ogg Vorbis, and measures level and pitch in interleaved 16-bit
 * samples. The measuring functions scale by 32768, so their results compare directly with the
 * amplitude given to SineFrames, apart from rounding and coding loss. RewriteOggPageChecksum
 * repairs a page that a test has altered.
 */
#include "tests/support/music_fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeq::testing {

std::vector<int16_t> SineFrames(size_t frames, double hz, double amplitude, int rate, int channels) {
  std::vector<int16_t> samples(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < frames; ++i) {
    // Amplitude must stay within 0 to 1 for the value to fit 16 bits; 0.5 peaks at 16383.
    const double value =
        amplitude * 32767.0 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    for (int c = 0; c < channels; ++c)
      samples[i * static_cast<size_t>(channels) + c] = static_cast<int16_t>(value);
  }
  return samples;
}

tools::Bytes SineOgg(size_t frames, double hz, double amplitude, int rate, int channels,
                     const platform::OggVorbisSettings& settings) {
  return platform::EncodeOggVorbis(SineFrames(frames, hz, amplitude, rate, channels), rate, channels,
                                   settings);
}

void RewriteOggPageChecksum(std::vector<uint8_t>& file, size_t offset) {
  const size_t segments = file[offset + 26];
  // A page is a 27-byte header, a table of segment sizes and the segments: one segment of 30 bytes
  // makes 27 + 1 + 30 = 58. The whole page must lie inside the file.
  size_t length = 27 + segments;
  for (size_t i = 0; i < segments; ++i) length += file[offset + 27 + i];
  // The checksum is defined over the page with its own four bytes zero, so they are cleared before
  // the sum and filled in afterwards, lowest byte first.
  for (int i = 22; i < 26; ++i) file[offset + i] = 0;
  uint32_t crc = 0;
  for (size_t i = offset; i < offset + length; ++i) {
    crc ^= static_cast<uint32_t>(file[i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) file[offset + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

double ChannelRms(std::span<const int16_t> samples, int channels, int channel, size_t first, size_t count) {
  double sum = 0;
  for (size_t i = first; i < first + count; ++i) {
    const double v = samples[i * static_cast<size_t>(channels) + channel] / 32768.0;
    sum += v * v;
  }
  // A sine of amplitude 0.5 measures about 0.354 over whole periods.
  return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

double ToneLevel(std::span<const int16_t> samples, int channels, int rate, double hz, size_t first,
                 size_t count) {
  const double w = 2 * std::numbers::pi * hz / rate;
  const double coefficient = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (size_t i = first; i < first + count; ++i) {
    const double s0 = samples[i * static_cast<size_t>(channels)] / 32768.0 + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  // A sine of amplitude A adds up to about A * count / 2, hence the factor 2 / count. This is most
  // accurate over whole periods, such as 4410 frames of 440 Hz at 44100 (44 periods). Rounding can
  // push the power just below zero, which the square root could not take.
  return count > 0 ? 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(count) : 0;
}

}  // namespace zeq::testing
