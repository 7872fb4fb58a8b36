#include "platform/wave_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/dummy_audio.h"

namespace zeq::platform {
namespace {

// The dummy device, paused: the test pulls the mixer itself.
class WaveStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeq::testing::UseDummyAudioDriver();
    ASSERT_TRUE(OpenAudioDevice());
    PauseAudioDevice(true);
  }
  void TearDown() override { CloseAudioDevice(); }

  std::vector<int16_t> Pull(size_t frames) {
    std::vector<int16_t> out(frames * kAudioChannels);
    GetAudioMixer().Mix(out.data(), frames);
    return out;
  }

  int done_ = 0;
  WaveStream::DoneCallback countDone_ = [this] { ++done_; };
};

TEST_F(WaveStreamTest, BuffersPlayInOrderAndEachIsDoneOnceItsLastFrameIsMixed) {
  auto stream = OpenWaveStream(kAudioRate, 2, countDone_);
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(stream->Write(std::vector<int16_t>{1, -1, 2, -2, 3, -3}));
  ASSERT_TRUE(stream->Write(std::vector<int16_t>{4, -4, 5, -5}));
  EXPECT_FALSE(stream->Write(std::vector<int16_t>{7}));  // half a frame
  EXPECT_EQ(Pull(2), (std::vector<int16_t>{1, -1, 2, -2}));
  EXPECT_EQ(done_, 0);
  EXPECT_EQ(Pull(1), (std::vector<int16_t>{3, -3}));
  EXPECT_EQ(done_, 1);
  // Runs dry: what is there, then silence, and the stream stays on the mixer.
  EXPECT_EQ(Pull(3), (std::vector<int16_t>{4, -4, 5, -5, 0, 0}));
  EXPECT_EQ(done_, 2);
  EXPECT_EQ(GetAudioMixer().SourceCount(), 1u);
  stream.reset();
  EXPECT_EQ(GetAudioMixer().SourceCount(), 0u);
}

TEST_F(WaveStreamTest, ResetDropsEveryQueuedBufferAndReportsEachDone) {
  auto stream = OpenWaveStream(22050, 1, countDone_);
  ASSERT_NE(stream, nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(stream->Write(std::vector<int16_t>(5000, 9000)));
  Pull(100);  // the first buffer is under way
  stream->Reset();
  EXPECT_EQ(done_, 3);
  EXPECT_EQ(Pull(4), std::vector<int16_t>(8, 0));
}

TEST_F(WaveStreamTest, OtherFormatsAreConvertedToTheDevicesAtTheirLevel) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case c : {Case{48000, 1}, Case{22050, 2}, Case{96000, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels");
    done_ = 0;
    auto stream = OpenWaveStream(c.rate, c.channels, countDone_);
    ASSERT_NE(stream, nullptr);
    // One second in buffers of a tenth, a constant level in the front channels.
    for (int i = 0; i < 10; ++i) {
      std::vector<int16_t> buffer(static_cast<size_t>(c.rate / 10 * c.channels), 0);
      for (size_t f = 0; f < buffer.size(); f += c.channels) buffer[f] = buffer[f + (c.channels > 1)] = 8000;
      ASSERT_TRUE(stream->Write(buffer));
    }
    std::vector<int16_t> out = Pull(kAudioRate + 2000);
    size_t sounding = 0;
    while (sounding < out.size() / 2 && out[out.size() - 2 - 2 * sounding] == 0) ++sounding;
    const size_t frames = out.size() / 2 - sounding;
    // The resampler holds back its last few dozen milliseconds until more sound arrives.
    EXPECT_LE(static_cast<double>(frames), kAudioRate + 128.0);
    EXPECT_GE(static_cast<double>(frames), kAudioRate - 1500.0);
    EXPECT_EQ(out[kAudioRate], out[kAudioRate + 1]);  // the middle of the second, in both channels
    if (c.channels <= 2) {
      EXPECT_NEAR(out[kAudioRate], 8000, 80);
    } else {
      EXPECT_GT(out[kAudioRate], 1000);  // front channels mixed down with the others
    }
    EXPECT_EQ(done_, 10);
  }
}

TEST_F(WaveStreamTest, FormatsOutsideTheBoundsAreRefused) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case c : {Case{kMinWavRate - 1, 2}, Case{kMaxWavRate + 1, 2}, Case{44100, 0}, Case{44100, 9}}) {
    EXPECT_EQ(OpenWaveStream(c.rate, c.channels, countDone_), nullptr) << c.rate << " Hz, " << c.channels;
  }
  EXPECT_EQ(OpenWaveStream(44100, 2, nullptr), nullptr);
  CloseAudioDevice();
  EXPECT_FALSE(WaveStreamsAvailable());
  EXPECT_EQ(OpenWaveStream(44100, 2, countDone_), nullptr);
  ASSERT_TRUE(OpenAudioDevice());
}

}  // namespace
}  // namespace zeq::platform
