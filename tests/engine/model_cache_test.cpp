/*
 * Takes one tile model through the shared cache: first load, hit, counted load, a name with no
 * model behind it, device reset and final release. Each step relies on the reference counts left
 * by the one before, so their order matters.
 */
#include "engine/model_cache.h"

#include <gtest/gtest.h>

#include "engine/graphics_device.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/demo_models.h"

namespace zeq {
namespace {

TEST(ModelCacheTest, LoadsOnceCountsReferencesAndReleasesAll) {
  testing::ModelScene scene;
  if (!scene.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  scene.AddFile(kTileModel, tools::MakeTileModel());
  ModelCache* cache = GetModelCache();
  EXPECT_EQ(cache->Get(""), nullptr);

  ModelEntry* tile = cache->Get(kTileModel);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->refCount, 1);
  EXPECT_EQ(tile->archiveName, "zeq1000.pr6");
  EXPECT_FLOAT_EQ(tile->model->boxMax.z, tools::kTileLength / 2);
  EXPECT_EQ(cache->Get(kTileModel), tile);  // a hit adds no reference
  // Unlike a repeated Get, Load on a cached name adds a reference, taking the count from 1 to 2.
  EXPECT_EQ(cache->Load("zeq1000.pr6", kTileModel), 1);
  EXPECT_EQ(tile->refCount, 2);

  ModelEntry* missing = cache->Get("missing.x");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->model->frames.empty());
  EXPECT_FLOAT_EQ(missing->model->boxMax.x, 0);

  // A device reset drops every model, whatever its references.
  GetDeviceResourceHooks().releaseModels();
  EXPECT_EQ(cache->EntryCount(), 0u);
  // The name loads afresh: 1 rather than 3 shows that the old count went with its entry.
  EXPECT_EQ(cache->Get(kTileModel)->refCount, 1);
  cache->ReleaseAll();
  EXPECT_EQ(cache->EntryCount(), 0u);
}

}  // namespace
}  // namespace zeq
