// Every short sound of the game (clicks, tile sounds, calls, wins, chimes and the sounds packed
// in scenes and character files) is a WAV played by name. Each sound is decoded once, on its
// first use from the archives or when a loader hands its image in, and kept for the run; every
// play starts a new voice, so a sound played again while it still sounds overlaps itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"

namespace zeq {

struct SoundEntry {
  std::string name;
  int loadCount = 0;
  // The decoded sound; null when the file was found nowhere or is no WAV we can read. Such an
  // entry stays, so a missing sound is looked up once, not on every play.
  std::shared_ptr<const platform::SoundClip> clip;
};

class SoundPlayer {
 public:
  // Empties the map, switches sound effects on, opens the audio device and installs the
  // option hook. Result 1 (a machine without audio simply stays silent).
  int Init();
  // 1 when the sound started (or sound effects are off), 0 when it cannot be loaded.
  int Play(std::string_view name);
  // The decoded sound under `name`, read from the archives on first use; nullptr for none.
  const platform::SoundClip* LoadFromArchive(std::string_view name);
  // The same for a WAV image a loader hands in; a name already entered keeps its first sound.
  const platform::SoundClip* LoadFromMemory(std::string_view name, std::span<const uint8_t> image);
  // Stops every voice, closes the device, releases every sound and removes the option hook;
  // Init brings it back. DeleteSoundPlayer shuts the player down first.
  void Shutdown();
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  const SoundEntry* Find(std::string_view name) const;

 private:
  SoundEntry& Enter(const std::string& key);

  std::map<std::string, SoundEntry, std::less<>> entries_;
  bool deviceOpen_ = false;
};

SoundPlayer* GetSoundPlayer();
void DeleteSoundPlayer();

// Sounds play only while this is on; Init, the options' Cancel and the options screens set it.
void SetSoundEffectsEnabled(bool on);
bool SoundEffectsEnabled();

// Tests: told the bare name of every sound Play is asked for while sound effects are on, in
// order, whether or not the sound can be loaded. None is installed by default; an empty
// function removes it.
using SoundPlayObserver = std::function<void(std::string_view name)>;
void SetSoundPlayObserver(SoundPlayObserver observer);

}  // namespace zeq
