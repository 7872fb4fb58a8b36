/*
 * Checks sprite animations by what reaches the picture: the tests write animation files whose
 * frames put solid-coloured cels at known places, make one draw per call and read the colours
 * back. Step pairs the manager's result with the frame seen, so whole sequences can be compared as
 * lists. The first draw of an unknown name only loads it, so tests either spend one Step on that
 * or call Load beforehand.
 */
#include "engine/sprite_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sprite_fixture.h"
#include "tools/pa8_writer.h"

namespace zeq {
namespace {

// Packed as 0xRRGGBB. None of them is 0, the value expected where no cel was drawn.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

// Frame k of the test animations draws a 4x4 cel at (20 k + 10, 40): which frame a call drew
// is read back from where colour appears.
int FrameX(int frame) { return 20 * frame + 10; }
constexpr int kFrameY = 40;

// One draw call: its result and the frame it showed (-1 for none).
struct Call {
  int result;
  int frameDrawn;
  bool operator==(const Call&) const = default;
};

// Lets GoogleTest print a failed comparison readably; it has to stay in Call's namespace to be
// found.
std::ostream& operator<<(std::ostream& out, const Call& call) {
  return out << "{" << call.result << ", frame " << call.frameDrawn << "}";
}

class SpriteAnimationTest : public testing::SpriteFixture {
 protected:
  void SetUp() override {
    SpriteFixture::SetUp();
    WriteSolidPicture("red.png", kRed);
    WriteSolidPicture("green.png", kGreen);
    WriteSolidPicture("blue.png", kBlue);
  }

  // Each frame uses cel 0 alone. Frames(3) puts red at x = 10, 30 and 50, all at y = 40.
  Pa8File Frames(int count) {
    Pa8File file;
    file.images = {"red.png"};
    file.frames.resize(count);
    for (int k = 0; k < count; ++k) file.frames[k].cels[0] = CelAt("red.png", FrameX(k), kFrameY);
    return file;
  }

  // One draw call on a cleared frame.
  Call Step(const std::string& name, uint32_t skip = 0, int frames = 8) {
    // Without this, red left by an earlier call would be taken for a second frame.
    ClearFrame();
    const int result = GetSpriteAnimationManager()->DrawStep(name, skip);
    const platform::Image frame = ReadFrame();
    int drawn = -1;
    // Looks at every position instead of stopping at the first hit, so that two frames drawn at
    // once are noticed. The default of 8 covers the animations stepped here, which have at most
    // five frames.
    for (int k = 0; k < frames; ++k) {
      if (ColourOfCelAt(frame, FrameX(k), kFrameY) == kRed) {
        EXPECT_EQ(drawn, -1) << "two frames in one call";
        drawn = k;
      }
    }
    return {result, drawn};
  }
};

TEST_F(SpriteAnimationTest, FFramesRepeatEveryFPlusOneCalls) {
  WriteAnimation("three.pa8", Frames(3));
  std::vector<Call> calls;
  // Eight calls: one to load, three frames, the empty call and three frames again.
  for (int i = 0; i < 2 * 3 + 2; ++i) calls.push_back(Step("three.pa8"));
  const std::vector<Call> expected = {
      {0, -1},                  // loads only
      {0, 0},  {0, 1}, {1, 2},  // the last frame reports the end
      {0, -1},                  // one call draws nothing
      {0, 0},  {0, 1}, {1, 2},
  };
  EXPECT_EQ(calls, expected);
}

TEST_F(SpriteAnimationTest, AOneFrameAnimationShowsEveryOtherCall) {
  WriteAnimation("one.pa8", Frames(1));
  EXPECT_EQ(Step("one.pa8"), (Call{0, -1}));
  // The only frame is also the last, so the call that shows it reports 1, and the empty call
  // follows.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Step("one.pa8"), (Call{1, 0}));
    EXPECT_EQ(Step("one.pa8"), (Call{0, -1}));
  }
}

TEST_F(SpriteAnimationTest, RewindMakesTheNextDrawShowFrameZero) {
  WriteAnimation("five.pa8", Frames(5));
  EXPECT_EQ(GetSpriteAnimationManager()->Rewind("five.pa8"), 0);  // not entered yet
  Step("five.pa8");
  Step("five.pa8");
  // Load, frame 0, frame 1. Had the early Rewind entered the name, this third call would already
  // show frame 2.
  EXPECT_EQ(Step("five.pa8").frameDrawn, 1);
  EXPECT_EQ(GetSpriteAnimationManager()->Rewind("five.pa8"), 1);
  // Frame 0 comes at once, with no empty call before it.
  EXPECT_EQ(Step("five.pa8").frameDrawn, 0);
  EXPECT_EQ(Step("five.pa8").frameDrawn, 1);
}

TEST_F(SpriteAnimationTest, SkipOneShowsEveryOtherFrameAndEndsAfterHalfTheDraws) {
  WriteAnimation("five.pa8", Frames(5));
  Step("five.pa8", 1);
  const std::vector<Call> calls = {Step("five.pa8", 1), Step("five.pa8", 1), Step("five.pa8", 1)};
  // A skip of 1 moves two frames per draw: 0, 2, 4. Frame 4 is the last of five, so the third draw
  // reports the end.
  EXPECT_EQ(calls, (std::vector<Call>{{0, 0}, {0, 2}, {1, 4}}));
}

TEST_F(SpriteAnimationTest, CelsAreDrawnInOrderSkippingEmptyAndMissingPictures) {
  Pa8File file;
  file.frames.resize(1);
  auto& cels = file.frames[0].cels;
  cels[0] = CelAt("red.png", 100, 100);
  cels[1] = CelAt("", 120, 100);  // empty name: not drawn
  cels[1].texture.clear();
  cels[2] = CelAt("nowhere.png", 140, 100);
  cels[3] = CelAt("green.png", 160, 100);
  cels[10] = CelAt("blue.png", 100, 100);  // the last cel lies over the first
  WriteAnimation("cels.pa8", file);
  // Loaded up front, so the single draw below shows the frame instead of being spent on loading.
  GetSpriteAnimationManager()->Load("cels.pa8");
  EXPECT_EQ(GetSpriteAnimationManager()->DrawStepAt("cels.pa8", 5, -7, 0), 1);
  const platform::Image frame = ReadFrame();
  // The offset (5, -7) moves the cel from (100, 100) to (105, 93). Slots 0 and 10 share that
  // place, and blue from the later slot wins over red.
  EXPECT_EQ(ColourOfCelAt(frame, 105, 93), kBlue);
  EXPECT_EQ(ColourOfCelAt(frame, 125, 93), 0u);
  EXPECT_EQ(ColourOfCelAt(frame, 145, 93), 0u);
  EXPECT_EQ(ColourOfCelAt(frame, 165, 93), kGreen);
  EXPECT_EQ(ColourOfCelAt(frame, 100, 100), 0u);  // nothing at the unmoved place
}

TEST_F(SpriteAnimationTest, AMissingOrMalformedFileIsAnEmptyAnimationThatReportsItsEnd) {
  std::vector<uint8_t> truncated = tools::WritePa8(Frames(2));
  // One missing byte is enough to reject the whole file; the frames before it are not kept.
  truncated.resize(truncated.size() - 1);
  testing::WriteTestFile(folder_ / "short.pa8", truncated);
  for (const char* name : {"missing.pa8", "short.pa8"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GetSpriteAnimationManager()->Load(name), 0);
    // With no frames the result still alternates between 1 and 0, as for a one-frame animation, so
    // a caller waiting for the end gets it on the first draw after loading.
    EXPECT_EQ(Step(name), (Call{1, -1}));
    EXPECT_EQ(Step(name), (Call{0, -1}));
    EXPECT_EQ(Step(name), (Call{1, -1}));
  }
  // Entered once: a file that turns up later is not read by every draw.
  WriteAnimation("missing.pa8", Frames(2));
  EXPECT_EQ(Step("missing.pa8"), (Call{0, -1}));
  EXPECT_EQ(Step("missing.pa8"), (Call{1, -1}));
  // Load gave 0 for this name before. Now the name is already entered, so the result is 1 although
  // the animation is still empty.
  EXPECT_EQ(GetSpriteAnimationManager()->Load("missing.pa8"), 1);
  ASSERT_NE(GetSpriteAnimationManager()->Find("missing.pa8"), nullptr);
  EXPECT_TRUE(GetSpriteAnimationManager()->Find("missing.pa8")->frames.empty());
}

TEST_F(SpriteAnimationTest, NamesDifferingInCaseAreTwoAnimations) {
  WriteAnimation("Two.pa8", Frames(2));
  WriteAnimation("two.pa8", Frames(4));
  GetSpriteAnimationManager()->Load("Two.pa8");
  GetSpriteAnimationManager()->Load("two.pa8");
  EXPECT_EQ(GetSpriteAnimationManager()->Find("Two.pa8")->frames.size(), 2u);
  EXPECT_EQ(GetSpriteAnimationManager()->Find("two.pa8")->frames.size(), 4u);
  Step("Two.pa8");
  // The draw of Two.pa8 has moved that animation on; a shared position would show frame 1 here.
  EXPECT_EQ(Step("two.pa8").frameDrawn, 0);  // its own current frame
}

}  // namespace
}  // namespace zeq
