/*
 * Plays scenes by file name. The playing and drawing operations go through SceneOf, which finds
 * the entry or has Load read and parse it, and then pass the call on to the Pg8Scene.
 * GetSceneManager makes the single manager and hooks it into the graphics device. Around a device
 * reset those hooks empty the entries and then fill them again, so a reference from SceneOf must
 * not be kept across a reset.
 */
#include "engine/scene_manager.h"

#include "engine/archive.h"
#include "engine/graphics_device.h"

namespace zeq {
namespace {

std::unique_ptr<SceneManager> gSceneManager;

// Scenes hold pictures on the device: they go before a reset and are parsed again after it.
void ReleaseScenesHook() {
  if (gSceneManager != nullptr) gSceneManager->ReleaseAll();
}

void ReloadScenesHook() {
  if (gSceneManager != nullptr) gSceneManager->ReloadAll();
}

std::unique_ptr<Pg8Scene> ReadScene(std::string_view name) {
  auto scene = std::make_unique<Pg8Scene>();
  // A file found nowhere is not parsed: the entry keeps a scene without steps.
  if (auto bytes = GetArchive()->LoadFile(name)) scene->Parse(*bytes);
  return scene;
}

}  // namespace

void SceneManager::Load(std::string_view name) { scenes_[std::string(name)] = ReadScene(name); }

// ReadScene never gives null, so after Load the entry holds a scene, if only one without steps,
// and the dereference at the end is valid.
Pg8Scene& SceneManager::SceneOf(std::string_view name) {
  auto found = scenes_.find(name);
  if (found == scenes_.end() || found->second == nullptr) {
    Load(name);
    // Load may have inserted the name, and the iterator from before it would still be end().
    found = scenes_.find(name);
  }
  return *found->second;
}

void SceneManager::Start(std::string_view name) { SceneOf(name).Restart(0); }

void SceneManager::SetLoop(std::string_view name, int flag) { SceneOf(name).SetLoop(flag); }

int SceneManager::IsAtEnd(std::string_view name) { return SceneOf(name).IsAtEnd(); }

float SceneManager::GetProgress(std::string_view name) { return SceneOf(name).GetProgress(); }

int SceneManager::DrawAndAdvance(std::string_view name) {
  SceneOf(name).DrawAndAdvance();
  return 1;
}

void SceneManager::Advance(std::string_view name) { SceneOf(name).Advance(); }

void SceneManager::Draw(std::string_view name, const Pg8Offset* offset, float alpha) {
  Pg8Scene& scene = SceneOf(name);
  scene.DrawPicture(scene.currentStep(), alpha, offset);
}

void SceneManager::ReleaseAll() {
  for (auto& [name, scene] : scenes_) scene.reset();
}

void SceneManager::ReloadAll() {
  for (auto& [name, scene] : scenes_) scene = ReadScene(name);
}

const Pg8Scene* SceneManager::Find(std::string_view name) const {
  auto found = scenes_.find(name);
  return found != scenes_.end() ? found->second.get() : nullptr;
}

SceneManager* GetSceneManager() {
  if (gSceneManager == nullptr) {
    gSceneManager = std::make_unique<SceneManager>();
    GetDeviceResourceHooks().releaseScenes = ReleaseScenesHook;
    GetDeviceResourceHooks().reloadScenes = ReloadScenesHook;
  }
  return gSceneManager.get();
}

void DeleteSceneManager() {
  DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  // A hook is cleared only while it is still the one set here, so one installed by other code
  // stays.
  if (hooks.releaseScenes == ReleaseScenesHook) hooks.releaseScenes = nullptr;
  if (hooks.reloadScenes == ReloadScenesHook) hooks.reloadScenes = nullptr;
  gSceneManager.reset();
}

}  // namespace zeq
