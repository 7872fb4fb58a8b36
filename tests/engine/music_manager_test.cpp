#include "engine/music_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/game_options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/fake_wave_stream.h"
#include "tests/support/mixer_recording.h"
#include "tests/support/music_fixture.h"
#include "tests/support/temp_folder.h"

namespace zeq {
namespace {

using testing::SineOgg;
using testing::ToneLevel;
using testing::WriteTestFile;

constexpr double kLow = 440;   // "a.ogg"
constexpr double kHigh = 660;  // "b.ogg"
constexpr double kToneAmplitude = 0.5;

// Two tracks told apart by their tones, loose files in a fresh working folder, the manual
// clock, and players without threads of their own.
class MusicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseDummyAudioDriver();
    platform::UseManualClock(5000);
    WriteTestFile(folder_ / "a.ogg", SineOgg(3 * 44100, kLow, kToneAmplitude));
    WriteTestFile(folder_ / "b.ogg", SineOgg(2 * 44100 + 123, kHigh, kToneAmplitude));
    WriteTestFile(folder_ / "c.ogg", SineOgg(44100, 550, kToneAmplitude));
    music_ = GetMusicManager();
    music_->UseManualWorkers();
  }
  void TearDown() override {
    DeleteMusicManager();
    platform::UseSystemClock();
  }

  OggStreamPlayer& Player(const char* name) { return *music_->Get(name)->player; }
  // 100 ms of the worker's time, everything queued played at once.
  void Step(int passes = 1) {
    for (int i = 0; i < passes; ++i) {
      platform::AdvanceManualClock(100);
      music_->RunWorkerPasses();
      for (size_t s = 0; s < fakes_->size(); ++s) (*fakes_)[s].PlayAll();
    }
  }
  std::vector<std::string> Started() const { return {music_->started().begin(), music_->started().end()}; }

  std::filesystem::path startFolder_ = std::filesystem::current_path();
  testing::TempFolder folder_;
  testing::ScopedWorkingFolder working_{folder_.Path()};
  std::unique_ptr<testing::FakeWaveStreams> fakes_ = std::make_unique<testing::FakeWaveStreams>();
  MusicManager* music_ = nullptr;
};

TEST_F(MusicManagerTest, PlayFadesTheNewTrackInAndThePreviousOneOutUntilItIsIdle) {
  music_->Play("a.ogg");
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kPlaying);
  Step(11);
  EXPECT_FALSE(Player("a.ogg").fading());
  EXPECT_FLOAT_EQ(Player("a.ogg").volume(), kMusicVolume);

  music_->Play("a.ogg");  // already current: nothing changes
  EXPECT_FALSE(Player("a.ogg").fading());
  music_->Play("");
  EXPECT_EQ(Started(), std::vector<std::string>{"a.ogg"});

  music_->Play("b.ogg");
  EXPECT_EQ(Started(), std::vector<std::string>{"b.ogg"});
  EXPECT_TRUE(Player("a.ogg").fading());
  EXPECT_TRUE(Player("b.ogg").fading());
  Step(11);
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kIdle);
  EXPECT_EQ(Player("a.ogg").volume(), 0.0f);
  EXPECT_EQ(Player("b.ogg").playState(), PlayState::kPlaying);
  EXPECT_FLOAT_EQ(Player("b.ogg").volume(), kMusicVolume);
}

TEST_F(MusicManagerTest, ATrackPlayedAgainWhileFadingOutComesBackFromItsPresentLevel) {
  music_->Play("a.ogg");
  Step(11);
  music_->Play("b.ogg");
  Step(1);  // a on its way down, b on its way up
  const float aLevel = Player("a.ogg").volume();
  const float bLevel = Player("b.ogg").volume();
  ASSERT_GT(aLevel, 0.0f);
  ASSERT_LT(aLevel, kMusicVolume);
  ASSERT_GT(bLevel, 0.0f);

  music_->Play("a.ogg");
  EXPECT_EQ(Started(), std::vector<std::string>{"a.ogg"});
  EXPECT_EQ(Player("a.ogg").volume(), aLevel);  // no jump
  EXPECT_EQ(Player("b.ogg").volume(), bLevel);  // fades out from where it was, not from full
  Step(11);
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kPlaying);
  EXPECT_FLOAT_EQ(Player("a.ogg").volume(), kMusicVolume);
  EXPECT_EQ(Player("b.ogg").playState(), PlayState::kIdle);
}

TEST_F(MusicManagerTest, ATrackStartedWhileMusicIsOffIsHeardWhenMusicComesOn) {
  music_->DisableMusic();
  music_->Play("a.ogg");
  Step(15);
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kPlaying);
  EXPECT_EQ(Player("a.ogg").volume(), 0.0f);
  music_->EnableMusic();
  EXPECT_FLOAT_EQ(Player("a.ogg").volume(), kMusicVolume);

  // Off in the middle of a cross-fade: every track silent at once, and no ramp raises one.
  music_->Play("b.ogg");
  Step(3);
  music_->DisableMusic();
  Step(5);
  EXPECT_EQ(Player("b.ogg").volume(), 0.0f);
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kIdle);
  EXPECT_EQ(Player("b.ogg").playState(), PlayState::kPlaying);
}

TEST_F(MusicManagerTest, MuteEndsEveryFadeAndUnmuteRestoresTheLevel) {
  music_->Play("a.ogg");
  Step(11);
  music_->Play("b.ogg");
  Step(3);
  music_->Mute();
  music_->Mute();  // a second Mute keeps the level saved by the first
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kIdle);
  EXPECT_FALSE(Player("b.ogg").fading());
  EXPECT_EQ(Player("b.ogg").volume(), 0.0f);
  Step(12);
  EXPECT_EQ(Player("b.ogg").volume(), 0.0f);

  // Screens change while inactive: the new track fades in to nothing and plays on.
  music_->Play("c.ogg");
  Step(12);
  EXPECT_EQ(Player("c.ogg").playState(), PlayState::kPlaying);
  EXPECT_EQ(Player("b.ogg").playState(), PlayState::kIdle);

  music_->Unmute();
  EXPECT_FLOAT_EQ(Player("c.ogg").volume(), kMusicVolume);
  EXPECT_FLOAT_EQ(music_->volume(), kMusicVolume);
}

TEST_F(MusicManagerTest, ATrackThatCannotPlayKeepsItsSilentEntry) {
  WriteTestFile(folder_ / "short.ogg", std::vector<uint8_t>(100, 'O'));
  EXPECT_EQ(music_->Load("nowhere.ogg"), 0);
  EXPECT_EQ(music_->Load("short.ogg"), 0);
  EXPECT_EQ(music_->Load("nowhere.ogg"), 1);  // entered: counted, not opened again
  EXPECT_EQ(music_->Get("nowhere.ogg")->referenceCount, 2);
  music_->Play("a.ogg");
  music_->Play("nowhere.ogg");
  Step(12);
  EXPECT_EQ(Started(), std::vector<std::string>{"nowhere.ogg"});
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kIdle);
  EXPECT_FALSE(Player("nowhere.ogg").isOpen());
  EXPECT_EQ(fakes_->size(), 1u);  // only a.ogg opened a stream
}

TEST_F(MusicManagerTest, TheMusicOptionReachesTheManagerOnlyWhileItExists) {
  ASSERT_NE(GetOptionAppliers().setMusicEnabled, nullptr);
  GameOptions options;
  options.committed[0] &= ~kOptionMusic;
  options.RevertAndApply();
  EXPECT_EQ(music_->musicFactor(), 0.0f);
  options.committed[0] |= kOptionMusic;
  options.RevertAndApply();
  EXPECT_EQ(music_->musicFactor(), 1.0f);
  DeleteMusicManager();
  EXPECT_EQ(GetOptionAppliers().setMusicEnabled, nullptr);
  options.RevertAndApply();  // no hook, and nothing made
  music_ = GetMusicManager();
  EXPECT_EQ(music_->musicFactor(), 1.0f);
}

// Through the real mixer: the old tone falls to silence while the new one rises to the music
// level, told apart by frequency. The recording is left beside the test program to listen to.
TEST_F(MusicManagerTest, ACrossFadeThroughTheMixer) {
  fakes_.reset();
  ASSERT_TRUE(platform::OpenAudioDevice());
  platform::PauseAudioDevice(true);
  testing::MixerRecording recording;
  const auto stepAndPull = [&](int passes) {
    for (int i = 0; i < passes; ++i) {
      platform::AdvanceManualClock(100);
      music_->RunWorkerPasses();
      recording.Pull(4410);
    }
  };
  music_->Play("a.ogg");
  stepAndPull(30);
  music_->Play("b.ogg");
  stepAndPull(60);
  recording.WriteWav(startFolder_ / "music_crossfade.wav");
  platform::CloseAudioDevice();

  const auto& samples = recording.samples();
  const auto level = [&](double hz, size_t second10) {
    return ToneLevel(samples, 2, 44100, hz, second10 * 4410, 4410);
  };
  const double full = kToneAmplitude * kMusicVolume;
  EXPECT_NEAR(level(kLow, 25), full, 0.02);
  EXPECT_LT(level(kHigh, 25), 0.005);
  EXPECT_NEAR(level(kHigh, 85), full, 0.02);
  EXPECT_LT(level(kLow, 85), 0.005);
  // In between the old tone only falls and the new one only rises, through a stretch where
  // both are heard.
  bool both = false;
  for (size_t t = 26; t < 85; ++t) {
    EXPECT_LE(level(kLow, t + 1), level(kLow, t) + 0.005) << t;
    EXPECT_GE(level(kHigh, t + 1), level(kHigh, t) - 0.005) << t;
    both = both || (level(kLow, t) > 0.05 && level(kHigh, t) > 0.05);
  }
  EXPECT_TRUE(both);
  EXPECT_EQ(Player("a.ogg").playState(), PlayState::kIdle);
}

// Teardown closes four players with threads of their own, also when the device has stopped
// pulling and every worker waits for a free buffer.
TEST(MusicManagerTeardownTest, ClosesFourPlayingTracks) {
  testing::UseDummyAudioDriver();
  testing::TempFolder folder;
  testing::ScopedWorkingFolder working(folder.Path());
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    MusicManager* music = GetMusicManager();
    const char* names[] = {"title.ogg", "select.ogg", "config.ogg", "play.ogg"};
    for (const char* name : names) WriteTestFile(folder / name, SineOgg(20000, 440, 0.3));
    platform::PauseAudioDevice(paused);
    for (const char* name : names) {
      music->Play(name);
      music->Get(name)->player->Start();
      music->Get(name)->player->SetVolume(0.1f);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    for (const char* name : names) EXPECT_TRUE(music->Get(name)->player->isOpen()) << name;
    DeleteMusicManager();
    EXPECT_EQ(platform::GetAudioMixer().SourceCount(), 0u);
  }
}

}  // namespace
}  // namespace zeq
