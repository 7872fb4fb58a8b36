#include "tools/demo_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ogg_stream_player.h"
#include "tests/support/fake_wave_stream.h"
#include "tests/support/music_fixture.h"

namespace zeq::tools {
namespace {

const DemoDataSet& Data() {
  static const DemoDataSet data = [] {
    DemoDataSet d;
    AddDemoMusic(d);
    return d;
  }();
  return data;
}

// Largest |second difference| of a channel over frames [first, last): a step or a click
// shows up here far above what the music itself does.
int Roughness(const std::vector<int16_t>& samples, int channel, size_t first, size_t last) {
  int most = 0;
  for (size_t i = first; i < last; ++i) {
    const int d2 =
        samples[2 * (i + 1) + channel] - 2 * samples[2 * i + channel] + samples[2 * (i - 1) + channel];
    most = std::max(most, std::abs(d2));
  }
  return most;
}

TEST(DemoMusicTest, EveryTrackLoopsSeamlesslyAtItsExactLength) {
  const auto tracks = DemoTracks();
  ASSERT_EQ(tracks.size(), 4u);
  for (const DemoTrack& track : tracks) {
    SCOPED_TRACE(track.name);
    const Song& song = track.song;
    const size_t frames = SongFrames(song);
    // A whole number of bars and of frames, 45 to 90 seconds.
    EXPECT_EQ(
        static_cast<int64_t>(song.bars) * song.beatsPerBar * 60 * song.rate % static_cast<int64_t>(song.bpm),
        0);
    EXPECT_GE(frames, 45u * 44100);
    EXPECT_LE(frames, 90u * 44100);
    ASSERT_EQ(Data().baseArchive.count(track.name), 1u);
    const Bytes& file = Data().baseArchive.at(track.name);
    const double kbps = file.size() * 8.0 / (frames / 44100.0) / 1000;
    EXPECT_GT(kbps, 90);
    EXPECT_LT(kbps, 180);

    // Two passes and a little more, played at full volume.
    testing::FakeWaveStreams streams;
    OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
    ASSERT_TRUE(player.OpenImage(file));
    EXPECT_EQ(player.rate(), 44100);
    EXPECT_EQ(player.channels(), 2);
    player.Start();
    auto& stream = streams.back();
    while (stream.played.size() < (2 * frames + 4410) * 2) {
      ASSERT_TRUE(player.RunPass());
      stream.PlayAll();
    }
    const std::vector<int16_t>& played = stream.played;
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + 2 * frames, played.begin() + 2 * frames));

    // Levels: well inside full scale, no silence or fade at either end.
    const double rms = testing::ChannelRms(played, 2, 0, 0, frames);
    const double start = testing::ChannelRms(played, 2, 0, 0, 4410);
    const double end = testing::ChannelRms(played, 2, 0, frames - 4410, 4410);
    int peak = 0;
    for (size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(played[i])));
    EXPECT_GT(rms, 0.06);
    EXPECT_LT(peak, 31000);
    EXPECT_GT(start, rms * 0.2);
    EXPECT_GT(end, rms * 0.2);

    // The join: the last frames lead into the first as smoothly as the music goes elsewhere.
    for (int channel = 0; channel < 2; ++channel) {
      const int join = Roughness(played, channel, frames - 2, frames + 2);
      const int around = Roughness(played, channel, frames - 22050, frames - 2);
      EXPECT_LE(join, around) << "channel " << channel;
    }
  }
}

}  // namespace
}  // namespace zeq::tools
