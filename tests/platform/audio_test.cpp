#include "platform/audio.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/dummy_audio.h"
#include "tools/wav_synth.h"

namespace zeq::platform {
namespace {

using tools::EncodeWav;

std::shared_ptr<const SoundClip> MakeClip(std::vector<int16_t> samples) {
  auto clip = std::make_shared<SoundClip>();
  clip->samples = std::move(samples);
  return clip;
}

std::vector<int16_t> Mix(AudioMixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * kAudioChannels, 12345);
  mixer.Mix(out.data(), frames);
  return out;
}

// The WAV with a chunk of `length` bytes (and its pad byte when odd) between "fmt " and "data".
std::vector<uint8_t> WithChunkBeforeData(std::vector<uint8_t> wav, uint32_t length) {
  constexpr size_t kDataChunk = 36;  // after "RIFF", its length, "WAVE" and a 16-byte "fmt "
  std::vector<uint8_t> chunk = {'L', 'I', 'S', 'T'};
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<uint8_t>(length >> (8 * i)));
  chunk.resize(chunk.size() + length + (length & 1), 'x');
  wav.insert(wav.begin() + kDataChunk, chunk.begin(), chunk.end());
  const auto riffLength = static_cast<uint32_t>(wav.size() - 8);
  for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<uint8_t>(riffLength >> (8 * i));
  return wav;
}

TEST(DecodeWavTest, DeviceFormatPassesThroughUnchanged) {
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1000, 7, -7};
  const std::vector<uint8_t> plain = EncodeWav(samples, kAudioRate, 2);
  // Chunks of odd length are followed by a pad byte, so the next one starts one byte later.
  for (const auto& image :
       {plain, WithChunkBeforeData(plain, 4), WithChunkBeforeData(plain, 3), WithChunkBeforeData(plain, 1)}) {
    auto clip = DecodeWav(image);
    ASSERT_NE(clip, nullptr) << "size " << image.size();
    EXPECT_EQ(clip->samples, samples) << "size " << image.size();
  }
}

TEST(DecodeWavTest, OtherRatesAndChannelCountsAreConvertedWhole) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case c : {Case{22050, 1}, Case{11025, 1}, Case{48000, 2}, Case{44100, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels");
    // Half a second of a constant level, long enough for the converter to work in pieces.
    std::vector<int16_t> samples(static_cast<size_t>(c.rate / 2 * c.channels), 8000);
    auto clip = DecodeWav(EncodeWav(samples, c.rate, c.channels));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(static_cast<double>(clip->FrameCount()), kAudioRate / 2.0, 64.0);
    ASSERT_EQ(clip->samples.size() % 2, 0u);
    const size_t middle = clip->FrameCount() / 2 * 2;
    EXPECT_NEAR(clip->samples[middle], 8000, 80);
    EXPECT_EQ(clip->samples[middle], clip->samples[middle + 1]);
  }
}

TEST(DecodeWavTest, RejectsWhatIsNoWav) {
  const std::vector<int16_t> samples(100, 5);
  std::vector<uint8_t> truncated = EncodeWav(samples, kAudioRate, 2);
  truncated.resize(30);
  std::vector<uint8_t> notRiff = EncodeWav(samples, kAudioRate, 2);
  notRiff[0] = 'X';
  std::vector<uint8_t> zeroChannels = EncodeWav(samples, kAudioRate, 2);
  zeroChannels[22] = 0;
  // A few hundred bytes at 1 Hz would convert to minutes of sound; SDL's resampler cannot size
  // its buffers for 5.8 MHz; four minutes at 8 kHz is longer than any sound effect.
  const std::vector<uint8_t> oneHertz = EncodeWav(std::vector<int16_t>(400, 5), 1, 2);
  const std::vector<uint8_t> sixMegahertz = EncodeWav(samples, 5811268, 2);
  const std::vector<uint8_t> fourMinutes = EncodeWav(std::vector<int16_t>(8000 * 240, 5), 8000, 1);
  // A data chunk that claims 4 GB in a file of a few hundred bytes: SDL would allocate the
  // claim and play what is there.
  std::vector<uint8_t> dataPastEnd = EncodeWav(samples, kAudioRate, 2);
  dataPastEnd[40] = 0x10, dataPastEnd[41] = 0x03, dataPastEnd[42] = 0x18, dataPastEnd[43] = 0xFC;
  for (const auto& image : {std::vector<uint8_t>{}, truncated, notRiff, zeroChannels, oneHertz, sixMegahertz,
                            fourMinutes, dataPastEnd}) {
    EXPECT_EQ(DecodeWav(image), nullptr) << "size " << image.size();
  }
}

TEST(DecodeWavTest, EmptyDataChunkGivesEmptyClip) {
  auto clip = DecodeWav(EncodeWav({}, kAudioRate, 2));
  // SDL may refuse a WAV without samples; either way nothing plays and nothing breaks.
  if (clip != nullptr) {
    EXPECT_EQ(clip->FrameCount(), 0u);
  }
}

TEST(AudioMixerTest, OverlappingVoicesOfOneClipAddUp) {
  AudioMixer mixer;
  auto clip = MakeClip({100, -100, 200, -200, 300, -300});
  mixer.PlayClip(clip);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{100, -100}));
  mixer.PlayClip(clip);  // starts from its own first frame while the first voice goes on
  EXPECT_EQ(mixer.SourceCount(), 2u);
  EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{300, -300, 500, -500}));
  // The first voice ended with that block; the second has one frame left, then silence.
  EXPECT_EQ(mixer.SourceCount(), 1u);
  EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{300, -300, 0, 0}));
  EXPECT_EQ(mixer.SourceCount(), 0u);
}

TEST(AudioMixerTest, ClipsSumsToTheSampleRange) {
  AudioMixer mixer;
  auto loud = MakeClip({30000, -30000});
  mixer.PlayClip(loud);
  mixer.PlayClip(loud);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{32767, -32768}));
}

TEST(AudioMixerTest, StopAllSilencesAndEmptyClipsStartNothing) {
  AudioMixer mixer;
  mixer.PlayClip(MakeClip(std::vector<int16_t>(1000, 50)));
  mixer.PlayClip(MakeClip({}));
  mixer.PlayClip(nullptr);
  EXPECT_EQ(mixer.SourceCount(), 1u);
  mixer.StopAll();
  EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
}

TEST(AudioMixerTest, CustomSourcesMixBesideClipsUntilTheyFinish) {
  struct Ramp : AudioSource {
    int left = 2;
    bool MixInto(int32_t* accumulator, size_t frames) override {
      for (size_t i = 0; i < frames * kAudioChannels; ++i) accumulator[i] += 10;
      return --left > 0;
    }
  };
  AudioMixer mixer;
  mixer.AddSource(std::make_shared<Ramp>());
  mixer.PlayClip(MakeClip({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{11, 12}));
  EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{13, 14}));
  EXPECT_EQ(mixer.SourceCount(), 1u);
}

TEST(AudioMixerTest, StopClipsLeavesOtherSourcesPlaying) {
  struct Hum : AudioSource {
    bool MixInto(int32_t* accumulator, size_t frames) override {
      for (size_t i = 0; i < frames * kAudioChannels; ++i) accumulator[i] += 3;
      return true;
    }
  };
  AudioMixer mixer;
  mixer.PlayClip(MakeClip(std::vector<int16_t>(100, 50)));
  mixer.AddSource(std::make_shared<Hum>());
  mixer.PlayClip(MakeClip(std::vector<int16_t>(100, 50)));
  mixer.StopClips();
  EXPECT_EQ(mixer.SourceCount(), 1u);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<int16_t>{3, 3}));
}

TEST(AudioDeviceTest, OpensOnTheDummyDriverAndCountsItsUsers) {
  zeq::testing::UseDummyAudioDriver();
  ASSERT_TRUE(OpenAudioDevice());
  ASSERT_TRUE(OpenAudioDevice());
  PauseAudioDevice(true);
  EXPECT_TRUE(PlayOnDevice(MakeClip(std::vector<int16_t>(44100 * 2, 1))));
  EXPECT_EQ(GetAudioMixer().SourceCount(), 1u);
  CloseAudioDevice();
  EXPECT_TRUE(IsAudioDeviceOpen());
  CloseAudioDevice();
  EXPECT_FALSE(IsAudioDeviceOpen());
  EXPECT_EQ(GetAudioMixer().SourceCount(), 0u);
  // Without a device nothing would ever drain the voices, so none is started.
  EXPECT_FALSE(PlayOnDevice(MakeClip({1, 1})));
  EXPECT_EQ(GetAudioMixer().SourceCount(), 0u);
}

}  // namespace
}  // namespace zeq::platform
