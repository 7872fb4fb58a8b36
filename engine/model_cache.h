// Every XModel by file name: a model loads on its first use and stays until ReleaseAll, which
// runs before a device reset; models then load again on their next use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/model_names.h"
#include "engine/x_model.h"

namespace zeq {

struct ModelEntry {
  std::string fileName;
  std::string archiveName;
  int refCount = 0;
  std::unique_ptr<XModel> model;  // never null; empty when the file could not be loaded
};

class ModelCache {
 public:
  // Null only for an empty name; otherwise the entry, loaded on a miss. A file that is missing
  // or malformed gives an entry whose model draws nothing and has zero bounds.
  ModelEntry* Get(std::string_view fileName);
  // 1 always: a cached name only gains a reference.
  int Load(std::string_view archiveName, std::string_view fileName);
  // Deletes every model; reference counts do not keep an entry.
  void ReleaseAll();

  size_t EntryCount() const { return models_.size(); }

 private:
  std::map<std::string, ModelEntry, std::less<>> models_;
};

inline constexpr char kDefaultModelArchive[] = "zeq1000.pr6";

ModelCache* GetModelCache();
void DeleteModelCache();

}  // namespace zeq
