/*
 * Plays short synthesised WAVs through the sound player and checks Play's result, the entry Find
 * returns and the number of sources left in the shared mixer. Each fixture test runs in its own
 * temporary folder. SetUp picks the dummy driver before Init opens the device and then pauses it,
 * so nothing but the test pulls samples. TearDown deletes the player, which gives the next test a
 * new one.
 */
#include "engine/sound_player.h"

#include <gtest/gtest.h>

#include "engine/game_options.h"
#include "platform/audio.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/temp_folder.h"
#include "tools/wav_synth.h"

namespace zeq {
namespace {

using testing::ScopedWorkingFolder;
using testing::TempFolder;
using testing::WriteTestFile;

// Two interleaved channels of 4410 samples, all at one level, so a mixed sample shows directly
// which sounds went into it.
std::vector<uint8_t> ShortWav(int16_t level) {
  return tools::EncodeWav(std::vector<int16_t>(2 * 4410, level), platform::kAudioRate, 2);
}

// Loose files in a fresh working folder stand in for the archives.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseDummyAudioDriver();
    player_ = GetSoundPlayer();
    player_->Init();
    platform::PauseAudioDevice(true);  // the test pulls from the mixer itself
  }
  void TearDown() override { DeleteSoundPlayer(); }

  size_t Voices() const { return platform::GetAudioMixer().SourceCount(); }

  // Keep folder_ ahead of working_: members are initialised in declaration order and working_
  // reads folder_.Path(). Destruction runs the other way round, so working_ goes first.
  TempFolder folder_;
  ScopedWorkingFolder working_{folder_.Path()};
  SoundPlayer* player_ = nullptr;
};

TEST_F(SoundPlayerTest, PlayingASoundTwiceStartsTwoOverlappingVoices) {
  WriteTestFile(folder_ / "zeq_wav09.wav", ShortWav(1000));
  EXPECT_EQ(player_->Play("zeq_wav09.wav"), 1);
  EXPECT_EQ(player_->Play("zeq_wav09.wav"), 1);
  EXPECT_EQ(Voices(), 2u);
  std::vector<int16_t> out(2);
  platform::GetAudioMixer().Mix(out.data(), 1);
  // The first left sample is 1000 + 1000, so both voices run from their start and are added
  // together.
  EXPECT_EQ(out[0], 2000);
  // Loaded once: the second play found the entry.
  ASSERT_NE(player_->Find("zeq_wav09.wav"), nullptr);
  EXPECT_EQ(player_->Find("zeq_wav09.wav")->loadCount, 1);
}

TEST_F(SoundPlayerTest, WhileSoundEffectsAreOffPlayTouchesNothing) {
  WriteTestFile(folder_ / "zeq_wav21.wav", ShortWav(1000));
  SetSoundEffectsEnabled(false);
  EXPECT_EQ(player_->Play("zeq_wav21.wav"), 1);
  // The result is 1 even for a name without a file: while effects are off it says nothing about
  // whether the sound exists.
  EXPECT_EQ(player_->Play("no_such_sound.wav"), 1);
  EXPECT_EQ(player_->Find("zeq_wav21.wav"), nullptr);
  EXPECT_EQ(player_->Find("no_such_sound.wav"), nullptr);
  EXPECT_EQ(Voices(), 0u);
  // The options' hook switches them back on.
  ASSERT_NE(GetOptionAppliers().setSoundEffectsEnabled, nullptr);
  GetOptionAppliers().setSoundEffectsEnabled(true);
  EXPECT_EQ(player_->Play("zeq_wav21.wav"), 1);
  EXPECT_EQ(Voices(), 1u);
}

TEST_F(SoundPlayerTest, AMissingSoundIsLookedUpOnce) {
  EXPECT_EQ(player_->Play("zeq_wav20.wav"), 0);
  // The failed load leaves an entry without a sound, and that entry answers the second Play.
  ASSERT_NE(player_->Find("zeq_wav20.wav"), nullptr);
  // Appearing later changes nothing: the archives are not searched on every play.
  WriteTestFile(folder_ / "zeq_wav20.wav", ShortWav(1000));
  EXPECT_EQ(player_->Play("zeq_wav20.wav"), 0);
  EXPECT_EQ(Voices(), 0u);
  // A loader handing the sound in fills the entry.
  EXPECT_NE(player_->LoadFromMemory("zeq_wav20.wav", ShortWav(500)), nullptr);
  EXPECT_EQ(player_->Play("zeq_wav20.wav"), 1);
  EXPECT_EQ(Voices(), 1u);
}

TEST_F(SoundPlayerTest, HandingInANameTwiceKeepsTheFirstSound) {
  const platform::SoundClip* first = player_->LoadFromMemory("voice.wav", ShortWav(111));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(player_->LoadFromMemory("voice.wav", ShortWav(999)), first);
  // The second image is counted but not used: loadCount goes to 2 while the sample stays 111, not
  // 999.
  EXPECT_EQ(player_->Find("voice.wav")->loadCount, 2);
  EXPECT_EQ(first->samples[0], 111);
  EXPECT_EQ(player_->LoadFromMemory("nothing.wav", {}), nullptr);
  // An empty image leaves no entry, unlike a Play that finds no file.
  EXPECT_EQ(player_->Find("nothing.wav"), nullptr);
}

TEST_F(SoundPlayerTest, NamesFromDataAreBareFileNames) {
  WriteTestFile(folder_ / "tap.wav", ShortWav(1000));
  // Both kinds of separator are cut off, leaving tap.wav, which lies in the working folder.
  EXPECT_EQ(player_->Play("..\\..\\sounds/tap.wav"), 1);
  EXPECT_NE(player_->Find("tap.wav"), nullptr);
  EXPECT_EQ(Voices(), 1u);
  // Case matters: another name is another sound.
  EXPECT_EQ(player_->Find("TAP.wav"), nullptr);
}

TEST_F(SoundPlayerTest, AnImageThatIsNoWavPlaysNothing) {
  const std::vector<uint8_t> junk(64, 0x5A);
  EXPECT_EQ(player_->LoadFromMemory("broken.wav", junk), nullptr);
  EXPECT_EQ(player_->Play("broken.wav"), 0);
  EXPECT_EQ(Voices(), 0u);
}

TEST_F(SoundPlayerTest, TheObserverHearsEveryRequestInOrderAsBareNames) {
  WriteTestFile(folder_ / "zeq_wav09.wav", ShortWav(1000));
  {
    testing::SoundRecorder recorder;
    player_->Play("zeq_wav09.wav");
    player_->Play("sounds/missing.wav");  // heard although it cannot be loaded
    SetSoundEffectsEnabled(false);
    player_->Play("zeq_wav09.wav");  // silence is not heard
    SetSoundEffectsEnabled(true);
    player_->Play("zeq_wav09.wav");
    // Four requests were made and three are heard. The second arrives without its folder, so names
    // are cut before the observer gets them.
    EXPECT_EQ(recorder.Played(), (std::vector<std::string>{"zeq_wav09.wav", "missing.wav", "zeq_wav09.wav"}));
  }
  // Gone with the recorder: playing on must not reach it.
  EXPECT_EQ(player_->Play("zeq_wav09.wav"), 1);
}

// Runs without the fixture because it ends the player itself; the sound comes from memory, so no
// folder is needed.
TEST(SoundPlayerLifetimeTest, ShutdownClosesTheDeviceAndReleasesEverySound) {
  testing::UseDummyAudioDriver();
  SoundPlayer* player = GetSoundPlayer();
  player->Init();
  EXPECT_TRUE(platform::IsAudioDeviceOpen());
  player->LoadFromMemory("a.wav", ShortWav(1));
  player->Shutdown();
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(GetOptionAppliers().setSoundEffectsEnabled, nullptr);
  EXPECT_EQ(player->Find("a.wav"), nullptr);
  EXPECT_EQ(GetSoundPlayer(), player) << "the player stays until DeleteSoundPlayer";
  DeleteSoundPlayer();
}

}  // namespace
}  // namespace zeq
