/*
 * Keeps one player per track name and cross-fades between them at a shared level. Play finds the
 * track through Get, which loads it on a miss, raises its player and sends the track started
 * before it down to idle. Mute, Unmute and the option hook change volume_ or musicFactor_, and
 * Apply then writes their product to each player. The constructor installs that hook and the
 * destructor takes it out again.
 */
#include "engine/music_manager.h"

#include <algorithm>

#include "engine/game_options.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace zeq {
namespace {

std::unique_ptr<MusicManager> gMusicManager;

// The option hook reaches the manager only while it exists; it never makes one.
void SetMusicEnabled(bool on) {
  if (gMusicManager == nullptr) return;
  if (on) {
    gMusicManager->EnableMusic();
  } else {
    gMusicManager->DisableMusic();
  }
}

}  // namespace

MusicManager::MusicManager() : deviceOpen_(platform::OpenAudioDevice()) {
  GetOptionAppliers().setMusicEnabled = &SetMusicEnabled;
}

MusicManager::~MusicManager() {
  ReleaseAll();
  // A hook that something else has put in meanwhile is left alone.
  if (GetOptionAppliers().setMusicEnabled == &SetMusicEnabled) GetOptionAppliers().setMusicEnabled = nullptr;
  if (deviceOpen_) platform::CloseAudioDevice();
}

void MusicManager::Play(std::string_view name) {
  MusicEntry* entry = Get(name);
  if (entry == nullptr) return;
  OggStreamPlayer& player = *entry->player;
  const bool current = !started_.empty() && started_.back() == name;
  if (current && player.playState() == PlayState::kPlaying) return;

  if (player.playState() == PlayState::kPlaying) {
    // Still fading out: back from where it is now.
    player.FadeTo(kMusicFadeMs, player.volume(), Level());
  } else {
    // Silence comes before Start: a worker could otherwise decode its first block at the level
    // left from last time.
    player.SetVolume(0);
    player.Start();
    player.FadeTo(kMusicFadeMs, 0, Level());
  }
  // Restarting an idle current track would otherwise list it twice, and the loop below would fade
  // out the player just started.
  started_.remove(entry->name);
  started_.push_back(entry->name);
  while (started_.size() > 1) {
    // A copy, as pop_front destroys the string in the list.
    const std::string previous = started_.front();
    started_.pop_front();
    if (OggStreamPlayer* old = PlayerOf(previous))
      old->FadeTo(kMusicFadeMs, old->volume(), 0, FadeEnd::kIdle);
  }
}

MusicEntry* MusicManager::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  auto found = entries_.find(name);
  if (found == entries_.end()) {
    Load(name);
    found = entries_.find(name);
  }
  found->second.lastUseMs = platform::NowMs();
  return &found->second;
}

int MusicManager::Load(std::string_view name, std::string_view secondName) {
  if (auto found = entries_.find(name); found != entries_.end()) {
    ++found->second.referenceCount;
    return 1;
  }
  MusicEntry& entry = entries_[std::string(name)];
  entry.name = std::string(name);
  entry.secondName = std::string(secondName);
  entry.referenceCount = 1;
  entry.player = std::make_unique<OggStreamPlayer>(worker_);
  return entry.player->Open(name) ? 1 : 0;
}

void MusicManager::Mute() {
  if (muted_) return;
  muted_ = true;
  savedVolume_ = volume_;
  volume_ = 0;
  Apply();
}

void MusicManager::Unmute() {
  muted_ = false;
  volume_ = savedVolume_;
  Apply();
}

void MusicManager::EnableMusic() {
  musicFactor_ = 1.0f;
  Apply();
}

void MusicManager::DisableMusic() {
  musicFactor_ = 0.0f;
  Apply();
}

void MusicManager::Apply() {
  const float level = Level();
  for (auto& [name, entry] : entries_) {
    // Ending the fade first lets a track on its way out go idle at once; it then takes the level
    // unheard, and Play sets it to 0 before the next start.
    entry.player->FinishFade();
    if (level <= 1.0f) entry.player->SetVolume(level);
  }
}

void MusicManager::ReleaseAll() {
  // Close joins the player's worker thread before the entry goes; pointers handed out by Get are
  // dead afterwards.
  for (auto& [name, entry] : entries_) entry.player->Close();
  entries_.clear();
  started_.clear();
}

void MusicManager::RunWorkerPasses() {
  for (auto& [name, entry] : entries_) entry.player->RunPass();
}

OggStreamPlayer* MusicManager::PlayerOf(const std::string& name) {
  auto found = entries_.find(name);
  return found != entries_.end() ? found->second.player.get() : nullptr;
}

MusicManager* GetMusicManager() {
  if (gMusicManager == nullptr) gMusicManager = std::make_unique<MusicManager>();
  return gMusicManager.get();
}

void DeleteMusicManager() {
  if (gMusicManager == nullptr) return;
  gMusicManager->ReleaseAll();
  gMusicManager.reset();
}

}  // namespace zeq
