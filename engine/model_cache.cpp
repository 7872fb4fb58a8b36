#include "engine/model_cache.h"

#include <memory>

#include "engine/graphics_device.h"

namespace zeq {
namespace {

std::unique_ptr<ModelCache> gModelCache;

// Models live on the device: they go before a reset and load again on their next use.
void ReleaseModelsHook() {
  if (gModelCache != nullptr) gModelCache->ReleaseAll();
}

}  // namespace

ModelEntry* ModelCache::Get(std::string_view fileName) {
  if (fileName.empty()) return nullptr;
  auto it = models_.find(fileName);
  if (it == models_.end()) {
    Load(kDefaultModelArchive, fileName);
    it = models_.find(fileName);
  }
  return &it->second;
}

int ModelCache::Load(std::string_view archiveName, std::string_view fileName) {
  auto [it, inserted] = models_.try_emplace(std::string(fileName));
  ModelEntry& entry = it->second;
  if (!inserted) {
    ++entry.refCount;
    return 1;
  }
  entry.fileName = fileName;
  entry.archiveName = archiveName;
  entry.refCount = 1;
  entry.model = std::make_unique<XModel>();
  // A failed load leaves the model empty, which draws nothing; the entry stays so that the
  // file is not read again on every frame.
  LoadXModel(fileName, entry.model.get());
  return 1;
}

void ModelCache::ReleaseAll() { models_.clear(); }

ModelCache* GetModelCache() {
  if (gModelCache == nullptr) {
    gModelCache = std::make_unique<ModelCache>();
    GetDeviceResourceHooks().releaseModels = ReleaseModelsHook;
  }
  return gModelCache.get();
}

void DeleteModelCache() {
  if (GetDeviceResourceHooks().releaseModels == ReleaseModelsHook)
    GetDeviceResourceHooks().releaseModels = nullptr;
  gModelCache.reset();
}

}  // namespace zeq
