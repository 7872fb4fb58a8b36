#include "engine/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/texture_cache.h"
#include "tests/engine/pg8_fixture.h"

namespace zeq {
namespace {

using testing::Pg8Fixture;

class SceneManagerTest : public Pg8Fixture {
 protected:
  void WritePictures(const std::string& name, int count) {
    WriteScene(name, SceneOf(std::vector<Pg8Step>(static_cast<size_t>(count), PictureWith(LayerOf(0)))));
  }
};

TEST_F(SceneManagerTest, AnyOperationLoadsANewName) {
  WritePictures("three.pg8", 3);
  WritePictures("one.pg8", 1);
  SceneManager* scenes = GetSceneManager();
  EXPECT_EQ(scenes->IsAtEnd("three.pg8"), 0);
  ASSERT_NE(scenes->Find("three.pg8"), nullptr);
  EXPECT_NE(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);
  EXPECT_EQ(scenes->GetProgress("one.pg8"), 1.0f);

  scenes->Start("three.pg8");
  EXPECT_EQ(scenes->GetProgress("three.pg8"), 0.0f);
  EXPECT_EQ(scenes->DrawAndAdvance("three.pg8"), 1);
  EXPECT_EQ(scenes->GetProgress("three.pg8"), 0.5f);
  scenes->Advance("three.pg8");
  EXPECT_EQ(scenes->IsAtEnd("three.pg8"), 1);
  scenes->Draw("three.pg8", nullptr, 1.0f);  // draws without moving
  EXPECT_EQ(scenes->Find("three.pg8")->currentStep(), 2);
}

TEST_F(SceneManagerTest, NamesDifferingInCaseAreTwoEntries) {
  WritePictures("case.pg8", 3);
  WritePictures("CASE.pg8", 3);
  SceneManager* scenes = GetSceneManager();
  scenes->Advance("case.pg8");
  scenes->Start("CASE.pg8");
  ASSERT_NE(scenes->Find("case.pg8"), scenes->Find("CASE.pg8"));
  EXPECT_EQ(scenes->Find("case.pg8")->currentStep(), 1);
  EXPECT_EQ(scenes->Find("CASE.pg8")->currentStep(), 0);
}

TEST_F(SceneManagerTest, AMissingSceneIsAtItsEndAndDrawsNothing) {
  SceneManager* scenes = GetSceneManager();
  EXPECT_EQ(scenes->IsAtEnd("nowhere.pg8"), 1);
  EXPECT_EQ(scenes->GetProgress("nowhere.pg8"), 1.0f);
  EXPECT_EQ(scenes->DrawAndAdvance("nowhere.pg8"), 1);
  scenes->SetLoop("nowhere.pg8", 1);
  scenes->Advance("nowhere.pg8");
  ASSERT_NE(scenes->Find("nowhere.pg8"), nullptr);
  EXPECT_EQ(scenes->Find("nowhere.pg8")->stepCount(), 0);
  EXPECT_EQ(scenes->Find("nowhere.pg8")->currentStep(), 0);
}

// A device reset drops every scene with the device's pictures and parses each again: it
// restarts with its loop flag cleared and its pictures registered anew.
TEST_F(SceneManagerTest, AResetReloadsEveryScene) {
  WritePictures("loading.pg8", 3);
  WritePictures("credit.pg8", 3);
  SceneManager* scenes = GetSceneManager();
  scenes->Start("loading.pg8");
  scenes->SetLoop("loading.pg8", 1);
  scenes->Advance("loading.pg8");
  scenes->Advance("credit.pg8");

  graphics_->ForceReset();
  const Pg8Scene* after = scenes->Find("loading.pg8");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->currentStep(), 0);
  EXPECT_EQ(after->loopFlag(), 0);
  EXPECT_EQ(scenes->Find("credit.pg8")->currentStep(), 0);
  EXPECT_NE(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);

  // A released scene comes back on its next use, also without a reload.
  scenes->ReleaseAll();
  EXPECT_EQ(scenes->Find("credit.pg8"), nullptr);
  EXPECT_EQ(scenes->IsAtEnd("credit.pg8"), 0);
  EXPECT_NE(scenes->Find("credit.pg8"), nullptr);

  // Once the manager is gone its hooks are too, and a reset makes no manager again.
  DeleteSceneManager();
  EXPECT_EQ(GetDeviceResourceHooks().releaseScenes, nullptr);
  EXPECT_EQ(GetDeviceResourceHooks().reloadScenes, nullptr);
}

}  // namespace
}  // namespace zeq
