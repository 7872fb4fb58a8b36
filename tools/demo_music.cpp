/*
 * Composes four looping songs from short style descriptions, renders them and stores them as Ogg
 * Vorbis files in the base archive. A Composer walks the bars laying down chords, bass, drums and
 * an optional arpeggio, then makes a second walk for the melody. All parts append to the same note
 * list, so the list isn't sorted by time. Chance comes from a seeded generator that only the
 * melody draws on, which makes a style give the same song on every run. Rendering and encoding run
 * on one thread per track, and the archive is touched only after they have all ended.
 */
#include "tools/demo_music.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/vorbis_encoder.h"

namespace zeq::tools {
namespace {

// Semitones above the tonic for each of the seven scale degrees, counted from 0: degree 4 of
// either scale is 7 semitones up, the fifth.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// What makes one track: its key and scale, tempo, chord degrees (one per bar, cycling), the
// seed of its melodies and the parts it plays.
struct Style {
  int tonic;  // MIDI pitch of the key note in the melody's octave
  const std::array<int, 7>* scale;
  double bpm;
  int bars;
  std::vector<int> progression;  // scale degree of each bar's chord root
  // Adds a fourth voice, six degrees above the root, to the held chords.
  bool sevenths;
  uint32_t seed;
  Instrument melody;
  Instrument chords;
  enum class Bass { kRootAndFifth, kEighths, kHalves } bass;
  enum class Drums { kBackbeat, kLight, kBrushes, kDriving } drums;
  bool arpeggio;  // a plucked broken chord in sixteenths under the melody
};

// Good for one Compose call, since the notes pile up in song_ and the generator moves on.
class Composer {
 public:
  explicit Composer(const Style& style) : style_(style), random_(style.seed) {}

  Song Compose() {
    song_.bpm = style_.bpm;
    song_.beatsPerBar = 4;
    song_.bars = style_.bars;
    for (int bar = 0; bar < style_.bars; ++bar) {
      // The progression repeats when it is shorter than the song. It must not be empty, as its
      // size is the divisor.
      const int degree = style_.progression[static_cast<size_t>(bar) % style_.progression.size()];
      Chords(bar, degree);
      Bass(bar, degree);
      Drums(bar);
      if (style_.arpeggio) Arpeggio(bar, degree);
    }
    // The melody needs its own pass because it carries its last pitch from bar to bar.
    Melody();
    return song_;
  }

 private:
  // Pitch of a scale degree (may be negative or above 6) relative to the tonic.
  int Pitch(int degree) const {
    // Rounds the octave down for negative degrees too, so that step stays within 0 to 6. Degree -1
    // gives octave -1 and step 6: with tonic 74 in major that is 74 + 11 - 12 = 73, one semitone
    // below the tonic.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return style_.tonic + (*style_.scale)[static_cast<size_t>(step)] + 12 * octave;
  }
  int Random(int n) {
    // A linear congruential generator that relies on unsigned wrap-around. The result is taken
    // from the upper half, since the low bits of such a generator repeat after short cycles. n
    // must be positive; the result lies in 0 to n - 1.
    random_ = random_ * 1103515245u + 12345u;
    return static_cast<int>((random_ >> 16) % static_cast<uint32_t>(n));
  }
  void Add(double beat, double beats, int pitch, double velocity, Instrument instrument, double pan = 0) {
    song_.notes.push_back(Note{beat, beats, pitch, velocity, instrument, pan});
  }

  void Chords(int bar, int degree) {
    const double beat = bar * 4.0;
    const int voices = style_.sevenths ? 4 : 3;
    for (int v = 0; v < voices; ++v) {
      // Stacks thirds by skipping every other degree, an octave below the melody. Degree 4 with
      // tonic 74 in major gives 69, 73 and 76. The voices are spread from left to right, and 3.8
      // beats leave a small gap before the next chord.
      Add(beat, 3.8, Pitch(degree + 2 * v) - 12, 0.16, style_.chords, -0.4 + 0.27 * v);
    }
  }

  void Bass(int bar, int degree) {
    const double beat = bar * 4.0;
    // Two octaves below the melody's register. The fifth is found by scale degree, so it follows
    // the key rather than being a fixed interval.
    const int root = Pitch(degree) - 24;
    const int fifth = Pitch(degree + 4) - 24;
    switch (style_.bass) {
      case Style::Bass::kRootAndFifth:
        Add(beat, 1.4, root, 0.55, Instrument::kBass);
        Add(beat + 1.5, 0.4, root, 0.4, Instrument::kBass);
        Add(beat + 2, 1.4, fifth, 0.5, Instrument::kBass);
        // The root an octave up, as a pickup into the next bar.
        Add(beat + 3.5, 0.4, root + 12, 0.35, Instrument::kBass);
        break;
      case Style::Bass::kEighths:
        // The seventh eighth, on the bar's last beat, moves to the fifth. Notes on the beat are
        // louder than those between.
        for (int i = 0; i < 8; ++i)
          Add(beat + i * 0.5, 0.4, i == 6 ? fifth : root, i % 2 ? 0.4 : 0.55, Instrument::kBass);
        break;
      case Style::Bass::kHalves:
        Add(beat, 1.8, root, 0.5, Instrument::kBass);
        Add(beat + 2, 1.8, fifth, 0.45, Instrument::kBass);
        break;
    }
  }

  // Drum notes pass pitch 0, as the instrument alone tells them apart.
  void Drums(int bar) {
    const double beat = bar * 4.0;
    switch (style_.drums) {
      case Style::Drums::kBackbeat:
        for (int i = 0; i < 4; ++i)
          Add(beat + i, 0.2, 0, i % 2 ? 0.3 : 0.55, i % 2 ? Instrument::kSnare : Instrument::kKick);
        for (int i = 0; i < 8; ++i) Add(beat + i * 0.5, 0.1, 0, i % 2 ? 0.12 : 0.18, Instrument::kHat, 0.3);
        break;
      case Style::Drums::kLight:
        Add(beat, 0.2, 0, 0.45, Instrument::kKick);
        Add(beat + 2.5, 0.2, 0, 0.3, Instrument::kKick);
        for (int i = 0; i < 4; ++i) Add(beat + i + 0.5, 0.1, 0, 0.15, Instrument::kHat, 0.3);
        Add(beat + 3, 0.2, 0, 0.18, Instrument::kSnare);
        break;
      case Style::Drums::kBrushes:
        for (int i = 0; i < 8; ++i) Add(beat + i * 0.5, 0.1, 0, i % 2 ? 0.07 : 0.1, Instrument::kHat, -0.2);
        // A kick in every other bar only, to keep the pulse soft.
        if (bar % 2 == 0) Add(beat, 0.2, 0, 0.25, Instrument::kKick);
        break;
      case Style::Drums::kDriving:
        for (int i = 0; i < 4; ++i) Add(beat + i, 0.2, 0, 0.5, Instrument::kKick);
        Add(beat + 1, 0.2, 0, 0.35, Instrument::kSnare);
        Add(beat + 3, 0.2, 0, 0.35, Instrument::kSnare);
        Add(beat + 3.75, 0.2, 0, 0.15, Instrument::kSnare);
        // Sixteenth hats, with an accent halfway between the beats (i = 2, 6, 10 and 14).
        for (int i = 0; i < 16; ++i)
          Add(beat + i * 0.25, 0.05, 0, i % 4 == 2 ? 0.15 : 0.08, Instrument::kHat, 0.35);
        break;
    }
  }

  void Arpeggio(int bar, int degree) {
    const double beat = bar * 4.0;
    // Degrees above the chord's root, where 7 is the root an octave up. The bar's sixteen notes
    // play the pattern twice.
    constexpr std::array<int, 8> kOrder = {0, 2, 4, 7, 4, 2, 0, 2};
    for (int i = 0; i < 16; ++i) {
      Add(beat + i * 0.25, 0.2, Pitch(degree + kOrder[static_cast<size_t>(i) % kOrder.size()]) - 12, 0.12,
          Instrument::kPluck, 0.45);
    }
  }

  // Phrases of four bars: chord tones on the strong beats, scale steps between, a long note to
  // close each phrase. Two melodies (A and B) alternate in eight-bar sections.
  void Melody() {
    // Onsets in beats within a bar; -1 marks the end of a shorter rhythm.
    constexpr std::array<std::array<double, 8>, 4> kRhythms = {{
        {0, 1, 1.5, 2, 3, -1, -1, -1},
        {0, 0.5, 1, 2, 2.5, 3, -1, -1},
        {0, 1.5, 2, 3, 3.5, -1, -1, -1},
        {0, 0.5, 1, 1.5, 2, 3, -1, -1},
    }};
    const uint32_t start = random_;
    int previous = 7;  // the tonic an octave up, in degrees
    for (int bar = 0; bar < style_.bars; ++bar) {
      const int section = (bar / 8) % 2;
      // Rewinds the generator at the start of a section, with an offset for B. Sections of the
      // same letter therefore draw the same numbers and repeat their rhythms. The pitches can
      // still differ, as previous carries over from the section before.
      if (bar % 8 == 0) random_ = start + static_cast<uint32_t>(section) * 7919u;
      const int degree = style_.progression[static_cast<size_t>(bar) % style_.progression.size()];
      const double beat = bar * 4.0;
      if (bar % 4 == 3) {
        // Close the phrase on a chord tone, held.
        const int target = NearestChordTone(previous, degree);
        // Held for 2.5 of the bar's 4 beats, which leaves a breath before the next phrase. No
        // random number is drawn here.
        Add(beat, 2.5, Pitch(target), 0.42, style_.melody, 0.1);
        previous = target;
        continue;
      }
      const auto& rhythm = kRhythms[static_cast<size_t>(Random(4))];
      for (size_t i = 0; i < rhythm.size() && rhythm[i] >= 0; ++i) {
        // A note lasts nine tenths of the way to the next onset, or to the bar's end for the last
        // one. An onset at 1.5 followed by 2 sounds for 0.45 beats.
        const double next = i + 1 < rhythm.size() && rhythm[i + 1] >= 0 ? rhythm[i + 1] : 4.0;
        const bool strong = rhythm[i] == 0 || rhythm[i] == 2;
        // Strong notes aim up to two degrees either side of the previous one and snap to the
        // chord. Weak notes move one degree up or down.
        int pitch =
            strong ? NearestChordTone(previous + Random(5) - 2, degree) : previous + (Random(2) ? 1 : -1);
        // Keeps the tune from drifting away. The limit comes last, so it takes precedence over the
        // choice of chord tone.
        pitch = std::clamp(pitch, 3, 12);
        Add(beat + rhythm[i], (next - rhythm[i]) * 0.9, Pitch(pitch), strong ? 0.42 : 0.34, style_.melody,
            0.1);
        previous = pitch;
      }
    }
  }

  // Works in scale degrees, over the triad only, even in styles with sevenths. Candidates rise and
  // only a strictly nearer one wins, so a tie goes to the lower tone: near 7 with degree 4 finds 6
  // and 8 equally far and returns 6.
  int NearestChordTone(int near, int degree) const {
    int best = degree;
    for (int octave = -1; octave <= 2; ++octave) {
      for (int tone : {0, 2, 4}) {
        const int candidate = degree + tone + 7 * octave;
        if (std::abs(candidate - near) < std::abs(best - near)) best = candidate;
      }
    }
    return best;
  }

  // Only a reference, so the style must outlive the composer.
  const Style& style_;
  uint32_t random_;
  Song song_;
};

}  // namespace

std::vector<DemoTrack> DemoTracks() {
  using Bass = Style::Bass;
  using Drums = Style::Drums;
  // Bright and welcoming: D major, I-V-vi-IV.
  const Style title{.tonic = 74,
                    .scale = &kMajor,
                    .bpm = 100,
                    .bars = 20,
                    .progression = {0, 4, 5, 3},
                    .sevenths = false,
                    .seed = 11,
                    .melody = Instrument::kLead,
                    .chords = Instrument::kPad,
                    .bass = Bass::kRootAndFifth,
                    .drums = Drums::kBackbeat,
                    .arpeggio = false};
  // Playful: F major, I-vi-ii-V, a plucked melody over plucked broken chords.
  const Style select{.tonic = 77,
                     .scale = &kMajor,
                     .bpm = 120,
                     .bars = 24,
                     .progression = {0, 5, 1, 4},
                     .sevenths = false,
                     .seed = 23,
                     .melody = Instrument::kPluck,
                     .chords = Instrument::kPad,
                     .bass = Bass::kRootAndFifth,
                     .drums = Drums::kLight,
                     .arpeggio = true};
  // Calm: G major sevenths, vi-ii-V-I, bells over soft brushes.
  const Style config{.tonic = 79,
                     .scale = &kMajor,
                     .bpm = 84,
                     .bars = 16,
                     .progression = {5, 1, 4, 0},
                     .sevenths = true,
                     .seed = 37,
                     .melody = Instrument::kBell,
                     .chords = Instrument::kPad,
                     .bass = Bass::kHalves,
                     .drums = Drums::kBrushes,
                     .arpeggio = false};
  // Tense and driving: E minor, i-VI-VII-v.
  const Style play{.tonic = 76,
                   .scale = &kMinor,
                   .bpm = 126,
                   .bars = 28,
                   .progression = {0, 5, 6, 4},
                   .sevenths = false,
                   .seed = 53,
                   .melody = Instrument::kLead,
                   .chords = Instrument::kPad,
                   .bass = Bass::kEighths,
                   .drums = Drums::kDriving,
                   .arpeggio = true};
  // Bar counts are multiples of four, so both the four-chord cycle and the four-bar phrase are
  // complete where a track loops.
  return {{"title.ogg", Composer(title).Compose()},
          {"select.ogg", Composer(select).Compose()},
          {"config.ogg", Composer(config).Compose()},
          {"play.ogg", Composer(play).Compose()}};
}

void AddDemoMusic(DemoDataSet& data) {
  const std::vector<DemoTrack> tracks = DemoTracks();
  // Sized before the threads start, so each writes only its own element and no lock is needed.
  std::vector<Bytes> files(tracks.size());
  std::vector<std::thread> workers;
  for (size_t i = 0; i < tracks.size(); ++i) {
    // The index is captured by value because the loop changes it while the threads run.
    workers.emplace_back([&, i] {
      const std::vector<int16_t> frames = RenderSong(tracks[i].song);
      files[i] = platform::EncodeOggVorbis(frames, tracks[i].song.rate, 2,
                                           platform::OggVorbisSettings{kDemoMusicQuality});
    });
  }
  // The files may be read only after the joins, and a thread still joinable when destroyed would
  // end the program. Adding them here, on one thread, also keeps the archive's order fixed.
  for (auto& worker : workers) worker.join();
  for (size_t i = 0; i < tracks.size(); ++i)
    data.AddToArchive(DemoArchive::kBase, tracks[i].name, std::move(files[i]));
}

}  // namespace zeq::tools
