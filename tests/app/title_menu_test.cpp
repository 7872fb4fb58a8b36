// The title menu: its states and buttons through Update, and its picture read back from the
// offscreen device with small fixture tiles.
#include "app/title_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "tests/support/headless_device.h"
#include "tests/support/sound_recorder.h"
#include "tools/title_pictures.h"

namespace zeq {
namespace {

using testing::Green;
using testing::Red;
using Sounds = std::vector<std::string>;

// Runs the menu on the program's own singletons. The input state and the menu are reset in place
// before each test and deleted after it, while a recorder notes the sounds. A test either clicks
// its way through the states or sets them with Ready.
class TitleMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSoundEffectsEnabled(true);
    *GetInputState() = InputState{};
    *GetTitleMenu() = TitleMenu{};
  }
  void TearDown() override {
    DeleteTitleMenu();
    DeleteInputState();
  }
  static TitleMenu& Menu() { return *GetTitleMenu(); }
  static int Update(int x, int y, bool click) {
    InputState& input = *GetInputState();
    input.x = x;
    input.y = y;
    input.leftClicked = click ? 1 : 0;
    const int choice = Menu().Update();
    input.leftClicked = 0;
    return choice;
  }
  // The menu up and waiting for a button.
  static void Ready() {
    Menu().state = kTitleInput;
    Menu().fade = 1.0f;
    Menu().menuProgress = 100;
  }
  testing::SoundRecorder sounds_;
};

TEST_F(TitleMenuTest, ButtonRectanglesAreStrict) {
  struct Case {
    int x, y, choice;
  };
  // The edges belong to no button: x runs from 353 to 447, and y 400 and 448 give nothing. Play
  // ends at 447 and the gallery starts at 449, so one row between them is a gap.
  const Case cases[] = {
      {400, 424, kTitlePlay},    {353, 401, kTitlePlay}, {447, 447, kTitlePlay}, {352, 424, kTitleNone},
      {448, 424, kTitleNone},    {400, 400, kTitleNone}, {400, 448, kTitleNone}, {400, 449, kTitleGallery},
      {400, 520, kTitleOptions}, {400, 591, kTitleExit}, {400, 592, kTitleNone}, {400, 399, kTitleNone},
  };
  for (const Case& c : cases) EXPECT_EQ(TitleButtonAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

TEST_F(TitleMenuTest, AClickDuringTheFadeInStartsTheRiseAndASecondCompletesIt) {
  EXPECT_EQ(Update(0, 0, true), kTitleNone);
  EXPECT_EQ(Menu().state, kTitleMenuAppearing);
  EXPECT_EQ(Menu().fade, 1.0f);
  Update(0, 0, false);
  EXPECT_EQ(Menu().menuProgress, 1);
  // A click over a button only completes the rise: no button is clickable before state 3.
  EXPECT_EQ(Update(400, 424, true), kTitleNone);
  EXPECT_EQ(Menu().state, kTitleInput);
  EXPECT_EQ(Menu().menuProgress, 100);
  EXPECT_EQ(sounds_.Played(), Sounds{});
  EXPECT_EQ(Update(400, 520, true), kTitleOptions);
  EXPECT_EQ(Menu().state, kTitleChosen);
  // The hover sound comes first, since the pointer moved onto Options in the same update as the
  // click.
  EXPECT_EQ(sounds_.Played(), (Sounds{"zeq_wav21.wav", "zeq_wav22.wav"}));
  // Once a choice is made the hover is cleared, even with the pointer still over Options.
  Update(400, 520, false);
  EXPECT_EQ(Menu().hoveredChoice, kTitleNone);
}

TEST_F(TitleMenuTest, WithoutAClickTheMenuWaits) {
  for (int i = 0; i < 500; ++i) ASSERT_EQ(Update(400, 424, false), kTitleNone);
  EXPECT_EQ(Menu().state, kTitlePressToStart);
  EXPECT_EQ(Menu().fade, 1.0f);
  EXPECT_EQ(Menu().menuProgress, 0);
  // Once faded in, a click starts the rise; the rise then ends by itself after 100 more.
  Update(0, 0, true);
  // The clicking update leaves the progress at 0. One hundred more bring it to 100 with the state
  // unchanged, and it takes the next one to notice the end and switch to input.
  for (int i = 1; i <= 100; ++i) {
    Update(0, 0, false);
    ASSERT_EQ(Menu().state, kTitleMenuAppearing) << i;
  }
  Update(0, 0, false);
  EXPECT_EQ(Menu().state, kTitleInput);
  EXPECT_EQ(Menu().menuProgress, 100);
}

TEST_F(TitleMenuTest, TheHoverSoundPlaysOnAChangeOfButtonOnly) {
  Ready();
  struct Step {
    int x, y;
    bool sound;
  };
  // Leaving the buttons is silent but clears the hover, so coming back to y 470 sounds again; a
  // move inside Play does not.
  const Step steps[] = {
      {400, 424, true}, {420, 430, false}, {400, 470, true}, {200, 470, false}, {400, 470, true}};
  for (const Step& s : steps) {
    sounds_.Clear();
    Update(s.x, s.y, false);
    EXPECT_EQ(sounds_.Played(), s.sound ? Sounds{"zeq_wav21.wav"} : Sounds{}) << s.x << "," << s.y;
  }
}

class TitleMenuDrawingTest : public TitleMenuTest {
 protected:
  void SetUp() override {
    TitleMenuTest::SetUp();
    if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  }
  void TearDown() override {
    testing::StopTestGraphics();
    TitleMenuTest::TearDown();
  }
  // The menu finds its pictures in the texture cache by file name, so a small image loaded under
  // that name takes the place of the real one.
  static void Load(const std::string& name, const platform::Image& image) {
    ASSERT_EQ(GetTextureCache()->LoadFromMemory(name, platform::EncodePng(image), kNamedTextureLevel), 1);
  }
  // A tile w x h, clear but for its top row in `colour`.
  static platform::Image Striped(int w, int h, uint32_t colour) {
    platform::Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.At(x, y) = y == 0 ? colour : 0;
    return image;
  }
  static platform::Image Frame(float alpha) {
    GetDrawDevice()->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000, 1.0f);
    Menu().Draw(alpha);
    return GetDrawDevice()->ReadTarget();
  }
  // The rows of column 400 between y 100 and 160 where the channel shows.
  template <class Channel>
  static std::vector<int> Rows(const platform::Image& frame, Channel channel) {
    // The 60 rows are a common multiple of the tile heights 20 and 30, so the window holds three
    // stripes of the back layer and two of the front one wherever they have scrolled to.
    std::vector<int> rows;
    for (int y = 100; y < 160; ++y)
      if (channel(frame.At(400, y)) > 40) rows.push_back(y);
    return rows;
  }
};

TEST_F(TitleMenuDrawingTest, TheTwoLayersMoveApart) {
  Load("zeqres11.png", Striped(20, 20, 0xFFFF0000));
  Load("zeqres12.png", Striped(30, 30, 0xFF00FF00));
  Menu().fade = 1.0f;
  const auto red = [](uint32_t c) { return Red(c); };
  const auto green = [](uint32_t c) { return Green(c); };
  Update(0, 0, false);  // scroll 5
  const platform::Image first = Frame(1.0f);
  Update(0, 0, false);  // scroll 10
  const platform::Image second = Frame(1.0f);
  const std::vector<int> back = Rows(first, red), front = Rows(first, green);
  // One stripe per tile height, the back layer 10 rows below the front one (5 each way).
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1] - back[0], 20);
  ASSERT_EQ(front.size(), 2u);
  EXPECT_EQ(front[1] - front[0], 30);
  // Stripes 20 and 30 apart keep a fixed distance only modulo 10, their common divisor. Adding 60
  // keeps the left side positive, as two rows of the window are at most 59 apart.
  EXPECT_EQ((back[0] - front[0] + 60) % 10, 0);
  // Then the back layer moves 5 down and the front one 5 up.
  const auto moved = [](std::vector<int> rows, int by) {
    for (int& y : rows) y += by;
    return rows;
  };
  const std::vector<int> backAfter = Rows(second, red), frontAfter = Rows(second, green);
  EXPECT_EQ(backAfter, moved(back, 5));
  EXPECT_EQ(frontAfter[1], front[1] - 5);
  EXPECT_EQ(frontAfter[0], front[0] - 5);
}

TEST_F(TitleMenuDrawingTest, NothingIsDrawnAtAlphaZeroButTheScrollMoves) {
  Load("zeqres11.png", Striped(20, 20, 0xFFFF0000));
  Menu().fade = 1.0f;
  Update(0, 0, false);
  const platform::Image frame = Frame(0.0f);
  // A step of 7 shares no factor with the tile height of 20, so the samples meet every row of the
  // tile, the striped one included.
  for (int y = 0; y < 600; y += 7) ASSERT_EQ(frame.At(400, y), 0xFF000000u) << y;
  EXPECT_EQ(Menu().backgroundScroll, 5);
  EXPECT_EQ(Menu().pulseAngle, 0);
}

TEST_F(TitleMenuDrawingTest, ScrollAndPulseWrapWithoutAJump) {
  Load("zeqres11.png", Striped(20, 20, 0xFFFF0000));
  Load("zeqres12.png", Striped(30, 30, 0xFF00FF00));
  Menu().fade = 1.0f;
  // Wrapped or not, each layer's shift goes on by 5 per update.
  for (int start : {0, 55, 2147483640}) {
    // 55 is one step before 60, the common period of both tiles. 2147483640 can take one step of 5
    // but would overflow an int at the second, so the wrap has to come before that.
    Menu().backgroundScroll = start;
    int previous = start;
    for (int i = 0; i < 400000; ++i) {
      Menu().AdvanceScroll();
      const int now = Menu().backgroundScroll;
      ASSERT_GE(now, 0);
      // Comparing remainders leaves open at which multiple of 60 the scroll wraps: from 55, both
      // 60 and 0 give remainder 0 for each height.
      ASSERT_EQ(now % 20, (previous % 20 + 5) % 20) << start << " " << i;
      ASSERT_EQ(now % 30, (previous % 30 + 5) % 30) << start << " " << i;
      previous = now;
    }
  }
  // Each drawn frame adds 3 to the pulse: 119 frames give 357, and the next would make 360, which
  // wraps to 0.
  for (int i = 0; i < 119; ++i) Frame(1.0f);
  EXPECT_EQ(Menu().pulseAngle, 357);
  Frame(1.0f);
  EXPECT_EQ(Menu().pulseAngle, 0);
}

TEST_F(TitleMenuDrawingTest, ButtonsOnlyAtFullProgress) {
  Load("zeqres45.png", tools::PaintTitleButtons());
  Ready();
  // The state is already input, so it is the progress alone that hides the buttons at 99.
  Menu().menuProgress = 99;
  EXPECT_EQ(Frame(1.0f).At(400, 424), 0xFF000000u);
  Menu().menuProgress = 100;
  EXPECT_NE(Frame(1.0f).At(400, 424), 0xFF000000u);
}

TEST_F(TitleMenuDrawingTest, SavesTheTitleWithTheDemoPictures) {
  Load("zeqres11.png", tools::PaintTitleBackTile());
  Load("zeqres12.png", tools::PaintTitleFrontTile());
  Load("zeqres13.png", tools::PaintTitleArt());
  Load("zeqres14.png", tools::PaintTitleGlow());
  Load("zeqres45.png", tools::PaintTitleButtons());
  Ready();
  Menu().hoveredChoice = kTitleGallery;
  Menu().pulseAngle = 90;
  // The two frames are saved to be looked at; no pixel is checked.
  testing::SaveFrame(Frame(1.0f), "title_menu");
  Menu().state = kTitlePressToStart;
  Menu().menuProgress = 0;
  testing::SaveFrame(Frame(1.0f), "title_press_to_start");
}

}  // namespace
}  // namespace zeq
