// The reward screen on the demo roster: its icons, the list's scroll and rows, the lines in the
// balloons, the exit button, and a watched picture that ends the match and stays seen.
#include "app/showcase_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/random.h"
#include "table/character_hooks.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/app/menu_screen_fixture.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::kAkane;
using testing::kHinata;
using testing::kShizuku;
using testing::kTetsuo;

int IconY(int i) { return 88 + 104 * i; }
// Rows count from the top of the visible list, not from the first picture: after a scroll of 3,
// row 7 at y 367 holds picture 11.
int RowY(int r) { return 143 + 32 * r; }

class ShowcaseScreenTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    if (!hasDevice_) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    Table& table = *GetTable();
    // Akane is first by placing, not by seat, and she need not be among the icons for her line to
    // be the winner's.
    const int32_t seated[] = {kHinata, kAkane, kShizuku, kTetsuo};
    const int32_t placings[] = {2, 1, 3, 4};
    for (size_t k = 0; k < 4; ++k) {
      table.players[k].characterId = seated[k];
      table.players[k].placing = placings[k];
    }
  }
  void Enter(std::vector<int32_t> ids) {
    screen_.Enter(static_cast<int>(ids.size()), ids.data());
    // Jumps straight to state 2, where the icons take the pointer, so no test has to step through
    // what comes before it.
    screen_.state = 2;
  }
  int Update() {
    return Step([this] { return screen_.Update(); });
  }
  int StepAndDraw() {
    const int r = Update();
    DrawFrame([&] { screen_.Draw(1.0f); });
    platform::AdvanceManualClock(30);
    return r;
  }
  // Points at icon i, clicks it, clicks the lines away: the list is active.
  void OpenList(int i) {
    // The pointer rests on the icon for one update before the click. That click leads to state 3,
    // with the lines up, and the next one to state 4, where the list takes input.
    PointAt(88, IconY(i));
    Update();
    Click(88, IconY(i));
    Update();
    ASSERT_EQ(screen_.state, 3);
    Click(400, 300);
    Update();
    ASSERT_EQ(screen_.state, 4);
  }
  // Counts entries, not different pictures: one picture seen twice gives 2. The id must be one the
  // registry knows.
  size_t SeenEntries(int32_t id) { return GetCharacterRegistry()->Find(id)->seen.size(); }

  ShowcaseScreen screen_;
};

TEST_F(ShowcaseScreenTest, OneEligibleCharacterIsOneIconAndANewVisitNamesNobody) {
  Enter({kShizuku});
  PointAt(88, IconY(0));
  Update();
  EXPECT_EQ(RewardSelectedCharacter(), kShizuku);
  PointAt(88, IconY(1));
  Update();
  EXPECT_EQ(screen_.pointedIcon, 0);
  EXPECT_EQ(screen_.selectedIcon, 0);
  Enter({kTetsuo});
  EXPECT_EQ(screen_.selectedIcon, -1);
  EXPECT_EQ(RewardSelectedCharacter(), kNoCharacterId);
}

TEST_F(ShowcaseScreenTest, TheWinnersAndTheChosenCharactersLinesGoIntoTheBalloons) {
  platform::OverrideRandom([] { return 0; });  // the same line at every draw
  Enter({kShizuku, kTetsuo});
  OpenList(1);
  // Asks the registry for the line a second time, which matches the screen's own draw because the
  // random source is fixed.
  const auto line = [](int32_t id, int event) {
    int32_t number = 0;
    char text[260] = {};
    GetCharacterRegistry()->GetEventLine(id, event, number, text, sizeof text);
    return std::string(text);
  };
  EXPECT_EQ(std::string(screen_.winnerText.data()), line(kAkane, 28));
  EXPECT_FALSE(std::string(screen_.winnerText.data()).empty());
  const std::string tetsuo(screen_.characterTexts[1].data());
  EXPECT_EQ(tetsuo, line(kTetsuo, 29));
  // "\chara(5)" names the character pointed at (the other line has no placeholder).
  EXPECT_TRUE(tetsuo.find(platform::Utf8ToCp932("鉄男の仕事")) != std::string::npos ||
              tetsuo == platform::Utf8ToCp932("じっくり見ろ。"))
      << tetsuo;
  EXPECT_TRUE(HasInk(TexturePixels("MESSAGE256_128_1")));
  EXPECT_TRUE(HasInk(TexturePixels("MESSAGE256_128_3")));
}

TEST_F(ShowcaseScreenTest, ElevenPicturesScrollFromZeroToThree) {
  for (int n = 1; n <= 11; ++n) GetCharacterRegistry()->MarkPictureSeen(kShizuku, n);
  Enter({kShizuku});
  OpenList(0);
  const int builds = screen_.listBuilds;
  for (int i = 0; i < 5; ++i) {
    // Eleven pictures less eight visible rows leave 3 as the last scroll, so the last two of the
    // five clicks change nothing and cause no new layout.
    Click(368, 400);
    Update();
  }
  EXPECT_EQ(screen_.listScroll, 3);
  EXPECT_EQ(screen_.listBuilds, builds + 3);
  PointAt(400, RowY(7));
  Update();
  EXPECT_EQ(screen_.chosenPicture, 11);
  // A right click goes back to the icons with the list at the top, laid out again.
  RightClick();
  Update();
  EXPECT_EQ(screen_.state, 2);
  EXPECT_EQ(screen_.listScroll, 0);
  EXPECT_EQ(screen_.listBuilds, builds + 4);
}

TEST_F(ShowcaseScreenTest, ALockedRowDoesNothingAndASeenOneIsSeenOnceMore) {
  Enter({kAkane});
  OpenList(0);
  Click(400, RowY(1));  // locked: the first is next to unlock
  Update();
  EXPECT_EQ(screen_.state, 4);
  Click(400, RowY(5));  // past the last picture
  Update();
  EXPECT_EQ(screen_.state, 4);

  // Marks picture 1 by hand, so choosing it below must add a second entry and not be dropped as a
  // duplicate.
  GetCharacterRegistry()->MarkPictureSeen(kAkane, 1);
  Enter({kAkane});
  OpenList(0);
  Click(400, RowY(0));
  Update();
  EXPECT_EQ(screen_.state, 5);
  EXPECT_EQ(SeenEntries(kAkane), 2u);
}

TEST_F(ShowcaseScreenTest, TheExitButtonEndsTheScreenAfterTwentyUpdates) {
  Enter({kAkane});
  screen_.transitionAlpha = 1.0f;
  Click(88, 512);
  Update();
  ASSERT_EQ(screen_.state, 9);
  // The update that took the click is not counted. The limit of 100 keeps a screen stuck in state
  // 9 from hanging the test, and the end code comes from the update after the twenty.
  int updates = 0;
  while (screen_.state == 9 && updates < 100) {
    Update();
    ++updates;
  }
  EXPECT_EQ(updates, 20);
  EXPECT_EQ(Update(), kShowcaseEnded);
}

TEST_F(ShowcaseScreenTest, AWatchedPictureEndsTheScreenAndStaysInTheSaveBlob) {
  Enter({kAkane});
  OpenList(0);
  Click(400, RowY(0));
  Update();
  ASSERT_EQ(screen_.state, 5);
  int result = 0;
  // Plays the picture through, clicking whenever state 7 is up; the 3000 steps bound the loop if
  // the end never comes.
  for (int i = 0; i < 3000 && result != kShowcaseEnded; ++i) {
    if (screen_.state == 7) Click(400, 300);
    result = StepAndDraw();
  }
  EXPECT_EQ(result, kShowcaseEnded);
  EXPECT_EQ(SeenEntries(kAkane), 1u);
  // Drawing the picture must leave the texture stage wrapping, or later draws would inherit
  // another address mode.
  EXPECT_EQ(GetDrawDevice()->GetTextureStage().addressU, platform::TextureAddress::kWrap);
  // A separate registry reads the blob, so the flag can come only from the saved bytes and not
  // from the live lists. Flag 0 stands for picture 1.
  CharacterRegistry reread;
  reread.ScanCharacterFolders();
  ASSERT_TRUE(reread.RestoreSeenLists(GetCharacterRegistry()->BuildSaveBlob()));
  std::array<int32_t, 256> flags{};
  reread.GetSeenFlags(kAkane, flags);
  EXPECT_EQ(flags[0], 1);
}

}  // namespace
}  // namespace zeq
