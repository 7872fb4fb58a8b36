#include "tools/music_sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zeq::tools {
namespace {

// One bar at 120 bpm is exactly two seconds; a note started just before the end rings on into
// the start, so the song's last frame leads into its first without a step.
TEST(MusicSequencerTest, NotesRingingPastTheEndAreFoldedIntoTheStart) {
  Song song;
  song.bpm = 120;
  song.bars = 1;
  song.notes.push_back(
      Note{.beat = 3.5, .beats = 1.0, .pitch = 45, .velocity = 1.0, .instrument = Instrument::kBass});
  const std::vector<int16_t> frames = RenderSong(song, 0.5);
  ASSERT_EQ(SongFrames(song), 88200u);
  ASSERT_EQ(frames.size(), 2 * 88200u);
  const auto at = [&](size_t frame) { return std::abs(static_cast<int>(frames[2 * frame])); };
  // Silent before the note, sounding after the join, and the join as smooth as the note.
  EXPECT_EQ(at(44100), 0);
  int loudAfterJoin = 0;
  for (size_t f = 0; f < 4410; ++f) loudAfterJoin = std::max(loudAfterJoin, at(f));
  EXPECT_GT(loudAfterJoin, 5000);
  int largestStep = 0;
  for (size_t f = 77175 + 1; f < 88200; ++f) {
    largestStep = std::max(largestStep, std::abs(frames[2 * f] - frames[2 * (f - 1)]));
  }
  EXPECT_LE(std::abs(frames[0] - frames[2 * 88199]), largestStep);
  // Peak-normalised, centred: both channels alike.
  int peak = 0;
  for (int16_t s : frames) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak, 0.5 * 32767, 2);
  EXPECT_EQ(frames[2 * 1000], frames[2 * 1000 + 1]);
}

}  // namespace
}  // namespace zeq::tools
