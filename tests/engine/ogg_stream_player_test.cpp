#include "engine/ogg_stream_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/fake_wave_stream.h"
#include "tests/support/music_fixture.h"

namespace zeq {
namespace {

using testing::FakeWaveStreams;
using testing::SineOgg;

// Runs passes and plays what they queue until `frames` frames were played.
void PlayFrames(OggStreamPlayer& player, testing::FakeWaveStream& stream, size_t frames) {
  for (int guard = 0; guard < 100000 && stream.played.size() < frames * stream.channels; ++guard) {
    player.RunPass();
    stream.PlayNext();
  }
}

TEST(OggStreamPlayer, EveryPassThroughTheTrackIsTheWholeTrackExactly) {
  struct Case {
    const char* what;
    size_t frames;
    int rate;
    int channels;
    int pageBytes;
  };
  for (const Case c : {Case{"stereo", 100000, 44100, 2, 0}, Case{"mono 48 kHz", 70001, 48000, 1, 0},
                       Case{"pages of several buffers", 150000, 44100, 2, 1 << 20}}) {
    SCOPED_TRACE(c.what);
    FakeWaveStreams streams;
    OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
    tools::OggVorbisSettings settings;
    settings.pageBytes = c.pageBytes;
    ASSERT_TRUE(player.OpenImage(SineOgg(c.frames, 440, 0.5, c.rate, c.channels, settings)));
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams.back().rate, c.rate);
    EXPECT_EQ(streams.back().channels, c.channels);
    player.Start();
    PlayFrames(player, streams.back(), 3 * c.frames);
    const auto& played = streams.back().played;
    ASSERT_GE(played.size(), 3 * c.frames * c.channels);
    const size_t loop = c.frames * c.channels;
    // The decoder starts the same way each time round, so the passes match sample for sample.
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + loop, played.begin() + loop));
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + loop, played.begin() + 2 * loop));
    EXPECT_NEAR(testing::ChannelRms(played, c.channels, 0, 0, c.frames), 0.5 / std::sqrt(2), 0.02);
  }
}

}  // namespace
}  // namespace zeq
