// The character select on the demo roster: where its controls are, how picks are made and
// taken back, the profile's fades and favourite hands, and the seating sequence on the manual
// clock with the generator replaced.
#include "app/character_select.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/screen_layout.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "mahjong/round_state.h"
#include "mahjong/tile.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/random.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "tests/app/menu_screen_fixture.h"
#include "tests/support/headless_device.h"
#include "tests/support/sound_recorder.h"

namespace zeq {
namespace {

using testing::kAkane;
using testing::kHinata;
using testing::kKuroe;
using testing::kMirai;

// Slot centres: a slot is hit strictly inside 48 pixels of its centre, and slots lie 104 apart,
// which leaves an 8 pixel gap. Slot 1 is centred on y 192 and takes 145 to 239.
constexpr int kSlotX = 88;
int SlotY(int i) { return 88 + 104 * i; }
int ChosenY(int k) { return 144 + 104 * k; }

// Drives a scene directly, outside the screen's Update; the cap keeps a scene that never ends from
// hanging the test.
void PlayToEnd(const char* scene) {
  for (int i = 0; i < 10000 && !GetSceneManager()->IsAtEnd(scene); ++i) GetSceneManager()->Advance(scene);
}

// The last two numbers are the expected roster and chosen slots, -1 for none. Triangles count
// their edges as inside, so the apex at (92, 8) hits and y 7 does not; slot 0 ends before its
// edges at 40 and 136.
TEST(SelectLayoutTest, ArrowsHoldTheirEdgesAndRectanglesDoNot) {
  struct Case {
    const char* what;
    int x, y;
    bool up, down;
    int slot;
    int chosen;  // the chosen column's slot, -1 for none
  };
  const Case cases[] = {
      {"up arrow apex", 92, 8, true, false, -1, -1},
      {"up arrow base corner", 110, 28, true, false, -1, -1},
      {"up arrow base edge", 80, 28, true, false, -1, -1},
      {"up arrow slanted edge", 83, 18, true, false, -1, -1},
      {"above the up arrow", 92, 7, false, false, -1, -1},
      {"down arrow apex", 92, 592, false, true, -1, -1},
      {"down arrow top edge", 100, 572, false, true, -1, -1},
      {"below the down arrow", 92, 593, false, false, -1, -1},
      {"slot 0 corner", 40, 40, false, false, -1, -1},
      {"slot 0 inside the corner", 41, 41, false, false, 0, -1},
      {"slot 0 right edge", 136, 88, false, false, -1, -1},
      {"slot 0 bottom edge", 88, 136, false, false, -1, -1},
      {"gap between slots 0 and 1", 88, 140, false, false, -1, -1},
      {"slot 1 top row", 88, 145, false, false, 1, -1},
      {"slot 4", 88, 503, false, false, 4, -1},
      {"chosen 0 left edge", 656, 144, false, false, -1, -1},
      {"chosen 0 inside", 657, 97, false, false, -1, 0},
      {"chosen 0 bottom edge", 700, 192, false, false, -1, -1},
      {"gap between chosen 0 and 1", 700, 196, false, false, -1, -1},
      {"chosen 3 corner inside", 751, 503, false, false, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsOnTriangle(kColumnUpArrow, c.x, c.y), c.up);
    EXPECT_EQ(IsOnTriangle(kColumnDownArrow, c.x, c.y), c.down);
    EXPECT_EQ(ColumnSlotAt(c.x, c.y), c.slot);
    int chosen = -1;
    for (int k = 0; k < 4; ++k)
      if (CharacterSelect::IsOnChosenSlot(k, c.x, c.y)) chosen = k;
    EXPECT_EQ(chosen, c.chosen);
  }
}

// The name is held as CP932 bytes, so it is compared with a converted UTF-8 literal rather than
// the literal itself.
TEST(SelectLayoutTest, TheSheetIsNamedInCp932) {
  EXPECT_EQ(std::string(kSelectSheet), platform::Utf8ToCp932("キャラセレクト用リソース.png"));
}

// Starts each test at the choosing state, with the intro skipped and nothing picked. The screen
// under test is the fixture's own select_, not the one GetCharacterSelect returns.
class CharacterSelectTest : public testing::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    if (!hasDevice_) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    select_.Start();
    select_.state = kSelectChoosing;
  }
  int Update() {
    return Step([this] { return select_.Update(); });
  }
  // The slot is a place on screen, not a roster index: after one scroll step, slot 0 picks the
  // second character.
  void PickSlot(int i) {
    Click(kSlotX, SlotY(i));
    Update();
  }

  CharacterSelect select_;
};

// Picks in slot order 2, 0, 3, 1 make Kuroe player 0, Akane 1, Mirai 2 and Hinata 3. The fourth
// pick starts the seating in the same update and clears the hovered character.
TEST_F(CharacterSelectTest, PicksGoToThePlayersInOrderAndStartTheSeating) {
  testing::SoundRecorder sounds;
  PickSlot(2);
  PickSlot(2);  // already chosen: nothing, not even a sound
  EXPECT_EQ(select_.chosen, (std::vector<int32_t>{kKuroe}));
  EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), "zeq_wav41.wav"), 1);
  PickSlot(0);
  PickSlot(3);
  EXPECT_EQ(select_.state, kSelectChoosing);
  PickSlot(1);
  EXPECT_EQ(select_.state, kSelectSeatingState);
  EXPECT_EQ(select_.result, kSelectSeating);
  EXPECT_EQ(select_.hoveredCharacter, 0);
  const Table& table = *GetTable();
  const int32_t expected[] = {kKuroe, kAkane, kMirai, kHinata};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(table.players[static_cast<size_t>(k)].characterId, expected[k]) << k;
}

// A click on a chosen slot removes that pick and the later ones move up, while a right click
// removes the last. With nothing left to take back, a right click leaves for the title.
TEST_F(CharacterSelectTest, AClickOnTheChosenColumnOrARightClickTakesAPickBack) {
  testing::SoundRecorder sounds;
  PickSlot(0);
  PickSlot(1);
  PickSlot(2);
  Click(700, ChosenY(0));
  Update();
  EXPECT_EQ(select_.chosen, (std::vector<int32_t>{kHinata, kKuroe}));
  EXPECT_EQ(sounds.Played().back(), "zeq_wav42.wav");
  RightClick();
  Update();
  EXPECT_EQ(select_.chosen, (std::vector<int32_t>{kHinata}));
  RightClick();
  Update();
  EXPECT_TRUE(select_.chosen.empty());
  EXPECT_EQ(select_.state, kSelectChoosing);

  RightClick();
  EXPECT_EQ(Update(), kSelectRunning);
  EXPECT_EQ(select_.state, kSelectLeaving);
  // Leaving waits for the outro scene: one Update notices its end and the next returns the result.
  PlayToEnd(kSelectOutroScene);
  Update();
  EXPECT_EQ(Update(), kSelectBackToTitle);
}

// Six characters on five slots allow a scroll of 0 to 1, so the second click on the down arrow
// changes nothing, nor does the up arrow at 0.
TEST_F(CharacterSelectTest, TheArrowsScrollTheRosterWithinItsLength) {
  Click(92, 20);
  Update();
  EXPECT_EQ(select_.rosterScroll, 0);
  EXPECT_EQ(select_.upArrowHover, 0);
  Click(92, 580);
  Update();
  EXPECT_EQ(select_.rosterScroll, 1);
  Click(92, 580);  // six characters: the last one is in view
  Update();
  EXPECT_EQ(select_.rosterScroll, 1);
  PickSlot(0);
  EXPECT_EQ(select_.chosen, (std::vector<int32_t>{kHinata}));
}

// The profile gains 0.1 per update from 0 at the first hover, so three updates give 0.2. A change
// of hover moves the old picture to the fading list at full alpha, not at the 0.2 it had reached;
// ten steps later it is gone and the new one is at 1.0.
TEST_F(CharacterSelectTest, ThePreviousPictureFadesOutAsTheNextFadesIn) {
  PointAt(kSlotX, SlotY(0));
  Update();
  EXPECT_EQ(select_.hoveredCharacter, kAkane + 1);
  EXPECT_FLOAT_EQ(select_.profileFade, 0);
  Update();
  Update();
  EXPECT_FLOAT_EQ(select_.profileFade, 0.2f);
  PointAt(kSlotX, SlotY(1));
  Update();
  ASSERT_EQ(select_.fadingProfiles.size(), 1u);
  EXPECT_EQ(select_.fadingProfiles[0].idPlusOne, kAkane + 1);
  EXPECT_FLOAT_EQ(select_.fadingProfiles[0].alpha, 1.0f);
  Update();
  EXPECT_FLOAT_EQ(select_.fadingProfiles[0].alpha, 0.9f);
  EXPECT_FLOAT_EQ(select_.profileFade, 0.1f);
  for (int i = 0; i < 9; ++i) Update();
  EXPECT_TRUE(select_.fadingProfiles.empty());
  EXPECT_FLOAT_EQ(select_.profileFade, 1.0f);
}

// A favourite hand 0 or beyond the file's 112 draws nothing; hand m draws its two lines.
TEST_F(CharacterSelectTest, TheFavouriteHandsShowTheirTwoLinesAndNothingOutsideTheFile) {
  select_.LoadFanText();
  EXPECT_EQ(select_.fanText.Heading(12), select_.fanText.Line(24));
  EXPECT_EQ(select_.fanText.Description(12), select_.fanText.Line(25));
  EXPECT_FALSE(select_.fanText.Heading(112).empty());
  std::array<int32_t, 3>& hands = GetCharacterRegistry()->Find(kAkane)->data->profile.specialIds;
  hands = {0, 113, 139};
  PointAt(kSlotX, SlotY(0));
  Update();
  // No ink in the hand texture counts only because the message texture has some: the profile
  // itself was drawn.
  EXPECT_FALSE(testing::MenuScreenTest::HasInk(TexturePixels("TEXTURE512_256")));
  EXPECT_TRUE(testing::MenuScreenTest::HasInk(TexturePixels("MESSAGETEXTURE")));
  hands = {0, 112, 0};
  // The pointer leaves slot 0 and returns, so that the hover changes and the profile is set up
  // again with the new hands.
  PointAt(kSlotX, SlotY(1));
  Update();
  PointAt(kSlotX, SlotY(0));
  Update();
  EXPECT_TRUE(testing::MenuScreenTest::HasInk(TexturePixels("TEXTURE512_256")));
}

// An empty slot is no slot: no sound, no profile (it would show the last one's text), no pick.
TEST_F(CharacterSelectTest, FewerThanFourCharactersCanNeverStartAMatch) {
  // Replaces the fixture's game with one of three characters, which leaves slot 3 empty.
  TearDown();
  StartGame({"akane", "kuroe", "mirai"});
  select_.Start();
  select_.state = kSelectChoosing;
  testing::SoundRecorder sounds;
  PointAt(kSlotX, SlotY(1));
  Update();
  // Drops what slot 1 may have played, so silence is measured for the empty slot alone.
  sounds.Clear();
  PointAt(kSlotX, SlotY(3));
  Update();
  EXPECT_TRUE(sounds.Played().empty());
  EXPECT_EQ(select_.hoveredSlot, 0);
  EXPECT_EQ(select_.hoveredCharacter, 0);
  ASSERT_EQ(select_.fadingProfiles.size(), 1u);
  PickSlot(3);
  for (int i = 0; i < 3; ++i) PickSlot(i);
  EXPECT_EQ(select_.chosen.size(), 3u);
  EXPECT_EQ(select_.state, kSelectChoosing);
  // Three right clicks take back the picks and the fourth leaves.
  for (int i = 0; i < 4; ++i) {
    RightClick();
    Update();
  }
  EXPECT_EQ(select_.result, kSelectBackToTitle);
}

// Begins with the four picks made in roster order, so player k has the character of slot k. Random
// numbers come from values_, front first, and are 0 once it is empty.
class SeatingTest : public CharacterSelectTest {
 protected:
  void SetUp() override {
    CharacterSelectTest::SetUp();
    // Ending the base SetUp returns only from that function, so the missing device is checked
    // again here.
    if (!hasDevice_) return;
    platform::OverrideRandom([this] {
      if (values_.empty()) return 0;
      const int v = values_.front();
      values_.pop_front();
      return v;
    });
    for (int i = 0; i < 4; ++i) PickSlot(i);
    ASSERT_EQ(select_.state, kSelectSeatingState);
  }
  // The four players' seat winds, 0 for none yet.
  std::array<int32_t, 4> Winds() const {
    std::array<int32_t, 4> w{};
    for (int k = 0; k < 4; ++k)
      w[static_cast<size_t>(k)] = GetTable()->players[static_cast<size_t>(k)].seatWind;
    return w;
  }
  // Clicks through the sequence until `step` is reached.
  void RunToStep(int step) {
    for (int i = 0; i < 20 && select_.seatingStep != step; ++i) {
      Click(400, 300);
      Update();
    }
    ASSERT_EQ(select_.seatingStep, step);
  }

  std::deque<int> values_;
};

TEST_F(SeatingTest, WindTilesFollowHalfASecondApartOrAtAClick) {
  Update();  // the match starts, the tiles wait half a second
  Update();  // shuffled (the generator gives 0: East, South, West, North), Player 0's tile
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{1, 0, 0, 0}));
  Update();  // the timer arms on its first poll
  // Exactly 500 ms is not enough; the tile comes at 501.
  platform::AdvanceManualClock(500);
  Update();
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{1, 0, 0, 0}));
  platform::AdvanceManualClock(1);
  Update();
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{1, 2, 0, 0}));
  Update();  // armed again
  Click(400, 300);
  Update();
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{1, 2, 3, 0}));
  Update();
  platform::AdvanceManualClock(501);
  Update();
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(select_.seatingStep, 6);
}

TEST_F(SeatingTest, EachRollTumblesUntilItsTimeOrAClickAndWaitsForAClickAfter) {
  RunToStep(6);
  Update();
  platform::AdvanceManualClock(501);
  Update();
  ASSERT_EQ(select_.seatingStep, 7);
  // First roll: it tumbles for 2000 ms and stops with the faces of its last step (1 and 2).
  Update();
  platform::AdvanceManualClock(2000);
  // A die shows the random value plus 1, so 4 and 5 give 5 and 6. At exactly 2000 ms the dice are
  // still tumbling.
  values_ = {4, 5};
  Update();
  EXPECT_EQ(select_.seatingStep, 7);
  EXPECT_EQ(select_.die1, 5);
  EXPECT_EQ(select_.die2, 6);
  platform::AdvanceManualClock(1);
  values_ = {0, 1};
  Update();
  EXPECT_EQ(select_.seatingStep, 8);
  EXPECT_EQ(select_.die1, 1);
  EXPECT_EQ(select_.die2, 2);
  // 3 steps round: East becomes South for the human, and so on.
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{2, 3, 4, 1}));
  for (int i = 0; i < 5; ++i) Update();
  EXPECT_EQ(select_.seatingStep, 8);  // waits for a click
  Click(400, 300);
  Update();
  ASSERT_EQ(select_.seatingStep, 9);
  // Second roll: stopped at once by a click with that step's faces, 3 and 4.
  Update();
  values_ = {2, 3};
  Click(400, 300);
  Update();
  EXPECT_EQ(select_.seatingStep, 10);
  EXPECT_EQ(select_.die1, 3);
  EXPECT_EQ(select_.die2, 4);
  // 3 + 4 is 7, which on four seats is the same turn as 3, so each wind moves on by one again: 2,
  // 3, 4, 1 becomes 3, 4, 1, 2.
  EXPECT_EQ(Winds(), (std::array<int32_t, 4>{3, 4, 1, 2}));
  Update();
  EXPECT_EQ(select_.seatingStep, 10);
  Click(400, 300);
  Update();
  Update();
  EXPECT_EQ(select_.state, kSelectOutro);
  EXPECT_EQ(select_.result, kSelectStartMatch);
  const Table& table = *GetTable();
  // The screen seats stay in player order after both rolls, while seatIndex is the final wind less
  // 1: here 2, 3, 0, 1.
  const int32_t screenSeats[] = {0, 1, 2, 3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(table.players[static_cast<size_t>(k)].screenSeat, screenSeats[k]) << k;
    EXPECT_EQ(table.players[static_cast<size_t>(k)].seatIndex, Winds()[static_cast<size_t>(k)] - 1) << k;
  }
  PlayToEnd(kSelectOutroScene);
  Update();
  EXPECT_EQ(Update(), kSelectStartMatch);
}

}  // namespace
}  // namespace zeq
