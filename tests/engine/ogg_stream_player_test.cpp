#include "engine/ogg_stream_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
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

TEST(OggStreamPlayerTest, EveryPassThroughTheTrackIsTheWholeTrackExactly) {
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
    platform::OggVorbisSettings settings;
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

// Volume 1 with no fade: every sample as the decoder gives it, truncated to 16 bits.
std::vector<int16_t> Reference(const tools::Bytes& file, size_t frames) {
  FakeWaveStreams streams;
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  EXPECT_TRUE(player.OpenImage(file));
  player.Start();
  PlayFrames(player, streams.back(), frames);
  return streams.back().played;
}

TEST(OggStreamPlayerTest, VolumeAndFadeAreAppliedSampleBySample) {
  constexpr size_t kFrames = 60000;
  const tools::Bytes file = SineOgg(kFrames, 440, 0.8);
  const std::vector<int16_t> reference = Reference(file, kFrames);
  ASSERT_GE(reference.size(), kFrames * 2);

  FakeWaveStreams streams;
  OggStreamPlayer half(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(half.OpenImage(file));
  half.SetVolume(0.5f);
  half.Start();
  PlayFrames(half, streams.back(), kFrames);
  for (size_t i = 0; i < kFrames * 2; ++i) {
    ASSERT_EQ(streams.back().played[i], static_cast<int16_t>(reference[i] * 0.5f)) << "sample " << i;
  }

  // A one-second ramp from 0 to 1 at 44.1 kHz: 1/44100 more per frame, the same for both
  // channels of a frame, across the blocks of 2048 frames.
  OggStreamPlayer rising(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(rising.OpenImage(file));
  rising.Start();
  ASSERT_TRUE(rising.FadeTo(1000, 0, 1));
  PlayFrames(rising, streams.back(), kFrames);
  const auto& ramp = streams.back().played;
  for (size_t frame = 0; frame < kFrames; ++frame) {
    const double volume = std::min(1.0, static_cast<double>(frame) / 44100);
    for (size_t c = 0; c < 2; ++c) {
      ASSERT_NEAR(ramp[frame * 2 + c], reference[frame * 2 + c] * volume, 1.01) << "frame " << frame;
    }
  }
  EXPECT_FLOAT_EQ(rising.volume(), 1.0f);  // held at the target once reached
}

TEST(OggStreamPlayerTest, AFadeEndsWhenItsTimeIsUpAndAFadeOutGoesIdle) {
  platform::UseManualClock(1000);
  FakeWaveStreams streams;
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(player.OpenImage(SineOgg(50000, 440, 0.5)));
  player.Start();
  ASSERT_TRUE(player.FadeTo(1000, 0, 0));  // music off: a fade from nothing to nothing plays on
  platform::AdvanceManualClock(1001);
  player.RunPass();
  EXPECT_FALSE(player.fading());
  EXPECT_EQ(player.playState(), PlayState::kPlaying);

  ASSERT_TRUE(player.FadeTo(1000, 0.4f, 0, FadeEnd::kIdle));
  platform::AdvanceManualClock(1000);
  player.RunPass();
  EXPECT_EQ(player.playState(), PlayState::kPlaying);  // not more than its duration yet
  platform::AdvanceManualClock(1);
  player.RunPass();
  EXPECT_EQ(player.playState(), PlayState::kIdle);
  EXPECT_EQ(player.volume(), 0.0f);
  platform::UseSystemClock();
}

TEST(OggStreamPlayerTest, FadeToRefusesLevelsOutsideTheRangeAndSetsAZeroLengthFadeAtOnce) {
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  player.SetVolume(0.25f);
  struct Case {
    int duration;
    float from, to;
  };
  for (const Case c : {Case{1000, 1.5f, 0}, Case{1000, -0.1f, 0}, Case{1000, 0, 1.5f}, Case{1000, 0, -0.1f},
                       Case{1000, 0, std::nanf("")}, Case{-1, 0, 1}}) {
    EXPECT_FALSE(player.FadeTo(c.duration, c.from, c.to)) << c.duration << " " << c.from << " " << c.to;
  }
  EXPECT_EQ(player.volume(), 0.25f);
  EXPECT_FALSE(player.fading());
  EXPECT_TRUE(player.FadeTo(0, 0.25f, 0.75f));
  EXPECT_EQ(player.volume(), 0.75f);
  EXPECT_FALSE(player.fading());
}

TEST(OggStreamPlayerTest, FilesThatCannotPlayAreRefused) {
  FakeWaveStreams streams;
  const tools::Bytes good = SineOgg(20000, 440, 0.5);
  tools::Bytes shortFile(good.begin(), good.begin() + 4095);
  // The identification header alone, then nothing the decoder can use up to the end of the
  // file: the end must end the header search rather than start it again.
  tools::Bytes headersNeverComplete(good.begin(), good.begin() + 58);
  headersNeverComplete.resize(3 * 4096 + 100, 0);
  tools::Bytes notVorbis = good;
  notVorbis[testing::kOggFirstPacketOffset + 1] = 'x';  // "vorbis" misspelt
  testing::RewriteOggPageChecksum(notVorbis, 0);
  tools::Bytes rate500 = good;  // a rate the stream refuses
  rate500[testing::kOggFirstPacketOffset + 12] = 0xF4, rate500[testing::kOggFirstPacketOffset + 13] = 0x01;
  rate500[testing::kOggFirstPacketOffset + 14] = 0, rate500[testing::kOggFirstPacketOffset + 15] = 0;
  testing::RewriteOggPageChecksum(rate500, 0);
  const tools::Bytes nineChannels = SineOgg(20000, 440, 0.5, 44100, 9);
  struct Case {
    const char* what;
    const tools::Bytes& file;
  };
  for (const Case c : {Case{"empty", {}}, Case{"shorter than a chunk", shortFile},
                       Case{"headers never complete", headersNeverComplete}, Case{"not vorbis", notVorbis},
                       Case{"500 Hz", rate500}, Case{"nine channels", nineChannels}}) {
    SCOPED_TRACE(c.what);
    OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
    EXPECT_FALSE(player.OpenImage(c.file));
    player.Start();
    EXPECT_TRUE(player.RunPass());  // a player that never sounds, and never breaks
    EXPECT_FALSE(player.isOpen());
  }
  EXPECT_EQ(streams.size(), 0u);
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  EXPECT_FALSE(player.Open("nowhere.ogg"));
}

TEST(OggStreamPlayerTest, DamagedPagesAreSkippedAndTheTrackPlaysOn) {
  FakeWaveStreams streams;
  tools::Bytes file = SineOgg(100000, 440, 0.5);
  for (size_t i = file.size() * 2 / 3; i < file.size() * 2 / 3 + 40; ++i)
    file[i] ^= 0x5A;  // sound, past the headers
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(player.OpenImage(file));
  player.Start();
  PlayFrames(player, streams.back(), 250000);
  EXPECT_GE(streams.back().played.size(), 250000u * 2);
}

TEST(OggStreamPlayerTest, CloseDropsWhatIsQueuedAndGivesEveryBufferBack) {
  FakeWaveStreams streams;
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(player.OpenImage(SineOgg(400000, 440, 0.5)));
  player.Start();
  for (int i = 0; i < 10; ++i) player.RunPass();
  EXPECT_EQ(streams.back().QueuedCount(),
            static_cast<size_t>(kMusicBufferCount));  // paced by the free buffers
  EXPECT_TRUE(player.Close());
  EXPECT_EQ(streams.back().resets, 1);
  EXPECT_TRUE(streams.back().closed);
  EXPECT_FALSE(player.RunPass());
  EXPECT_EQ(player.playState(), PlayState::kStopped);
}
// One chunk per 100 ms pass would fall behind real time above about 320 kbps: a pass feeds
// chunks until its buffer holds a quarter of a second.
TEST(OggStreamPlayerTest, EachPassQueuesAtLeastAQuarterSecondOfADenseTrack) {
  constexpr size_t kFrames = 3 * 44100;
  std::vector<int16_t> noise(kFrames * 2);
  uint32_t state = 12345;
  for (auto& sample : noise) {
    state = state * 1103515245u + 12345u;
    sample = static_cast<int16_t>(static_cast<int>(state >> 16) - 32768);
  }
  const tools::Bytes file = platform::EncodeOggVorbis(noise, 44100, 2, platform::OggVorbisSettings{1.0f});
  ASSERT_GT(file.size() * 8 / 3, 400000u);  // bits per second of the track
  FakeWaveStreams streams;
  OggStreamPlayer player(OggStreamPlayer::Worker::kManual);
  ASSERT_TRUE(player.OpenImage(file));
  player.Start();
  size_t played = 0;
  for (int pass = 0; pass < 8; ++pass) {
    ASSERT_TRUE(player.RunPass());
    ASSERT_EQ(streams.back().QueuedCount(), 1u);
    const size_t frames = streams.back().queue.front().size() / 2;
    played += frames;
    // Only the pass that reaches the end of the track may queue less.
    if (played % kFrames != 0) {
      EXPECT_GE(frames, 44100u / 4) << "pass " << pass;
    }
    streams.back().PlayNext();
  }
}

}  // namespace
}  // namespace zeq
