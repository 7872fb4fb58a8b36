// The gallery on the demo roster: when its list is laid out, its scrolling, the refusal of an
// unseen picture, a seen picture played through all ten states, and the caption colours.
#include "app/gallery_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "platform/clock.h"
#include "table/character_registry.h"
#include "tests/app/menu_screen_fixture.h"
#include "tests/support/headless_device.h"
#include "tests/support/sound_recorder.h"

namespace zeq {
namespace {

using testing::kAkane;
using testing::kKuroe;
using testing::kShizuku;

int SlotY(int i) { return 88 + 104 * i; }
int RowY(int r) { return 143 + 32 * r; }

class GalleryScreenTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    if (!hasDevice_) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    gallery_.Enter();
    gallery_.state = 2;
  }
  int Update() {
    return Step([this] { return gallery_.Update(); });
  }
  // One step as the screen machine runs it: the update, then a drawn frame.
  int StepAndDraw() {
    const int r = Update();
    const float fade = gallery_.GetFade();
    DrawFrame([&] { gallery_.Draw(fade); });
    platform::AdvanceManualClock(30);
    return r;
  }
  void OpenList(int slot) {
    PointAt(88, SlotY(slot));
    Update();
    Click(88, SlotY(slot));
    Update();
    ASSERT_EQ(gallery_.state, 3);
  }

  GalleryScreen gallery_;
};

TEST_F(GalleryScreenTest, AListIsLaidOutOncePerPointedCharacter) {
  PointAt(88, SlotY(kShizuku));
  Update();
  Update();
  EXPECT_EQ(gallery_.listBuilds, 1);
  EXPECT_EQ(gallery_.pictureCount, 11);
  PointAt(300, 300);
  Update();
  PointAt(88, SlotY(kShizuku));
  Update();
  EXPECT_EQ(gallery_.listBuilds, 1);  // the same character again
  PointAt(88, SlotY(kAkane));
  Update();
  EXPECT_EQ(gallery_.listBuilds, 2);
  EXPECT_EQ(gallery_.pictureCount, 3);
  EXPECT_EQ(gallery_.rowSizes[3].width, 0);  // rows past the last picture are empty
  EXPECT_GT(gallery_.rowSizes[2].width, 0);
}

TEST_F(GalleryScreenTest, TheListScrollsWhileMoreThanEightRemainAndARightClickTakesItBackToTheTop) {
  OpenList(kShizuku);
  const int builds = gallery_.listBuilds;
  for (int i = 0; i < 5; ++i) {
    Click(368, 400);
    Update();
  }
  EXPECT_EQ(gallery_.listScroll, 3);
  EXPECT_EQ(gallery_.listDownHover, 0);  // eight left: off
  EXPECT_EQ(gallery_.listBuilds, builds + 3);
  Click(368, 112);
  Update();
  EXPECT_EQ(gallery_.listScroll, 2);
  EXPECT_EQ(gallery_.listBuilds, builds + 4);

  RightClick();
  PointAt(400, RowY(0));  // on a row: nothing
  Update();
  EXPECT_EQ(gallery_.state, 3);
  PointAt(700, 300);
  RightClick();
  Update();
  EXPECT_EQ(gallery_.state, 2);
  EXPECT_EQ(gallery_.listScroll, 0);
  // The rows shown are the rows a click picks, so the top of the list is laid out again.
  EXPECT_EQ(gallery_.listBuilds, builds + 5);
}

TEST_F(GalleryScreenTest, AnUnseenPictureOnlyPlaysTheRefusal) {
  OpenList(kAkane);
  testing::SoundRecorder sounds;
  Click(400, RowY(0));
  Update();
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"zeq_wav21.wav", "zeq_wav20.wav"}));
  EXPECT_EQ(gallery_.state, 3);
  Click(400, RowY(5));  // past the last picture
  Update();
  EXPECT_EQ(gallery_.state, 3);
}

TEST_F(GalleryScreenTest, ACharacterWithoutPicturesCannotBeEntered) {
  testing::SoundRecorder sounds;
  PointAt(88, SlotY(kKuroe));
  Update();
  Click(88, SlotY(kKuroe));
  Update();
  EXPECT_EQ(gallery_.state, 2);
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"zeq_wav21.wav"}));
}

TEST_F(GalleryScreenTest, ASeenPicturePlaysThroughEveryStateAndTheCaptionsStayAfterTheResets) {
  GetCharacterRegistry()->MarkPictureSeen(kAkane, 2);
  OpenList(kAkane);
  Click(400, RowY(1));
  StepAndDraw();
  ASSERT_EQ(gallery_.state, 4);
  std::set<int> states;
  for (int i = 0; i < 3000 && gallery_.state != 2; ++i) {
    states.insert(gallery_.state);
    if (gallery_.state == 5 && gallery_.transitionAlpha >= 0) {
      // A step that draws nothing moves no transition.
      const float before = gallery_.transitionAlpha;
      Update();
      EXPECT_EQ(gallery_.transitionAlpha, before);
      EXPECT_EQ(gallery_.state, 5);
    }
    if (gallery_.state == 6) Click(400, 300);
    StepAndDraw();
  }
  EXPECT_EQ(states, (std::set<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(gallery_.state, 2);
  EXPECT_TRUE(HasInk(TexturePixels("TEXTURE512_256")));
  EXPECT_EQ(GetDrawDevice()->GetTextureStage().addressU, platform::TextureAddress::kWrap);

  RightClick();
  Update();
  EXPECT_EQ(gallery_.state, 9);
  for (int i = 0; i < 200 && gallery_.state == 9; ++i) StepAndDraw();
  EXPECT_EQ(Update(), kGalleryLeft);
}

// The registry counts a picture whose file no longer reads as finished: the black screen it
// would show leaves on the next click instead of waiting for ever.
TEST_F(GalleryScreenTest, APictureThatCannotBeReadLeavesOnTheNextClick) {
  TearDown();
  StartGame({"akane", "tetsuo"});
  gallery_.Enter();
  gallery_.state = 2;
  std::filesystem::remove(DemoGame({"akane", "tetsuo"}) / "akane" / "akane_02.pg8");
  GetCharacterRegistry()->MarkPictureSeen(0, 2);
  OpenList(0);
  Click(400, RowY(1));
  StepAndDraw();
  for (int i = 0; i < 100 && gallery_.state != 6; ++i) StepAndDraw();
  ASSERT_EQ(gallery_.state, 6);
  StepAndDraw();
  EXPECT_EQ(gallery_.state, 6);
  EXPECT_EQ(GetInputState()->cursorKind, kCursorClickToContinue);
  Click(400, 300);
  StepAndDraw();
  EXPECT_EQ(gallery_.state, 7);
}

TEST_F(GalleryScreenTest, CaptionsAreYellowWhenSeenAndWhiteOtherwise) {
  GetCharacterRegistry()->MarkPictureSeen(kShizuku, 1);
  GetCharacterRegistry()->MarkPictureSeen(kShizuku, 2);
  OpenList(kShizuku);
  PointAt(400, RowY(0));
  Update();
  const platform::Image frame = DrawFrame([&] { gallery_.Draw(1.0f); });
  testing::SaveFrame(frame, "gallery_list");
  // The brightest pixel of each row's caption.
  const auto brightest = [&](int r) {
    uint32_t best = 0;
    int bestSum = -1;
    for (int y = RowY(r) - 12; y < RowY(r) + 12; ++y) {
      for (int x = 200; x < 540; ++x) {
        const uint32_t p = frame.pixels[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        const int sum = testing::Red(p) + testing::Green(p) + testing::Blue(p);
        if (sum > bestSum) bestSum = sum, best = p;
      }
    }
    return best;
  };
  const uint32_t pointedSeen = brightest(0), seen = brightest(1), unseen = brightest(2);
  EXPECT_GT(testing::Red(pointedSeen), 200);
  EXPECT_LT(testing::Blue(pointedSeen), 80);
  EXPECT_GT(testing::Red(pointedSeen), testing::Red(seen));  // 0xCC against 0xFF
  EXPECT_LT(testing::Blue(seen), 80);
  EXPECT_GT(testing::Blue(unseen), 150);
}

}  // namespace
}  // namespace zeq
