/*
 * Plays WAV sounds by bare file name from a map of decoded clips. Play looks the name up, has
 * LoadFromArchive read and decode it on a miss, and hands the clip to the audio device; loaders
 * can fill the same map through LoadFromMemory. Init opens the device and Shutdown undoes it. The
 * on/off flag lives outside the player, and the options reach it through a hook.
 */
#include "engine/sound_player.h"

#include <atomic>
#include <memory>

#include "engine/archive.h"
#include "engine/game_options.h"
#include "platform/files.h"

namespace zeq {
namespace {

std::unique_ptr<SoundPlayer> gSoundPlayer;

std::atomic<bool> gSoundEffectsEnabled{true};

SoundPlayObserver& PlayObserver() {
  static SoundPlayObserver observer;
  return observer;
}

}  // namespace

int SoundPlayer::Init() {
  entries_.clear();
  SetSoundEffectsEnabled(true);
  // A repeated Init keeps the open device; after a failed open the flag stays false and the next
  // Init tries again.
  if (!deviceOpen_) deviceOpen_ = platform::OpenAudioDevice();
  GetOptionAppliers().setSoundEffectsEnabled = &SetSoundEffectsEnabled;
  return 1;
}

int SoundPlayer::Play(std::string_view name) {
  if (!SoundEffectsEnabled()) return 1;
  const std::string key(platform::BareFileName(name));
  if (PlayObserver()) PlayObserver()(key);
  // Play looks first and loads only on a miss, because LoadFromArchive raises loadCount for a
  // known name: ten plays of a sound that Play itself loaded leave it at 1.
  const SoundEntry* entry = Find(key);
  if (entry == nullptr) {
    LoadFromArchive(key);
    entry = Find(key);
  }
  if (entry == nullptr || entry->clip == nullptr) return 0;
  platform::PlayOnDevice(entry->clip);
  return 1;
}

const platform::SoundClip* SoundPlayer::LoadFromArchive(std::string_view name) {
  const std::string key(platform::BareFileName(name));
  if (auto found = entries_.find(key); found != entries_.end()) {
    ++found->second.loadCount;
    return found->second.clip.get();
  }
  SoundEntry& entry = Enter(key);
  if (auto image = GetArchive()->LoadFile(key)) entry.clip = platform::DecodeWav(*image);
  return entry.clip.get();
}

const platform::SoundClip* SoundPlayer::LoadFromMemory(std::string_view name,
                                                       std::span<const uint8_t> image) {
  const std::string key(platform::BareFileName(name));
  auto found = entries_.find(key);
  if (found != entries_.end() && found->second.clip != nullptr) {
    ++found->second.loadCount;
    return found->second.clip.get();
  }
  // An empty image enters nothing, so a later Play can still search the archives for a new name.
  if (image.empty()) return nullptr;
  // An entry left by a sound missing from the archives takes the image a loader now hands in.
  SoundEntry& entry = found != entries_.end() ? found->second : Enter(key);
  // Enter has already set the count of a new entry to 1. Inserting into a std::map leaves end()
  // valid, so this test still tells old from new.
  if (found != entries_.end()) ++entry.loadCount;
  entry.clip = platform::DecodeWav(image);
  return entry.clip.get();
}

void SoundPlayer::Shutdown() {
  platform::GetAudioMixer().StopClips();
  if (deviceOpen_) platform::CloseAudioDevice();
  deviceOpen_ = false;
  entries_.clear();
  if (GetOptionAppliers().setSoundEffectsEnabled == &SetSoundEffectsEnabled) {
    GetOptionAppliers().setSoundEffectsEnabled = nullptr;
  }
}

SoundPlayer::~SoundPlayer() {
  if (GetOptionAppliers().setSoundEffectsEnabled == &SetSoundEffectsEnabled) {
    GetOptionAppliers().setSoundEffectsEnabled = nullptr;
  }
}

const SoundEntry* SoundPlayer::Find(std::string_view name) const {
  auto found = entries_.find(name);
  return found != entries_.end() ? &found->second : nullptr;
}

SoundEntry& SoundPlayer::Enter(const std::string& key) {
  SoundEntry& entry = entries_[key];
  entry.name = key;
  entry.loadCount = 1;
  return entry;
}

SoundPlayer* GetSoundPlayer() {
  if (gSoundPlayer == nullptr) gSoundPlayer = std::make_unique<SoundPlayer>();
  return gSoundPlayer.get();
}

void DeleteSoundPlayer() {
  if (gSoundPlayer != nullptr) gSoundPlayer->Shutdown();
  gSoundPlayer.reset();
}

// This only stores the flag: switching it off keeps Play from starting sounds, while voices
// already started play on.
void SetSoundEffectsEnabled(bool on) { gSoundEffectsEnabled = on; }
bool SoundEffectsEnabled() { return gSoundEffectsEnabled; }

void SetSoundPlayObserver(SoundPlayObserver observer) { PlayObserver() = std::move(observer); }

}  // namespace zeq
