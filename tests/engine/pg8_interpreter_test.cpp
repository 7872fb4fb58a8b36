#include <gtest/gtest.h>

#include <climits>

#include "engine/graphics_device.h"
#include "engine/pg8_scene.h"
#include "platform/cp932.h"
#include "tests/engine/pg8_fixture.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::Pg8Fixture;

class Pg8InterpreterTest : public Pg8Fixture {
 protected:
  static Pg8Step P() { return PictureWith(LayerOf(0)); }
  // Parses the steps and dismisses the (empty) opening text.
  void Start(std::vector<Pg8Step> steps) {
    Parse(SceneOf(std::move(steps)));
    PassOpening();
  }
  int Index() const { return scene_->currentStep(); }
  bool Active(int code) const { return scene_->slot(code).GetKind() != 0; }
  int Progress() const { return graphics_->textSurfaces[0].progress(); }
};

TEST_F(Pg8InterpreterTest, TheOpeningTextTypesPerTickAndWaitsForAClick) {
  tools::Pg8SceneSource source = SceneOf({P(), P()});
  source.caption = "caption";
  source.openingText = "abcdef";
  Parse(source);
  EXPECT_GT(scene_->captionWidth(), 0);
  // One character per tick of more than 50 ms: of updates 30 ms apart, every second one types.
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(scene_->openingTextRunning(), 1);
  Step(true);  // a click while it types completes it
  Step();
  EXPECT_EQ(Progress(), 6);
  EXPECT_EQ(scene_->openingTextRunning(), 1);
  EXPECT_EQ(Index(), 0);
  Step(true);
  EXPECT_EQ(scene_->openingTextRunning(), 0);
  EXPECT_EQ(Index(), 0);
  Step();
  EXPECT_EQ(Index(), 1);
}

// Every window can be dismissed once its text is wholly drawn, also an empty one and one that
// ends in a lead byte with no trail byte.
TEST_F(Pg8InterpreterTest, AMessageWindowTypesCompletesAndIsDismissed) {
  const std::string texts[] = {platform::Utf8ToCp932("はい"), "", std::string("ab\x81", 3)};
  for (const std::string& text : texts) {
    Start({P(), Command(kPg8MessageWindow, 0, 30, text), P(), P()});
    Step();  // the picture
    Step();  // the window opens
    ASSERT_TRUE(Active(kPg8MessageWindow));
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Pg8WaitFlag, 1);
    if (!text.empty()) {
      Step(true);  // typing: the click completes the text but does not dismiss it
      EXPECT_TRUE(Active(kPg8MessageWindow));
      testing::SaveFrame(ReadFrame(), "pg8_message_window");
      EXPECT_EQ(Progress(), static_cast<int>(text.size()));
      Step();
      EXPECT_EQ(Index(), 1);
    }
    Step(true);  // dismissed; the picture after it runs in the same update
    EXPECT_FALSE(Active(kPg8MessageWindow)) << text;
    EXPECT_EQ(Index(), 3) << text;
    EXPECT_EQ(Progress(), 0);
  }
}

TEST_F(Pg8InterpreterTest, ATimedMessageEndsAfterItsDurationAndNeverHoldsTheScript) {
  for (const int duration : {1, 0, -5}) {
    Start({Command(kPg8TimedMessage, 0, duration, "t"), P(), P(), P()});
    Step();
    EXPECT_TRUE(Active(kPg8TimedMessage));
    EXPECT_EQ(Index(), 1);
    Step();
    EXPECT_FALSE(Active(kPg8TimedMessage)) << duration;
    EXPECT_EQ(Index(), 2);
  }
  // A message window clears a timed message.
  Start({Command(kPg8TimedMessage, 1, 100, "t"), Command(kPg8MessageWindow, 0, 0, "m"), P()});
  Step();
  Step();
  EXPECT_FALSE(Active(kPg8TimedMessage));
  EXPECT_TRUE(Active(kPg8MessageWindow));
}

TEST_F(Pg8InterpreterTest, APauseHoldsForItsDurationWhichEndsAtLeastAtTheNextUpdate) {
  const struct {
    int duration;
    int held;
  } cases[] = {{3, 3}, {1, 1}, {0, 1}, {-2, 1}, {INT32_MIN, 1}};
  for (const auto& c : cases) {
    Start({Command(kPg8Pause, 0, c.duration), P(), P()});
    Step();
    int held = 0;
    while (Active(kPg8Pause) && held < 10) {
      EXPECT_EQ(Index(), 0);
      Step();
      ++held;
    }
    EXPECT_EQ(held, c.held) << c.duration;
  }
}

// The step after a fill gauge waits until the gauge is full.
TEST_F(Pg8InterpreterTest, AFillGaugeOfTwentyNeedsThreeClicks) {
  Start({P(), Command(kPg8FillGauge, 0, 20), Command(kPg8TimedMessage, 0, 50, "x"), P()});
  Step();
  Step();
  ASSERT_TRUE(Active(kPg8FillGauge));
  EXPECT_EQ(Index(), 2);
  Step();
  for (int click = 1; click <= 3; ++click) {
    EXPECT_TRUE(Active(kPg8FillGauge)) << click;
    Step(true);
    EXPECT_EQ(scene_->fillGauge(), 7 * click);
    EXPECT_FALSE(Active(kPg8TimedMessage));
    EXPECT_EQ(Index(), 2);
  }
  EXPECT_FALSE(Active(kPg8FillGauge));
  Step();
  EXPECT_TRUE(Active(kPg8TimedMessage));
  EXPECT_EQ(Index(), 3);
}

TEST_F(Pg8InterpreterTest, AnAdvanceGaugeRunsForwardAndWalksBack) {
  std::vector<Pg8Step> steps = {P(), Command(kPg8AdvanceGauge, 1)};
  for (int i = 0; i < 10; ++i) steps.push_back(P());
  steps.push_back(Command(kPg8EndAdvanceGauge));
  steps.push_back(P());
  Start(steps);
  Step();
  Step();
  ASSERT_TRUE(Active(kPg8AdvanceGauge));
  EXPECT_EQ(Index(), 2);
  Step(true);  // 7, less the 1 lost per update
  std::vector<int> indices = {Index()};
  for (int i = 0; i < 9; ++i) {
    Step();
    indices.push_back(Index());
  }
  EXPECT_EQ(indices, (std::vector<int>{3, 4, 5, 6, 7, 8, 7, 6, 5, 4}));
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_EQ(Index(), 2);  // never before the step after the gauge command
}

TEST_F(Pg8InterpreterTest, ACountdownThatRunsOutJumpsToItsEndAndEndsTheGauge) {
  for (const bool withEnd : {true, false}) {
    std::vector<Pg8Step> steps = {
        P(), Command(kPg8Countdown, 0, 3), Command(kPg8AdvanceGauge), P(), P(), P(), P(), P()};
    if (withEnd) steps.push_back(Command(kPg8EndCountdown));
    steps.push_back(P());
    Start(steps);
    Step();
    Step();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(scene_->countdownActive(), 1);  // the countdown animation plays first
    for (int i = 0; i < 3 && !Active(kPg8Countdown); ++i) Step();
    ASSERT_TRUE(Active(kPg8Countdown));
    EXPECT_EQ(Index(), 2);
    Step();
    EXPECT_TRUE(Active(kPg8AdvanceGauge));
    Step();
    EXPECT_EQ(Index(), 3);  // the gauge holds the pictures without clicks
    Step();
    EXPECT_FALSE(Active(kPg8Countdown));
    EXPECT_FALSE(Active(kPg8AdvanceGauge));
    // With its end step the jump lands on it and passes it in the same update.
    EXPECT_EQ(Index(), withEnd ? 9 : scene_->stepCount()) << withEnd;
  }
}

TEST_F(Pg8InterpreterTest, ACountdownLimitOfZeroOrLessRunsOutAtTheNextUpdate) {
  for (const int limit : {0, -3}) {
    Start({P(), Command(kPg8Countdown, 0, limit), P(), P(), Command(kPg8EndCountdown), P()});
    for (int i = 0; i < 6 && !Active(kPg8Countdown); ++i) Step();
    ASSERT_TRUE(Active(kPg8Countdown)) << limit;
    EXPECT_EQ(Index(), 2);
    Step();
    EXPECT_FALSE(Active(kPg8Countdown)) << limit;
    EXPECT_EQ(Index(), 5);
  }
}

TEST_F(Pg8InterpreterTest, ALoopReplaysPicturesWhileAWindowWaits) {
  Start({P(), P(), P(), Command(kPg8Loop, 0, 2), Command(kPg8MessageWindow, 0, 0, "m"), P()});
  for (int i = 0; i < 5; ++i) Step();
  ASSERT_TRUE(Active(kPg8MessageWindow));
  ASSERT_TRUE(Active(kPg8Loop));
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    Step();
    shown.push_back(Index());
  }
  // Behind the window the pictures from the loop's first one up to the loop command replay,
  // starting just after the first.
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 2, 1, 2}));
  EXPECT_EQ(scene_->lastPictureIndex(), 1);
  Step(true);
  EXPECT_FALSE(Active(kPg8MessageWindow));
  EXPECT_FALSE(Active(kPg8Loop));
  EXPECT_EQ(Pg8WaitFlag, 0);
  EXPECT_EQ(Index(), 5);  // resumed after the window
  Step();
  EXPECT_EQ(Index(), 6);
}

TEST_F(Pg8InterpreterTest, LoopsThatCannotWrapAndUnknownCommandsArePassedOver) {
  for (const int ordinal : {0, -1, 3, 9}) {
    Start({P(), P(), Command(kPg8Loop, 0, ordinal), Command(kPg8Pause, 0, 2), P()});
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(scene_->slot(kPg8Loop).kind, 0) << ordinal;
    EXPECT_TRUE(Active(kPg8Pause));
    EXPECT_EQ(Index(), 3);
  }
  Start({P(), Command(42), Command(0), P()});
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(Index(), 4);
}

TEST_F(Pg8InterpreterTest, StepIndexAfterNthPicture) {
  Parse(SceneOf({Command(3), P(), Command(3), P(), P()}));
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 2}, {2, 4}, {3, 5}, {4, 5}};
  for (const auto& [n, index] : cases) EXPECT_EQ(scene_->StepIndexAfterNthPicture(n), index) << n;
}

TEST_F(Pg8InterpreterTest, AConstructedSceneEndsAnyWait) {
  Pg8WaitFlag = 1;
  Pg8Scene scene;
  EXPECT_EQ(Pg8WaitFlag, 0);
}

// Every command of the script in one scene, driven by a click on every update, comes to the end.
TEST_F(Pg8InterpreterTest, ASceneOfEveryCommandPlaysToItsEnd) {
  Start({P(), Command(kPg8TimedMessage, 1, 5, "timed"), P(), Command(kPg8EndTimedMessage),
         Command(kPg8MessageWindow, 1, 0, "top"), P(), Command(kPg8Loop, 0, 2), Command(kPg8FillGauge, 0, 14),
         P(), Command(kPg8Pause, 0, 3), Command(kPg8Countdown, 0, 40), Command(kPg8AdvanceGauge, 1), P(), P(),
         P(), Command(kPg8EndAdvanceGauge), Command(kPg8EndCountdown),
         Command(kPg8MessageWindow, 0, 0, "bottom"), P()});
  int updates = 0;
  while (Index() < scene_->stepCount() && updates < 300) {
    Step(true);
    ++updates;
  }
  EXPECT_EQ(Index(), scene_->stepCount());
  EXPECT_LT(updates, 300);
  Step(true);
  EXPECT_EQ(Index(), scene_->stepCount());
}

}  // namespace
}  // namespace zeq
