// The win and standings frames drawn from the demo set as zeq-data writes it, through the
// match's installed frames; each frame is saved for a person to look at.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene_manager.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_slots.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "table/standings.h"
#include "table/table.h"
#include "table/table_services.h"
#include "tests/support/headless_device.h"
#include "tests/table/demo_match_fixture.h"

namespace zeq {
namespace {

using testing::Lit;

constexpr TileCode kMan = kSuitCharacters, kPin = kSuitCircles, kSou = kSuitBamboo;

class ResultFramesTest : public testing::DemoMatchTest {
 protected:
  void SetUp() override {
    DemoMatchTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so it is tested again
    // before the match is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    // Standings texts render once 3000 ms have passed since a last time that resets to 0, so a
    // clock at 100000 lets the first update through.
    platform::UseManualClock(100000);
    ResetStandingsClocks();
    DealFirstHand();
  }
  void TearDown() override {
    // gtest calls TearDown even when SetUp returned early, so this also runs with no hand dealt.
    DeleteSceneManager();
    platform::UseSystemClock();
    ResetStandingsClocks();
    DemoMatchTest::TearDown();
  }
  // The human wins: a concealed hand of its own tiles, the dora turned up.
  Player& Winner(bool ron) {
    Table& table = *GetTable();
    Player& w = table.players[0];
    // A tile is its suit OR'ed with its rank. These are four runs and a pair of circle sevens, the
    // last of which becomes the winning tile on a ron.
    const TileCode hand[14] = {kMan | 1, kMan | 2, kMan | 3, kPin | 3, kPin | 4, kPin | 5, kSou | 5,
                               kSou | 6, kSou | 7, kMan | 5, kMan | 6, kMan | 7, kPin | 7, kPin | 7};
    std::memcpy(w.hand.data(), hand, sizeof hand);
    w.bestYaku.fill(0);
    w.yakumanTable.fill(0);
    w.canRon = ron ? 1 : 0;
    if (ron) {
      // Copied out before its slot is cleared, which leaves thirteen tiles in the hand. A
      // self-drawn win keeps all fourteen and does not touch winningTile.
      w.winningTile = w.hand[13];
      w.hand[13] = 0;
    }
    table.winner = &w;
    table.fadeLevel = 45;
    GetRoundState().wall[130] = (GetRoundState().wall[130] & ~kTileFaceDown) | kTileShown;
    return w;
  }
};

TEST_F(ResultFramesTest, WinFramesOfAYakuWinAYakumanAndAPenalty) {
  Player& w = Winner(true);
  auto& b = w.bestYaku;
  b[kYakuWordHan] = 4, b[kYakuWordFu] = 40, b[kYakuWordCode] = 1, b[kYakuWordPoints] = 8000;
  // The yaku are set directly rather than scored from the tiles, so they need not fit the hand.
  b[kYakuRiichi] = 1, b[kYakuAllSimples] = 1, b[kYakuAllRuns] = 1, b[kYakuFirstSpecial + 3] = 1;
  w.riichi = 1;
  GetTableFrames().DrawWinFrame(0.75f);
  const platform::Image yaku = ReadFrame("win_yaku");
  EXPECT_GT(Lit(yaku, 64, 88, 288, 120), 300);    // the first name
  EXPECT_GT(Lit(yaku, 64, 416, 264, 448), 200);   // han and fu
  EXPECT_GT(Lit(yaku, 600, 416, 736, 448), 200);  // the points
  EXPECT_GT(Lit(yaku, 0, 500, 400, 600), 2000);   // the hand from above

  // This zeroes the arrays that b and w still refer to, so it must come before the new values. It
  // does not reset riichi, which stays 1.
  Winner(false);
  b[kYakuWordHan] = b[kYakuWordCode] = 0x102, b[kYakuWordPoints] = 64000;
  w.yakumanTable[kYakumanBigThreeDragons] = 1;
  w.yakumanTable[kYakumanAllHonours] = 1;
  w.yakumanTable[kYakumanFirstSpecial + 2] = 1;
  GetTableFrames().DrawWinFrame(0.75f);
  const platform::Image yakuman = ReadFrame("win_yakuman");
  EXPECT_GT(Lit(yakuman, 64, 448, 304, 480), 300);  // the yakuman label
  // Names stand 32 pixels apart, so the third starts at 88 + 2 * 32 = 152; it takes all three
  // yakuman set above to fill that row.
  EXPECT_GT(Lit(yakuman, 64, 152, 288, 184), 300);  // the third name

  Winner(true);
  b[kYakuWordHan] = -1, b[kYakuWordFuritenPenalty] = 1, b[kYakuWordPoints] = -8000;
  GetTableFrames().DrawWinFadeOutFrame();
  const platform::Image penalty = ReadFrame("win_penalty");
  EXPECT_GT(Lit(penalty, 64, 88, 288, 120), 300);
}

TEST_F(ResultFramesTest, BothStandingsPages) {
  Table& table = *GetTable();
  const int placings[4] = {2, 1, 3, 4};
  const int points[4] = {28400, 41200, 19800, 10600};
  const char* comments[4] = {"", "今日は私の勝ちね。また遊びましょう！", "",
                             "次は負けないから……覚えてなさい。"};
  // Records 1 and 3 are placed first and fourth, and they alone get a comment and line id 0; the
  // others get -1.
  for (int i = 0; i < 4; ++i) {
    Player& p = table.players[i];
    p.placing = placings[i];
    p.points = points[i];
    // The copy below brings no terminator, so the zeros end the text, which must be shorter than
    // the field.
    p.speechText.fill(0);
    const std::string text = platform::Utf8ToCp932(comments[i]);
    std::memcpy(p.speechText.data(), text.data(), text.size());
    p.speechLineId = comments[i][0] ? 0 : -1;
  }
  GetTableServices().UpdateStandingsTexts();
  SceneManager& scenes = *GetSceneManager();
  scenes.Start(kStandingsScene);
  // The cap keeps a scene that never reaches its end from hanging the test.
  for (int i = 0; i < 5000 && !scenes.IsAtEnd(kStandingsScene); ++i) scenes.Advance(kStandingsScene);
  GetTableFrames().DrawStandingsFrame();
  const platform::Image in = ReadFrame("standings_in");
  EXPECT_GT(Lit(in, 112, 47, 368, 71), 200);    // the first placed's name
  EXPECT_GT(Lit(in, 464, 44, 784, 164), 3000);  // the first placed's comment

  // Not advanced after its start, so the frame shows the scene's opening state.
  scenes.Start(kStandingsOutScene);
  GetTableFrames().DrawStandingsOutFrame();
  const platform::Image out = ReadFrame("standings_out");
  EXPECT_GT(Lit(out, 112, 359, 368, 443), 200);  // the fourth placed's lines
}

}  // namespace
}  // namespace zeq
