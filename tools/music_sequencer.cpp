/*
 * Renders a song into 16-bit stereo samples that loop without a gap. Each note is synthesised
 * frame by frame by its instrument and handed to a callback, which pans it and adds it to a float
 * mix, folding what rings past the end back to the start. Only when the whole mix is known is it
 * scaled to the wanted peak and rounded. Drum noise is seeded by the note's place in the list, so
 * the same song gives the same samples. Tempo and sample rate are divisors and must be positive.
 */
#include "tools/music_sequencer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zeq::tools {
namespace {

// A sine table read with linear interpolation: the renderer calls it for every partial of
// every voice of every frame, and std::sin would make zeq-data slow.
class SineTable {
 public:
  // The extra entry at kSize repeats the start of the cycle, so index 4095 still has a right-hand
  // neighbour to interpolate with.
  SineTable() {
    for (size_t i = 0; i <= kSize; ++i)
      table_[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSize));
  }
  // `phase` in cycles.
  float operator()(double phase) const {
    // Only the fraction of the phase counts, so it may grow without limit: 3.75 reads position
    // 3072, the trough.
    const double position = (phase - std::floor(phase)) * kSize;
    const size_t index = static_cast<size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    return table_[index] + (table_[index + 1] - table_[index]) * fraction;
  }

 private:
  static constexpr size_t kSize = 4096;
  std::array<float, kSize + 1> table_{};
};

// Built on the first call and shared; the renderers fetch the reference once, before their loops.
const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// Pitches are MIDI note numbers, 12 to the octave: 69 is 440 Hz, 57 is 220 Hz.
double PitchHz(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// Attack to 1 over `attack`, decay towards `sustain` with time constant `decay` while held,
// then a linear release to 0 over `release` from wherever the note was when let go. Stepped
// frame by frame: the decay is one multiplication per frame.
struct Envelope {
  double attack, decay, sustain, release;
  double Length(double held) const { return held + release; }
};

// Holds the position within one note, so each note needs its own run and Next must be called
// exactly once per frame, in order.
class EnvelopeRun {
 public:
  EnvelopeRun(const Envelope& envelope, double held, int rate)
      : envelope_(envelope),
        dt_(1.0 / rate),
        heldFrames_(static_cast<size_t>(held * rate)),
        decayFactor_(std::exp(-dt_ / envelope.decay)) {}

  double Next() {
    double value;
    if (frame_ < heldFrames_) {
      const double t = frame_ * dt_;
      if (t < envelope_.attack) {
        value = t / envelope_.attack;
      } else {
        // excess_ is untouched during the attack, so the decay starts at sustain + (1 - sustain) =
        // 1, where the attack ended, without a jump.
        value = envelope_.sustain + (1 - envelope_.sustain) * excess_;
        excess_ *= decayFactor_;
      }
      // Kept so that a note let go in mid-attack, say at 0.5, fades from 0.5. A note with no held
      // frames leaves this at 0 and stays silent.
      atRelease_ = value;
    } else {
      const double released = (frame_ - heldFrames_) * dt_;
      value = released >= envelope_.release ? 0.0 : atRelease_ * (1 - released / envelope_.release);
    }
    ++frame_;
    return value;
  }

 private:
  Envelope envelope_;
  double dt_;
  size_t heldFrames_;
  double decayFactor_;
  double excess_ = 1.0;
  double atRelease_ = 0.0;
  size_t frame_ = 0;
};

// Repeatable noise for the drums.
class Noise {
 public:
  // The odd multiplier spreads neighbouring seeds apart. Xorshift never leaves a state of zero,
  // and the + 1 keeps seed 0 off it.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Scales the 32-bit state to the range -1 to 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// Drum hits: noise through a one-pole filter (the low part, or with `highPass` the part above
// it) dying away with time constant `decay`, over a tone at `toneHz` (0 for none).
template <typename Emit>
void NoiseHit(uint32_t seed, double seconds, float smoothing, bool highPass, double decay, double toneHz,
              double toneDecay, int rate, Emit emit) {
  const SineTable& sine = Sine();
  Noise noise(seed);
  float low = 0;
  const double dt = 1.0 / rate;
  for (size_t j = 0, n = static_cast<size_t>(seconds * rate); j < n; ++j) {
    const double t = j * dt;
    const float white = noise.Next();
    // `low` moves by the share `smoothing` towards each new sample: a smaller share follows slower
    // and keeps less of the treble.
    low += smoothing * (white - low);
    double value = (highPass ? white - low : 0.8f * low) * std::exp(-t / decay);
    if (toneHz > 0) value += 0.5 * sine(toneHz * t) * std::exp(-t / toneDecay);
    // The first millisecond fades in from 0, so the hit doesn't start with a click.
    emit(j, static_cast<float>(value * std::min(1.0, t / 0.001)));
  }
}

// Renders one note; `emit(j, value)` takes the j-th frame of the note.
template <typename Emit>
void RenderNote(const Note& note, double held, int rate, uint32_t seed, Emit emit) {
  const SineTable& sine = Sine();
  const double hz = PitchHz(note.pitch);
  const double dt = 1.0 / rate;
  const auto frames = [&](double seconds) { return static_cast<size_t>(seconds * rate); };
  // Bass, pad, lead and pluck last for the held time plus their release. The bell and the drums
  // have fixed lengths and ignore `held`, and the drums ignore the pitch too.
  switch (note.instrument) {
    case Instrument::kBass: {
      const Envelope env{0.006, 0.15, 0.55, 0.08};
      constexpr std::array<float, 4> kHarmonics = {1.0f, 0.5f, 0.22f, 0.1f};
      EnvelopeRun run(env, held, rate);
      for (size_t j = 0, n = frames(env.Length(held)); j < n; ++j) {
        const double t = j * dt;
        float value = 0;
        // Partial k sounds at k + 1 times the note's frequency.
        for (size_t k = 0; k < kHarmonics.size(); ++k) value += kHarmonics[k] * sine(hz * (k + 1) * t);
        emit(j, value * run.Next());
      }
      break;
    }
    case Instrument::kPad: {
      const Envelope env{0.12, 0.5, 0.8, 0.5};
      EnvelopeRun run(env, held, rate);
      for (size_t j = 0, n = frames(env.Length(held)); j < n; ++j) {
        const double t = j * dt;
        // Two voices a few cents apart beat slowly against each other.
        const float a = sine(hz * t) + 0.3f * sine(2 * hz * t) + 0.12f * sine(3 * hz * t);
        // At 440 Hz this voice runs at about 440.75 Hz, one beat every 1.3 seconds; the 0.25
        // starts it a quarter cycle ahead.
        const float b = sine(hz * 1.0017 * t + 0.25) + 0.3f * sine(2 * hz * 1.0017 * t);
        emit(j, 0.5f * (a + b) * static_cast<float>(run.Next()));
      }
      break;
    }
    case Instrument::kLead: {
      const Envelope env{0.012, 0.3, 0.7, 0.12};
      double phase = 0;
      EnvelopeRun run(env, held, rate);
      for (size_t j = 0, n = frames(env.Length(held)); j < n; ++j) {
        const double t = j * dt;
        // The vibrato waits 0.2 seconds, then grows to its full 0.4% at 0.5 seconds; at 0.35 it is
        // at half depth.
        const double vibrato = 0.004 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3)) * sine(5.5 * t);
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would make the wave jump. The harmonics use multiples of this phase and
        // so stay in step.
        phase += hz * (1 + vibrato) * dt;
        const float value = sine(phase) + sine(3 * phase) / 3 + sine(5 * phase) / 6 + sine(7 * phase) / 12 +
                            0.2f * sine(2 * phase);
        emit(j, value * static_cast<float>(run.Next()));
      }
      break;
    }
    case Instrument::kPluck: {
      const Envelope env{0.003, 0.35, 0.0, 0.06};
      // Higher harmonics die faster; each decay is a factor per frame, not an exp per sample.
      std::array<double, 5> decay{}, level{};
      // Partial k starts at 1 / (k + 1) and dies at 2.5 (k + 1) per second: the fifth starts at
      // 0.2 and falls at 12.5. The envelope's own decay comes on top.
      for (size_t k = 0; k < decay.size(); ++k)
        decay[k] = std::exp(-2.5 * (k + 1) * dt), level[k] = 1.0 / (k + 1);
      EnvelopeRun run(env, held, rate);
      for (size_t j = 0, n = frames(env.Length(held)); j < n; ++j) {
        const double t = j * dt;
        double value = 0;
        for (size_t k = 0; k < decay.size(); ++k) {
          value += level[k] * sine(hz * (k + 1) * t);
          level[k] *= decay[k];
        }
        emit(j, static_cast<float>(value * run.Next()));
      }
      break;
    }
    case Instrument::kBell: {
      // Ratios that are not whole numbers give the metallic ring; the higher the partial, the
      // shorter its decay.
      constexpr std::array<double, 4> kRatios = {1.0, 2.76, 5.4, 8.93};
      constexpr std::array<double, 4> kDecays = {1.1, 0.55, 0.28, 0.14};
      std::array<double, 4> decay{}, level = {1.0, 0.45, 0.22, 0.1};
      for (size_t k = 0; k < decay.size(); ++k) decay[k] = std::exp(-dt / kDecays[k]);
      for (size_t j = 0, n = frames(3.5); j < n; ++j) {
        const double t = j * dt;
        double value = 0;
        for (size_t k = 0; k < kRatios.size(); ++k) {
          value += level[k] * sine(hz * kRatios[k] * t);
          level[k] *= decay[k];
        }
        emit(j, static_cast<float>(value * std::min(1.0, t / 0.002)));
      }
      break;
    }
    case Instrument::kKick: {
      double phase = 0;
      for (size_t j = 0, n = frames(0.5); j < n; ++j) {
        const double t = j * dt;
        // The pitch drops from 155 Hz towards 45 Hz and is near 85 Hz after 35 ms. It is summed
        // for the same reason as the lead's phase.
        phase += (45 + 110 * std::exp(-t / 0.035)) * dt;
        emit(j, static_cast<float>(sine(phase) * std::exp(-t / 0.16) * std::min(1.0, t / 0.002)));
      }
      break;
    }
    case Instrument::kSnare: NoiseHit(seed, 0.35, 0.45f, false, 0.08, 190, 0.05, rate, emit); break;
    // With toneHz 0 no tone is added, so the toneDecay of 1 has no effect.
    case Instrument::kHat: NoiseHit(seed, 0.12, 0.3f, true, 0.022, 0, 1, rate, emit); break;
  }
}

}  // namespace

// The length comes from the bars alone, not from the notes: 8 bars of 4 beats at 120 bpm last 16
// seconds, 352800 frames at 22050 Hz.
size_t SongFrames(const Song& song) {
  return static_cast<size_t>(std::llround(song.bars * song.beatsPerBar * 60.0 / song.bpm * song.rate));
}

std::vector<int16_t> RenderSong(const Song& song, double peak) {
  const size_t length = SongFrames(song);
  // Also keeps the modulo below from dividing by zero.
  if (length == 0) return {};
  // Left and right alternate: frame f is at 2f and 2f + 1. Floats let loud passages exceed 1 until
  // the gain is known.
  std::vector<float> mix(length * 2, 0.0f);
  const double secondsPerBeat = 60.0 / song.bpm;
  uint32_t seed = 1;
  for (const Note& note : song.notes) {
    const double start = note.beat * secondsPerBeat * song.rate;
    // A start before the song moves to frame 0; one past the end wraps round.
    const size_t first = static_cast<size_t>(std::llround(std::max(0.0, start))) % length;
    // Equal-power panning: -1 gives angle 0, left only; 0 gives 0.707 on both sides; the squares
    // add up to 1, so loudness holds across the width.
    const float angle = static_cast<float>((std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4);
    const float left = std::cos(angle) * static_cast<float>(note.velocity);
    const float right = std::sin(angle) * static_cast<float>(note.velocity);
    // The seed advances for every note, drum or not, so inserting a note changes the noise of the
    // drum hits after it.
    RenderNote(note, note.beats * secondsPerBeat, song.rate, seed++, [&](size_t j, float value) {
      // A note longer than the song wraps repeatedly: with length 100, first 90 and j 150, `at`
      // goes 240, 140, 40.
      size_t at = first + j;
      while (at >= length) at -= length;  // rings past the end: folded into the start
      mix[2 * at] += value * left;
      mix[2 * at + 1] += value * right;
    });
  }
  float loudest = 0;
  for (float v : mix) loudest = std::max(loudest, std::abs(v));
  // A silent mix gets gain 0 instead of a division by zero. Otherwise the loudest sample lands on
  // peak * 32767, so `peak` must not exceed 1 or the 16-bit samples overflow.
  const float gain = loudest > 0 ? static_cast<float>(peak * 32767.0) / loudest : 0.0f;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * gain));
  return out;
}

}  // namespace zeq::tools
