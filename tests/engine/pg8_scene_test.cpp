/*
 * Checks how a scene places and draws its pictures, moves between them, reports its end, and
 * shares textures with other scenes through the global cache. Scenes come from the fixture's
 * sources, are written to bytes and parsed, then drawn or advanced directly, mostly without the
 * script updates. Results are read from the frame, the step index, the recorded sounds or the
 * cache's reference counts.
 */
#include "engine/pg8_scene.h"

#include <gtest/gtest.h>

#include "engine/texture_cache.h"
#include "tests/engine/pg8_fixture.h"
#include "tests/support/headless_device.h"
#include "tests/support/sound_recorder.h"

namespace zeq {
namespace {

using testing::kEmptyEntry;
using testing::Pg8Fixture;

class Pg8SceneTest : public Pg8Fixture {};

TEST_F(Pg8SceneTest, PicturesLandWhereTheirRectangleSaysWithOffsetAndAlpha) {
  tools::Pg8SceneSource source = SceneOf({});
  tools::Pg8ResourceSource red = SolidPicture("pg8_test_red.png", 20, 10, 0xFFFF0000u);
  red.offsetX = 10;
  red.offsetY = -20;
  source.resources.push_back(red);
  // Resource 1 is the red picture, since SceneOf has already put the white one at 0.
  Pg8Layer layer = LayerOf(1, 5, 6, 80);
  source.steps.push_back(PictureWith(layer));
  Parse(source);

  // left = 400 - 10 + 10 + 5 + 30 = 435, top = 300 - 5 - 20 + 6 + 40 = 321; 20 x 10. Quads
  // sit half a pixel right of and below their rectangle, so pixels 436..455 x 322..331 show it.
  const Pg8Offset offset{30, 40};
  scene_->DrawPicture(0, 0.5f, &offset);
  const platform::Image frame = ReadFrame();
  testing::SaveFrame(frame, "pg8_scene_offset_alpha");
  // Opacity 80 at alpha 0.5: 40 percent of red over black.
  EXPECT_NEAR(testing::Red(frame.At(436, 322)), 102, 2);
  EXPECT_NEAR(testing::Red(frame.At(455, 331)), 102, 2);
  // One pixel beyond the left, right, top and bottom edge in turn.
  for (const auto& [x, y] : {std::pair{435, 325}, {456, 325}, {440, 321}, {440, 332}})
    EXPECT_EQ(testing::Red(frame.At(x, y)), 0) << x << "," << y;
}

TEST_F(Pg8SceneTest, LayersOnEmptyOrUnknownEntriesAndCommandStepsDrawNothing) {
  tools::Pg8SceneSource source = SceneOf({});
  Pg8Step step = PictureWith(LayerOf(kEmptyEntry));
  step.layers[1] = LayerOf(kPg8NoResource);
  source.steps = {step, Command(42)};
  source.steps[1].layers[0] = LayerOf(0);  // a command step's layers are never drawn
  Parse(source);
  scene_->DrawPicture(0, 1.0f, nullptr);
  scene_->DrawPicture(1, 1.0f, nullptr);
  // There are two steps, so 2 and -1 lie just outside the list and have to be ignored.
  scene_->DrawPicture(2, 1.0f, nullptr);
  scene_->DrawPicture(-1, 1.0f, nullptr);
  // The white picture would be centred here and cover this pixel, so black shows that none of the
  // calls drew it.
  EXPECT_EQ(ReadFrame().At(400, 300) & 0xFFFFFF, 0u);
}

TEST_F(Pg8SceneTest, AdvanceMovesToTheNextPictureAndWrapsOnlyWithTheLoopFlag) {
  const Pg8Step p = PictureWith(LayerOf(0)), c = Command(3);
  Parse(SceneOf({p, c, p, c}));
  // The pictures are steps 0 and 2, and the commands between them are skipped. Without the flag
  // the index stays at 2, the last picture; with it the next move from 2 goes back to 0.
  const struct {
    int loop;
    std::vector<int> indices;
  } cases[] = {{0, {2, 2, 2}}, {1, {2, 0, 2}}};
  for (const auto& each : cases) {
    scene_->Restart(each.loop);
    for (size_t i = 0; i < each.indices.size(); ++i) {
      // Alternates the two calls to show that both move by the same rule.
      i % 2 == 0 ? scene_->Advance() : scene_->DrawAndAdvance();
      EXPECT_EQ(scene_->currentStep(), each.indices[i]) << "loop " << each.loop << " call " << i;
    }
  }
}

TEST_F(Pg8SceneTest, AOneStepSceneStaysAndReplaysItsSoundOnEveryDraw) {
  tools::Pg8SceneSource source = SceneOf({});
  source.resources.push_back(ShortSound("pg8_test_ding.wav"));
  // The layer names a sound, so drawing the step plays it. With no other picture to move to, the
  // scene stays on step 0 and each draw plays it again.
  source.steps.push_back(PictureWith(LayerOf(1)));
  Parse(source);
  testing::SoundRecorder sounds;
  for (int i = 0; i < 3; ++i) scene_->DrawAndAdvance();
  EXPECT_EQ(scene_->currentStep(), 0);
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>(3, "pg8_test_ding.wav")));
  EXPECT_EQ(scene_->IsAtEnd(), 1);
  // First and last picture coincide, so there is no distance to divide by; progress is reported as
  // complete.
  EXPECT_EQ(scene_->GetProgress(), 1.0f);
}

// A scene that ends in command steps, or has no picture at all, is at its end once no picture
// follows: a screen waiting for its end would otherwise wait for ever.
TEST_F(Pg8SceneTest, TheEndIsReachedWhenNoPictureFollows) {
  const Pg8Step p = PictureWith(LayerOf(0)), c = Command(3);
  Parse(SceneOf({p, c, p, c}));
  EXPECT_EQ(scene_->IsAtEnd(), 0);
  EXPECT_EQ(scene_->GetProgress(), 0.0f);
  scene_->DrawAndAdvance();
  EXPECT_EQ(scene_->currentStep(), 2);
  // Step 3 is still to come, but it is a command, so the picture at step 2 counts as the end.
  EXPECT_EQ(scene_->IsAtEnd(), 1);
  EXPECT_EQ(scene_->GetProgress(), 1.0f);

  Parse(SceneOf({p, p, p}));
  scene_->Advance();
  EXPECT_EQ(scene_->IsAtEnd(), 0);
  // Step 1 with the last picture at step 2 is half way.
  EXPECT_EQ(scene_->GetProgress(), 0.5f);

  Parse(SceneOf({c, c, c}));
  EXPECT_EQ(scene_->IsAtEnd(), 1);
  EXPECT_EQ(scene_->GetProgress(), 1.0f);
}

TEST_F(Pg8SceneTest, AMalformedFileIsASceneWithoutSteps) {
  tools::Bytes bytes = tools::WritePg8(SceneOf({PictureWith(LayerOf(0)), PictureWith(LayerOf(0))}));
  // The steps end the file, so this cuts the last one short and the reader refuses the whole file.
  bytes.pop_back();
  scene_ = std::make_unique<Pg8Scene>();
  // A refused file gives 0 here, so this return value does not report the failure; the step count
  // of 0 shows it.
  EXPECT_EQ(scene_->Parse(bytes), 0);
  EXPECT_EQ(scene_->stepCount(), 0);
  EXPECT_EQ(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);  // nothing registered
  for (int i = 0; i < 3; ++i) scene_->DrawAndAdvance();
  EXPECT_EQ(scene_->currentStep(), 0);
  EXPECT_EQ(scene_->IsAtEnd(), 1);
  EXPECT_EQ(scene_->GetProgress(), 1.0f);
  // Update and the message window drawing also have to cope with a scene that has no steps.
  for (int i = 0; i < 3; ++i) Step(true);
  EXPECT_EQ(scene_->currentStep(), 0);
}

TEST_F(Pg8SceneTest, ParseRegistersEachPictureOnceAndReleaseDropsOneReference) {
  const tools::Pg8SceneSource source = SceneOf({PictureWith(LayerOf(0))});
  Pg8Scene other;
  other.Parse(tools::WritePg8(source));
  Parse(source);
  const TextureEntry* entry = GetTextureCache()->Find("pg8_fixture_white.png");
  ASSERT_NE(entry, nullptr);
  // Both scenes registered the picture under one name, so they share an entry with one reference
  // each. The first release leaves it in the cache for the other scene, and the second removes it.
  EXPECT_EQ(entry->refCount, 2);
  EXPECT_EQ(entry->imageWidth, 4);
  scene_->ReleaseResources();
  EXPECT_EQ(scene_->stepCount(), 0);
  ASSERT_NE(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);
  other.ReleaseResources();
  EXPECT_EQ(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);
}

// A picture this scene could not make holds no reference, so releasing the scene leaves the
// picture of that name another scene registered.
TEST_F(Pg8SceneTest, ReleaseLeavesAPictureOfTheSameNameThatThisSceneCouldNotMake) {
  tools::Pg8SceneSource damaged = SceneOf({PictureWith(LayerOf(0))});
  // The entry keeps its name and kind but its data is no PNG, so parsing registers no texture for
  // it.
  damaged.resources[0].data = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  Parse(damaged);
  ASSERT_EQ(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);
  Pg8Scene other;
  other.Parse(tools::WritePg8(SceneOf({PictureWith(LayerOf(0))})));
  scene_->ReleaseResources();
  const TextureEntry* entry = GetTextureCache()->Find("pg8_fixture_white.png");
  ASSERT_NE(entry, nullptr);
  // Had the release gone by name alone, it would have taken the other scene's single reference and
  // removed its picture.
  EXPECT_EQ(entry->refCount, 1);
  other.ReleaseResources();
}

TEST_F(Pg8SceneTest, ReadHeaderGivesTheTextsAndNumberPlusOneAndRegistersNothing) {
  tools::Pg8SceneSource source = SceneOf({PictureWith(LayerOf(0))});
  source.caption = "caption";
  source.openingText = "opening";
  source.pictureNumber = 4;
  WriteScene("header.pg8", source);
  Pg8Scene scene;
  std::string caption, opening;
  int number = -1;
  EXPECT_EQ(scene.ReadHeader(folder_ / "header.pg8", caption, opening, number), 0);
  EXPECT_EQ(caption, "caption");
  EXPECT_EQ(opening, "opening");
  // The file stores 4; the number handed out is one higher.
  EXPECT_EQ(number, 5);
  EXPECT_EQ(GetTextureCache()->Find("pg8_fixture_white.png"), nullptr);
  // The variables still hold the results of the read above, which shows that a failed read clears
  // them instead of leaving old values behind.
  EXPECT_EQ(scene.ReadHeader(folder_ / "missing.pg8", caption, opening, number), -1);
  EXPECT_EQ(caption, "");
  EXPECT_EQ(number, 0);
}

}  // namespace
}  // namespace zeq
