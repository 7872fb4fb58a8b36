// The screens' intro, outro and background scenes (the opening credits, the loading screen,
// the character select's, gallery's, standings' and reward screen's pictures and the exit
// button), kept by file name for the whole run and stepped picture by picture; their command
// steps are only passed over. Every operation loads the scene first when its name is new or
// its scene was released, so any operation may load it. Names compare byte by byte: two names
// differing in letter case are two entries.
//
// A scene found nowhere, or malformed, is an entry with no steps: it draws nothing, is at its
// end and reports its progress as 1.0, so no screen waits on it for ever.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/pg8_scene.h"

namespace zeq {

class SceneManager {
 public:
  // A new scene under the name (replacing the entry's), read through the archive and parsed;
  // it starts at step 0 with the loop flag cleared.
  void Load(std::string_view name);
  // Back to step 0, the loop flag cleared, the opening text pending.
  void Start(std::string_view name);
  void SetLoop(std::string_view name, int flag);
  int IsAtEnd(std::string_view name);
  float GetProgress(std::string_view name);
  // Draws the current step when it is a picture step and moves to the next; always 1.
  int DrawAndAdvance(std::string_view name);
  void Advance(std::string_view name);
  // Draws the current step when it is a picture step; the index does not move.
  void Draw(std::string_view name, const Pg8Offset* offset, float alpha);
  // Every scene deleted (its pictures go with the device); the names stay.
  void ReleaseAll();
  // Load for every name, in name order: each scene restarts with its loop flag cleared.
  void ReloadAll();

  // The entry's scene, without loading; null for a new name or a released scene.
  const Pg8Scene* Find(std::string_view name) const;

 private:
  Pg8Scene& SceneOf(std::string_view name);

  std::map<std::string, std::unique_ptr<Pg8Scene>, std::less<>> scenes_;
};

// Made on first use; it then fills the device's releaseScenes and reloadScenes hooks, which
// DeleteSceneManager clears again.
SceneManager* GetSceneManager();
void DeleteSceneManager();

}  // namespace zeq
