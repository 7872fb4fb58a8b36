// Background music by track name: one OggStreamPlayer per track, kept for the run. Playing a
// track fades it in over a second and fades the one before it out; the music option and the
// application's activation scale every track's level.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ogg_stream_player.h"

namespace zeq {

constexpr int kMusicFadeMs = 1000;
constexpr float kMusicVolume = 0.4f;

struct MusicEntry {
  std::string name;
  std::string secondName;  // kept as the caller gave it; nothing reads it
  int referenceCount = 0;
  std::unique_ptr<OggStreamPlayer> player;  // a track that failed to open keeps a silent player
  uint32_t lastUseMs = 0;
};

class MusicManager {
 public:
  // Opens the audio device and installs the music option's hook.
  MusicManager();
  ~MusicManager();
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;

  // Makes `name` the current track: it fades in from its present level (0 when it was idle)
  // and the track that was current fades out and then goes idle. A track that is already
  // current, or an empty name, changes nothing.
  void Play(std::string_view name);
  // The entry of a track, loaded on a miss; nullptr for an empty name.
  MusicEntry* Get(std::string_view name);
  // 1 when the track is (or was already) entered and opened, 0 when it cannot be opened (the
  // entry stays, silent).
  int Load(std::string_view name, std::string_view secondName = {});

  // The application went inactive / active again. A second Mute keeps the level saved by the
  // first.
  void Mute();
  void Unmute();
  void EnableMusic();
  void DisableMusic();

  // Closes every player and empties the map.
  void ReleaseAll();

  // Track names in the order they were started; the last one is current.
  const std::list<std::string>& started() const { return started_; }
  float volume() const { return volume_; }
  float musicFactor() const { return musicFactor_; }

  // Tests: players made from now on have no thread of their own; RunWorkerPasses runs one pass
  // of each in map order.
  void UseManualWorkers() { worker_ = OggStreamPlayer::Worker::kManual; }
  void RunWorkerPasses();

 private:
  float Level() const { return musicFactor_ * volume_; }
  // Every fade ends at once (so no ramp raises a track past a level just set) and every player
  // takes the current level.
  void Apply();
  OggStreamPlayer* PlayerOf(const std::string& name);

  std::map<std::string, MusicEntry, std::less<>> entries_;
  float volume_ = kMusicVolume;
  float savedVolume_ = kMusicVolume;
  float musicFactor_ = 1.0f;
  bool muted_ = false;
  std::list<std::string> started_;
  OggStreamPlayer::Worker worker_ = OggStreamPlayer::Worker::kThread;
  bool deviceOpen_ = false;
};

MusicManager* GetMusicManager();
// Closes the players first, then deletes the manager.
void DeleteMusicManager();

}  // namespace zeq
