// Sound effects made from code: a few additive and noise voices with simple envelopes, mixed
// into a mono buffer and written as a 16-bit PCM WAV file. The demo data's clicks, tile taps
// and chimes are all built from these.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/bytes.h"

namespace zeq::tools {

// A 16-bit PCM WAV image of interleaved samples.
Bytes EncodeWav(const std::vector<int16_t>& samples, int rate, int channels);

// A mono sound being built at a fixed rate; every voice is added on top of what is there.
class SynthBuffer {
 public:
  SynthBuffer(int rate, double seconds);

  // A sine at `hz` starting at `start` seconds, rising over `attack` seconds and then decaying
  // exponentially with time constant `decay` seconds; the frequency glides linearly to
  // `endHz` over the sound's length when endHz is not 0.
  void AddTone(double start, double hz, double amplitude, double attack, double decay, double endHz = 0);
  // A bell: a tone with inharmonic partials (ratios 1, 2.76, 5.4) that die faster than the
  // fundamental.
  void AddBell(double start, double hz, double amplitude, double decay);
  // White noise through a one-pole low-pass (`brightness` 0..1, 1 is unfiltered), decaying
  // with time constant `decay`; `seed` makes the noise repeatable.
  void AddNoise(double start, double amplitude, double brightness, double decay, uint32_t seed);

  // Peak-normalises to `peak` (0..1 of full scale) and fades the last 5 ms out.
  std::vector<int16_t> Finish(double peak = 0.7) const;
  int rate() const { return rate_; }

 private:
  int rate_;
  std::vector<double> samples_;
};

}  // namespace zeq::tools
