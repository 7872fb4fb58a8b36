/*
 * Synthesises short sounds and packs samples as a WAV file. A SynthBuffer has a fixed length; the
 * Add calls sum tones, bells and noise into it as doubles, so sounds may overlap freely. Finish
 * then scales the mix to 16-bit samples, which EncodeWav can wrap in a header. Loudness is settled
 * only in Finish, so amplitudes matter relative to one another.
 */
#include "tools/wav_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/byte_writer.h"

namespace zeq::tools {
namespace {

// A straight rise over attack seconds, multiplied by a decay that falls to about 37% after decay
// seconds. An attack of 0 starts at full level; decay must be above 0.
double Envelope(double t, double attack, double decay) {
  const double rise = attack > 0 && t < attack ? t / attack : 1.0;
  return rise * std::exp(-t / decay);
}

}  // namespace

Bytes EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
  // Counts the samples of all channels, which must already be interleaved.
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const auto blockAlign = static_cast<uint16_t>(channels * 2);
  ByteWriter out;
  const auto tag = [&out](const char* text) {
    for (int i = 0; i < 4; ++i) out.U8(static_cast<uint8_t>(text[i]));
  };
  tag("RIFF");
  // The size of what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header, then the samples.
  out.U32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(static_cast<uint16_t>(channels));
  out.U32(static_cast<uint32_t>(rate));
  out.U32(static_cast<uint32_t>(rate) * blockAlign);
  out.U16(blockAlign);
  out.U16(16);
  tag("data");
  out.U32(dataBytes);
  for (int16_t sample : samples) out.I16(sample);
  return out.Take();
}

// A negative length gives an empty buffer.
SynthBuffer::SynthBuffer(int rate, double seconds)
    : rate_(rate), samples_(static_cast<size_t>(std::max(0.0, seconds) * rate), 0.0) {}

void SynthBuffer::AddTone(double start, double hz, double amplitude, double attack, double decay,
                          double endHz) {
  const double length = static_cast<double>(samples_.size()) / rate_;
  double phase = 0;
  for (size_t i = static_cast<size_t>(std::max(0.0, start) * rate_); i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_ - start;
    // A glide reaches endHz at the end of the buffer, not when the tone fades: 400 to 800 over one
    // second passes 600 halfway. The tiny floor avoids dividing by zero.
    const double f = endHz > 0 ? hz + (endHz - hz) * t / std::max(length - start, 1e-9) : hz;
    // Summing the phase step by step keeps the wave unbroken while the pitch moves.
    phase += 2 * std::numbers::pi * f / rate_;
    samples_[i] += amplitude * Envelope(t, attack, decay) * std::sin(phase);
  }
}

// The upper partials are not whole multiples, which gives the metallic ring, and they are quieter
// and die sooner. For 440 Hz they lie at 1214.4 and 2376.
void SynthBuffer::AddBell(double start, double hz, double amplitude, double decay) {
  AddTone(start, hz, amplitude, 0.002, decay);
  AddTone(start, hz * 2.76, amplitude * 0.5, 0.001, decay * 0.45);
  AddTone(start, hz * 5.4, amplitude * 0.25, 0.001, decay * 0.2);
}

void SynthBuffer::AddNoise(double start, double amplitude, double brightness, double decay, uint32_t seed) {
  uint32_t state = seed * 2654435761u + 1u;
  double filtered = 0;
  const double mix = std::clamp(brightness, 0.0, 1.0);
  for (size_t i = static_cast<size_t>(std::max(0.0, start) * rate_); i < samples_.size(); ++i) {
    // Unsigned wrap-around is intended; the same seed always gives the same noise.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits are mapped to the range from -1 up to just below 1.
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    // A simple low-pass: brightness 1 lets the noise through unchanged, lower values dull it, and
    // 0 gives silence.
    filtered += mix * (white - filtered);
    const double t = static_cast<double>(i) / rate_ - start;
    samples_[i] += amplitude * Envelope(t, 0.0005, decay) * filtered;
  }
}

std::vector<int16_t> SynthBuffer::Finish(double peak) const {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  // The loudest sample lands on peak * 32767; a silent buffer gets gain 0 instead of a division by
  // zero.
  const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
  const size_t fade = std::min(samples_.size(), static_cast<size_t>(rate_ / 200));
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i) {
    double s = samples_[i] * gain;
    const size_t fromEnd = samples_.size() - i;
    // Fades out over the last 1/200 second. The final sample has fromEnd 1 and becomes exactly 0,
    // so the sound does not end in a click.
    if (fromEnd <= fade) s *= static_cast<double>(fromEnd - 1) / static_cast<double>(fade);
    out[i] = static_cast<int16_t>(std::lround(std::clamp(s, -32767.0, 32767.0)));
  }
  return out;
}

}  // namespace zeq::tools
