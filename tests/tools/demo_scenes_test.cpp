/*
 * Checks the demo scenes both as data and as played pictures. The fixture encodes every scene
 * once, keeps the bytes for the tests that parse them and writes the same bytes to a temporary
 * working folder for the tests that play scenes by file name. The playing tests start graphics
 * first, then step the scene manager and read pixels back from the render target. A test outside
 * the fixture compares picture names across scenes and characters.
 */
#include "tools/demo_scenes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/pg8_file.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "platform/clock.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_characters.h"

namespace zeq::tools {
namespace {

class DemoScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseDummyAudioDriver();
    platform::UseManualClock(0);
    for (DemoScene& scene : MakeDemoScenes()) {
      bytes_[scene.name] = WritePg8(scene.source);
      testing::WriteTestFile(folder_ / scene.name, bytes_[scene.name]);
    }
  }
  // The scene manager and the sound player go before the graphics stop, so neither outlives the
  // device it was used with.
  void TearDown() override {
    DeleteSceneManager();
    DeleteSoundPlayer();
    testing::StopTestGraphics();
    platform::UseSystemClock();
  }

  // Returns null when no device could be started, and then leaves the sound player alone; callers
  // must check before drawing.
  GraphicsDevice* StartGraphics() {
    GraphicsDevice* graphics = testing::StartTestGraphics();
    if (graphics != nullptr) GetSoundPlayer()->Init();
    return graphics;
  }
  // Clears to black first, so whatever is not black in the returned image comes from the scene. It
  // draws the current step without advancing, so it can be called between steps.
  platform::Image DrawCurrent(GraphicsDevice* graphics, const std::string& name,
                              const Pg8Offset* offset = nullptr) {
    graphics->device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
    GetSceneManager()->Draw(name, offset, 1.0f);
    return graphics->device->ReadTarget();
  }
  // Samples every seventh pixel in both directions, 115 by 86 points of the 800 by 600 frame, and
  // masks off alpha so that only colour counts.
  static bool AllBlack(const platform::Image& frame) {
    for (int y = 0; y < 600; y += 7) {
      for (int x = 0; x < 800; x += 7) {
        if ((frame.At(x, y) & 0xFFFFFF) != 0) return false;
      }
    }
    return true;
  }

  testing::TempFolder folder_;
  // Must stay declared after folder_: it needs the path at construction, and being destroyed first
  // it lets go of the folder before folder_ does.
  testing::ScopedWorkingFolder working_{folder_.Path()};
  std::map<std::string, Bytes> bytes_;
};

TEST_F(DemoScenesTest, EveryScreenSceneIsThereAndWellFormed) {
  std::set<std::string> expected = {"credit.pg8", "nowload.pg8", "zeq_exit.pg8"};
  // Kept apart from the other names because the limits on the number of steps below apply to these
  // scenes only.
  std::set<std::string> introsAndOutros;
  for (const DemoScreenScenes& screen : kDemoScreenScenes)
    introsAndOutros.insert({screen.intro, screen.outro});
  expected.insert(introsAndOutros.begin(), introsAndOutros.end());
  std::set<std::string> written;
  for (const auto& [name, bytes] : bytes_) written.insert(name);
  EXPECT_EQ(written, expected);

  std::set<std::string> pictureNames;
  for (const auto& [name, bytes] : bytes_) {
    SCOPED_TRACE(name);
    const auto file = ReadPg8File(bytes);
    ASSERT_TRUE(file.has_value());
    ASSERT_GE(file->steps.size(), 2u);
    EXPECT_TRUE(file->steps.back().IsPicture());
    if (introsAndOutros.count(name) != 0) {
      EXPECT_GE(file->steps.size(), 20u);
      EXPECT_LE(file->steps.size(), 40u);
    }
    EXPECT_FALSE(file->resources[kDemoSceneEmptyEntry].HasData());
    int sounds = 0;
    for (const Pg8Step& step : file->steps) {
      for (const Pg8Layer& layer : step.layers) {
        // Has to come before the lookup below, which uses the resource number as an index.
        ASSERT_NE(layer.resource, kPg8NoResource);
        const int kind = file->resources[static_cast<size_t>(layer.resource)].kind;
        if (kind == kPg8SoundResource) ++sounds;
      }
    }
    // Counts sound layers over all steps, not sound resources: the credits trigger one sound once,
    // the other scenes none.
    EXPECT_EQ(sounds, name == "credit.pg8" ? 1 : 0);
    for (const Pg8Resource& resource : file->resources) {
      if (resource.kind != kPg8PictureResource) continue;
      // The set outlives the loop over the files, so a name repeated in another scene fails just
      // like one repeated within a scene.
      EXPECT_TRUE(pictureNames.insert(resource.name).second) << resource.name;
    }
  }
}

// The texture cache keeps the first picture of a name, so no two files of the demo set, scene
// or character, may hold different pictures under one name.
TEST(DemoSceneNamesTest, NoPictureNameIsSharedWithACharacterFile) {
  std::map<std::string, std::string> owner;
  const auto claim = [&](const std::vector<Pg8ResourceSource>& resources, const std::string& file) {
    for (const Pg8ResourceSource& resource : resources) {
      if (resource.kind != kPg8PictureResource) continue;
      // emplace keeps the first owner of a name, so on a clash the message can give both files.
      const auto [at, fresh] = owner.emplace(resource.name, file);
      EXPECT_TRUE(fresh) << resource.name << " in " << file << " and " << at->second;
    }
  };
  for (const DemoScene& scene : MakeDemoScenes()) claim(scene.source.resources, scene.name);
  for (const DemoCharacterPlan& plan : DemoCharacters()) {
    claim(MakeDemoCharacter(plan).resources, std::string(plan.folder) + ".ce8");
    for (size_t i = 0; i < plan.pictures.size(); ++i)
      claim(MakeDemoPicture(plan, i).resources, std::string(plan.folder) + " picture " + std::to_string(i));
  }
}

TEST_F(DemoScenesTest, EverySceneFramePlaysToItsEndAndIntrosOpenAndOutrosCloseOnBlack) {
  GraphicsDevice* graphics = StartGraphics();
  ASSERT_NE(graphics, nullptr);
  SceneManager* scenes = GetSceneManager();
  for (const auto& [name, bytes] : bytes_) {
    SCOPED_TRACE(name);
    scenes->Start(name);
    const int steps = scenes->Find(name)->stepCount();
    int draws = 0;
    // The bound on draws ends the loop, and fails the count below, if a scene never reports its
    // end.
    while (scenes->IsAtEnd(name) == 0 && draws <= steps) {
      if (draws == steps / 2)
        testing::SaveFrame(DrawCurrent(graphics, name), "demo_scene_" + name + "_middle");
      scenes->DrawAndAdvance(name);
      ++draws;
    }
    // The scene starts on its first step, so reaching the last takes one advance fewer than there
    // are steps: 20 steps need 19.
    EXPECT_EQ(draws, steps - 1);
    EXPECT_EQ(scenes->GetProgress(name), 1.0f);
    testing::SaveFrame(DrawCurrent(graphics, name), "demo_scene_" + name + "_last");
  }
  for (const DemoScreenScenes& screen : kDemoScreenScenes) {
    scenes->Start(screen.intro);
    EXPECT_TRUE(AllBlack(DrawCurrent(graphics, screen.intro))) << screen.intro;
    // 100 advances are more than the 40 steps an intro may have, so the scene is resting on its
    // last step.
    for (int i = 0; i < 100; ++i) scenes->Advance(screen.intro);
    // The header stays on screen at the top, clear of the rest.
    const platform::Image header = DrawCurrent(graphics, screen.intro);
    // One lit pixel at y 61 and a black one at y 70 place the lower edge of the header between
    // these rows.
    EXPECT_NE(header.At(400, 61) & 0xFFFFFF, 0u) << screen.intro;
    EXPECT_EQ(header.At(400, 70) & 0xFFFFFF, 0u) << screen.intro;
    // No Start is needed: the loop above has left the outro at its end.
    for (int i = 0; i < 100; ++i) scenes->Advance(screen.outro);
    EXPECT_TRUE(AllBlack(DrawCurrent(graphics, screen.outro))) << screen.outro;
  }
}

TEST_F(DemoScenesTest, TheExitButtonSitsInItsRectangleAtTheRewardScreensOffset) {
  GraphicsDevice* graphics = StartGraphics();
  ASSERT_NE(graphics, nullptr);
  // Relative to the screen centre (400, 300), this puts the button's middle at (88, 512), the
  // first point probed below.
  const Pg8Offset offset{-312, 212};
  const platform::Image frame = DrawCurrent(graphics, "zeq_exit.pg8", &offset);
  testing::SaveFrame(frame, "demo_scene_exit_button");
  EXPECT_NE(frame.At(88, 512) & 0xFFFFFF, 0u);
  // 43 pixels left of the middle is still on the button, while 112 pixels to the right or above is
  // clear of it.
  EXPECT_NE(frame.At(45, 512) & 0xFFFFFF, 0u);
  EXPECT_EQ(frame.At(200, 512) & 0xFFFFFF, 0u);
  EXPECT_EQ(frame.At(88, 400) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace zeq::tools
