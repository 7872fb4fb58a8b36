// A small sequencer for the demo music: notes on a beat grid played by a few synthesised
// instruments, rendered into one seamless loop of the song. Everything is added modulo the
// song's length, so notes that ring past the end sound on at the start, and the last frame
// leads into the first as any two frames inside the song do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeq::tools {

enum class Instrument {
  kBass,   // round bass: a few harmonics, short decay to a held level
  kPad,    // soft chord voice: slow attack, long release
  kLead,   // hollow melody voice (odd harmonics) with a late vibrato
  kPluck,  // bright plucked voice that dies away
  kBell,   // inharmonic partials, long ring
  kKick,
  kSnare,
  kHat,
};

struct Note {
  double beat = 0;   // start, in beats from the start of the song
  double beats = 1;  // held length (the release follows)
  int pitch = 60;    // MIDI note number (60 = middle C); drums ignore it
  double velocity = 0.8;
  Instrument instrument = Instrument::kLead;
  double pan = 0;  // -1 left .. 1 right
};

struct Song {
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 16;
  int rate = 44100;
  std::vector<Note> notes;
};

// Frames in one pass of the song (its bars at its tempo), rounded to the nearest frame.
size_t SongFrames(const Song& song);

// One pass of the song as interleaved stereo 16-bit frames, SongFrames long, peak-normalised
// to `peak` of full scale.
std::vector<int16_t> RenderSong(const Song& song, double peak = 0.7);

}  // namespace zeq::tools
