/*
 * Draws whole frames of a demo match into images and checks them mainly by counting lit pixels in
 * chosen rectangles, so the tests hold the layout and the darkening and not exact pictures. Update
 * runs the match on, with a click when its second argument is true, and DrawAndRead draws the
 * table as it then stands. Some tests reach their moment by playing, others write the state and
 * fade straight into the table. The rest cover a lost drawing device and the step from fade level
 * to overlay alpha.
 */
#include "table/table_frames.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "platform/random.h"
#include "table/action_menu.h"
#include "table/character_registry.h"
#include "table/dice.h"
#include "table/match_drawing.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"
#include "tests/table/demo_match_fixture.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

namespace zeq {
namespace {

using testing::Blue;
using testing::Green;
using testing::Lit;
using testing::Red;

// The match on the demo set, drawn through the Table's own frames.
class TableFramesTest : public testing::DemoMatchTest {
 protected:
  platform::Image DrawAndRead(const char* name) {
    GetTable()->Draw();
    return ReadFrame(name);
  }
};

TEST_F(TableFramesTest, FadeInThenTheDealWithItsDice) {
  Update(25);
  ASSERT_EQ(GetTable()->state, TableState::kFadeIn);
  const platform::Image fadeIn = DrawAndRead("frame_fade_in");
  // Half faded: the centre panel shows through, no tiles yet.
  EXPECT_GT(Lit(fadeIn, 232, 320, 568, 352), 5000);

  Update(25);
  ASSERT_EQ(GetTable()->state, TableState::kDiceAndDeal);
  // The wait ends on the dice's own state and not after a fixed count; 600 only keeps it from
  // running for ever.
  for (int i = 0; i < 600 && GetDice()->state != 1; ++i) Update(1);
  ASSERT_EQ(GetDice()->state, 1);
  Update(30);
  const platform::Image deal = DrawAndRead("frame_deal_with_dice");
  const int total = GetDice()->total;
  EXPECT_GE(total, 2);
  EXPECT_LE(total, 12);
  // Every panel but the human's (under the pointer at the origin it is not) is drawn.
  EXPECT_GT(Lit(deal, 304 + 48, 32, 304 + 192, 80), 2000);
  // The click puts the dice away and lets the first turn begin.
  Update(1, true);
  EXPECT_EQ(GetTable()->state, TableState::kTurnStart);
  EXPECT_EQ(GetDice()->first.visible, 0);
}

TEST_F(TableFramesTest, MidHandWithMeldsRiversAndTwoBalloons) {
  DealFirstHand();
  Table& table = *GetTable();
  // Calls and discards as a hand in progress would have them.
  for (Player& p : table.players) {
    // Nine discards are copied from four hand slots: i = 0 to 3 read slots 12, 11, 10 and 9, and i
    // = 4 starts again at 12. The hand keeps its own tiles.
    for (int i = 0; i < 9; ++i) p.river[i] = p.hand[12 - i % 4] | kTileShown;
    p.river[4] |= kTileSideways;
  }
  Player& human = table.players[0];
  human.melds[0] = {MeldKind::kPon, {kRedDragon | kTileSideways | kTileShown, kRedDragon, kRedDragon, 0}};
  // The pon stands for three tiles, so three slots, 10 to 12, are emptied to match.
  for (int i = 10; i < 13; ++i) human.hand[i] = 0;
  Player& next = table.players[1];
  next.melds[0] = {MeldKind::kOpenKan,
                   {kSuitCircles | 4, kSuitCircles | 4, kSuitCircles | 4 | kTileRedFive,
                    kSuitCircles | 4 | kTileSideways}};
  next.melds[1] = {MeldKind::kAddedKan, {kEast, kEast | kTileSideways, kEast, kEast}};
  table.players[2].riichi = 1;
  table.players[2].river[6] |= kTileSideways;
  table.deadWallLift.height = 1.0f;  // risen, as a few updates after the deal leave it
  // A ron by seat 1 on seat 2's discard: the winner and the discarder speak their lines,
  // chosen by their characters and rendered into their balloons by the match's hooks.
  SpeakEventLine(CharacterEvent::kRonWin, table.players[1]);
  SpeakEventLine(CharacterEvent::kDealtIn, table.players[2]);
  for (int seat : {1, 2}) {
    EXPECT_GE(table.players[seat].speechLineId, 0) << seat;
    EXPECT_NE(table.players[seat].speechText[0], '\0') << seat;
  }
  const platform::Image frame = DrawAndRead("frame_mid_hand");
  // Both balloons show: the next seat's window left of (736, 296), the opposite's right of
  // (288, 92).
  for (const Player& p : table.players) {
    if (p.speechLineId < 0) continue;
    const bool right = p.screenSeat == 2;
    const int x = p.screenSeat == 1 ? 736 : p.screenSeat == 2 ? 288 : p.screenSeat == 3 ? 66 : 512;
    const int y = p.screenSeat == 1 || p.screenSeat == 3 ? 296 : p.screenSeat == 2 ? 92 : 522;
    // For seat 1 the window starts at 736 - 272 = 464 and is checked from x 504 to 744. For seat
    // 2, on the other side of its anchor, it starts at 288 - 48 = 240 and is checked from 280 to
    // 520.
    const int windowLeft = right ? x - 48 : x - 272;
    EXPECT_GT(Lit(frame, windowLeft + 40, y - 50, windowLeft + 280, y + 40), 10000) << p.screenSeat;
  }
  // One click clears both lines.
  Update(1, true);
  for (const Player& p : table.players) {
    EXPECT_EQ(p.speechLineId, -1);
    EXPECT_EQ(p.speechText[0], '\0');
  }
}

TEST_F(TableFramesTest, DrawNoticesAtThreeQuartersAndTheAbortiveOneWithoutTheTable) {
  Table& table = *GetTable();
  DealFirstHand();
  struct Case {
    const char* name;
    TableState state;
    int fade;
    EndOfHandType type;
    int overlay;
    platform::RectI label;
    bool table;  // the darkened table shows around the notice
  };
  const Case cases[] = {
      {"frame_exhaustive_draw",
       TableState::kExhaustiveFadeIn,
       45,
       EndOfHandType::kNone,
       100,
       {330, 245, 470, 275},
       true},
      {"frame_abortive_draw",
       TableState::kAbortiveFadeIn,
       30,
       EndOfHandType::kFourRiichi,
       66,
       {290, 285, 510, 315},
       false},
  };
  for (const Case& c : cases) {
    // The fields are written without running the table, so each frame shows one chosen moment of
    // its fade.
    table.state = c.state;
    table.fadeLevel = c.fade;
    table.endOfHandType = c.type;
    const platform::Image frame = DrawAndRead(c.name);
    EXPECT_EQ(GetGraphicsDevice()->overlayAlpha, c.overlay) << c.name;
    EXPECT_GT(Lit(frame, c.label.left, c.label.top, c.label.right, c.label.bottom), 500) << c.name;
    // More than 1000 lit pixels in the lower part count as the table showing, and the case says
    // which answer is right.
    EXPECT_EQ(Lit(frame, 0, 420, 800, 600) > 1000, c.table) << c.name;
    if (!c.table) {
      EXPECT_EQ(Lit(frame, 0, 0, 800, 150), 0) << c.name;
    }
  }
}

TEST_F(TableFramesTest, LostDeviceDrawsNoFrameAtAll) {
  platform::DrawDevice& device = *GetDrawDevice();
  device.BeginScene();
  // The target is filled with a known colour while the device still works. If a frame function
  // cleared or drew after the loss, the sampled pixels would no longer hold it.
  device.Clear(platform::kClearTarget, 0xFF123456, 1.0f);
  device.EndScene();
  device.SimulateStatus(platform::DeviceStatus::kLost);
  using Frame = void (*)();
  for (Frame frame : {&DrawTableFrame, &DrawFadeInFrame, &DrawTableFadeFrame, &DrawRulesFrame,
                      &DrawAbortiveFrame, &DrawExhaustiveFrame}) {
    frame();
    const platform::Image image = device.ReadTarget();
    EXPECT_EQ(image.At(400, 300) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(image.At(10, 590) & 0xFFFFFF, 0x123456u);
  }
  // This one takes a file name, so it cannot stand in the list of plain functions above.
  DrawPg8Frame("credit.pg8");
  EXPECT_EQ(device.ReadTarget().At(400, 300) & 0xFFFFFF, 0x123456u);
  // Put back so that whatever uses the device next finds it working.
  device.SimulateStatus(platform::DeviceStatus::kOk);
}

// The values follow fade * 100 / 45 in whole numbers, held at 100: 30 gives 66 (from 66.7) and 44
// gives 97 (from 97.8).
TEST(OverlayAlphaTest, FullOnceTheFadeReaches45) {
  EXPECT_EQ(OverlayAlphaFromFade(0), 0);
  EXPECT_EQ(OverlayAlphaFromFade(30), 66);
  EXPECT_EQ(OverlayAlphaFromFade(44), 97);
  EXPECT_EQ(OverlayAlphaFromFade(45), 100);
  EXPECT_EQ(OverlayAlphaFromFade(100), 100);
}

}  // namespace
}  // namespace zeq
