/*
 * Checks the win display at three levels: the tables that give each yaku name its cell and points
 * their digits, the flat panel drawn from a winner's record, and the tiles drawn in 3D. The
 * picture tests fill a Player, draw one frame headless and read back which picture cell or which
 * colour lies at chosen places. The tile tests also write to the global round state, which their
 * fixture resets before and after each test.
 */
#include "table/win_display.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <set>
#include <tuple>

#include "engine/graphics_device.h"
#include "engine/model_names.h"
#include "mahjong/round_state.h"
#include "mahjong/yaku_slots.h"
#include "table/action_menu.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "table/win_display_frames.h"
#include "table/yaku_cells.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tests/table/hud_fixture.h"
#include "tests/table/result_cells_fixture.h"
#include "tools/demo_models.h"

namespace zeq {
namespace {

using testing::CellDrawnAt;
using testing::CellSeen;

TEST(YakuCellsTest, EverySlotOfBothListsNamesACellOfItsOwn) {
  std::set<std::tuple<std::string_view, float, float>> cells;
  // Records where a name's cell starts and fails if another name already starts there. ASSERT_TRUE
  // returns from the lambda only, so a code without a cell fails by itself, its missing cell is
  // not read, and the loop goes on to the next code.
  auto claim = [&](int code, int value, float width, float height) {
    const auto cell = NameCellOf(code, value);
    ASSERT_TRUE(cell) << std::hex << code;
    EXPECT_LE(cell->source.right, width) << std::hex << code;
    EXPECT_LE(cell->source.bottom, height) << std::hex << code;
    EXPECT_TRUE(cells.insert({cell->picture, cell->source.left, cell->source.top}).second)
        << "a second name on the cell of code " << std::hex << code;
  };
  std::set<int> slots;
  for (const YakuListLine& line : YakuList()) {
    EXPECT_TRUE(slots.insert(line.slot).second) << line.slot;
    // The false win and the penalty share the penalty's cell.
    if (line.code == -1) continue;
    // Codes from 0x81 up are held to the bounds of the 896 by 1024 picture, the others to 448 by
    // 928. The yakuman list below splits the same way at 0x300.
    const bool special = line.code >= 0x81;
    claim(line.code, 1, special ? 896 : 448, special ? 1024 : 928);
  }
  // The loop passes value 1 throughout, so the name that riichi takes at value 2 has to be claimed
  // separately.
  claim(6, 2, 448, 928);  // the double riichi
  // The false win and penalty lines are included, since their slots went into the set before the
  // loop skipped them.
  EXPECT_EQ(slots.size(), static_cast<size_t>(kYakuListLines));
  EXPECT_EQ(*slots.begin(), 2);
  EXPECT_EQ(*slots.rbegin(), kYakuLastSpecial);
  for (const YakuListLine& line : YakumanList()) {
    const bool special = line.code >= 0x300;
    claim(line.code, 1, special ? 896 : 448, special ? 1024 : 928);
  }
  // The moved special yaku; every other code keeps its place in its column.
  EXPECT_EQ(NameCellOf(0xC9, 1)->source.left, 672);
  EXPECT_EQ(NameCellOf(0xCB, 1)->source.top, 800);
  EXPECT_EQ(NameCellOf(0x301, 1)->source.left, 448);
  EXPECT_EQ(NameCellOf(0x301, 1)->source.top, 256);
  // Codes without a name give no cell: zero, a bare 0x100 with no yakuman number in it, and a
  // negative code other than the penalty's -1.
  EXPECT_FALSE(NameCellOf(0, 1));
  EXPECT_FALSE(NameCellOf(0x100, 1));
  EXPECT_FALSE(NameCellOf(-3, 1));
}

TEST(WinPointsTest, DigitsAndTheUnitLabelsPlace) {
  struct Case {
    int64_t points;
    std::vector<int> digits;
    float labelLeft;
  };
  // Digits are listed from the units up, and -1 is a cell left blank, so 0 points still take two
  // cells. The label stands at 712 less 24 for each cell: 2000 has four, so 712 - 96 = 616.
  const Case cases[] = {
      {0, {0, -1}, 664},          {2000, {0, 0, 0, 2}, 616},          {12000, {0, 0, 0, 2, 1}, 592},
      {-8000, {0, 0, 0, 8}, 616}, {INT_MIN, {0, 0, 9, 9, 9, 9}, 568},  // beyond six digits: 999,999
  };
  for (const Case& c : cases) {
    const PointsLayout layout = LayOutWinPoints(c.points);
    EXPECT_EQ(std::vector<int>(layout.digits, layout.digits + layout.count), c.digits) << c.points;
    EXPECT_EQ(layout.labelLeft, c.labelLeft) << c.points;
  }
}

constexpr const char* k24 = "zeqres24.png";
constexpr const char* k25 = "zeqres25.png";
constexpr const char* k26 = "zeqres26.png";

// Digit cells are 24 wide and their rows 32 high, starting at y 512. Row 0 is used for han and fu,
// row 1 for points won and row 2 for points lost; the 2 of 2000 is therefore the cell at (48,
// 544).
CellSeen Digit(int d, int row) { return {k26, 24 * d, 512 + 32 * row}; }
// A default CellSeen stands for a place where no cell was drawn.
const CellSeen kNothing{};
const CellSeen kHanLabel{k26, 0, 0}, kFuLabel{k26, 32, 0}, kPlusLabel{k26, 96, 0}, kMinusLabel{k26, 128, 0};

class WinDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scene_.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    // The first two sizes equal the bounds that the cell test holds the name cells to, so every
    // name the lists can ask for lies inside its picture.
    scene_.AddPicture(k24, testing::BlockPicture(896, 1024, 200));
    scene_.AddPicture(k25, testing::BlockPicture(448, 928, 180));
    scene_.AddPicture(k26, testing::BlockPicture(240, 608, 160));
  }
  platform::Image Draw(Player& winner) {
    scene_.Begin();
    // overlayAlpha lives in the shared graphics device, so it is set for each frame instead of
    // being inherited from an earlier draw.
    GetGraphicsDevice()->overlayAlpha = 100;
    DrawWinDisplayOf(winner, 100);
    return scene_.End();
  }

  testing::HudScene scene_;
};

struct Expect {
  int left, top;
  CellSeen cell;
};
// A record to draw and the places to look at. Only the listed places are checked, so a cell that
// must stay empty needs its own kNothing entry.
struct WinCase {
  const char* name;
  std::function<void(Player&)> set;
  std::vector<Expect> expect;
};

TEST_F(WinDisplayTest, RecordsShowTheirHanFuLabelListAndPoints) {
  // Places used below: han digits at x 64 and 88, fu digits at 160, 184 and 208, each group
  // followed by its label, all at y 416, with the limit label under them at 448. The yaku list has
  // columns at 64 and 416 and rows from y 88 in steps of 32; in a line the value's digits are at
  // +256 and +280 and its han label at +304. Points grow leftward from the units at 712.
  const WinCase cases[] = {
      {"2 han 30 fu by ron",
       [](Player& p) {
         auto& b = p.bestYaku;
         b[kYakuWordHan] = 2, b[kYakuWordFu] = 30, b[kYakuWordPoints] = 2000;
         b[kYakuRiichi] = 1, b[kYakuAllSimples] = 1;
       },
       {{64, 416, kNothing},
        {88, 416, Digit(2, 0)},
        {112, 416, kHanLabel},
        {160, 416, kNothing},
        {184, 416, Digit(3, 0)},
        {208, 416, Digit(0, 0)},
        {232, 416, kFuLabel},
        {64, 448, kNothing},
        // Riichi (code 6) first, then all simples (code 3) in the right column, 1 han each.
        {64, 88, {k25, 0, 160}},
        {64 + 256, 88, kNothing},
        {64 + 280, 88, Digit(1, 0)},
        {64 + 304, 88, kHanLabel},
        {416, 88, {k25, 0, 64}},
        {64, 120, kNothing},
        {712, 416, Digit(0, 1)},
        {688, 416, Digit(0, 1)},
        {664, 416, Digit(0, 1)},
        {640, 416, Digit(2, 1)},
        {608, 416, kPlusLabel}}},
      {"110 fu",
       [](Player& p) { p.bestYaku[kYakuWordHan] = 1, p.bestYaku[kYakuWordFu] = 110; },
       {{160, 416, Digit(1, 0)}, {184, 416, Digit(1, 0)}, {208, 416, Digit(0, 0)}, {232, 416, kFuLabel}}},
      {"12 han with a double riichi, a triple-limit label",
       [](Player& p) {
         auto& b = p.bestYaku;
         // Riichi with value 2 changes both parts of its line: another name cell, at y 736 instead
         // of 160, and a 2 as its han.
         b[kYakuWordHan] = 12, b[kYakuWordCode] = 4, b[kYakuWordFu] = 40, b[kYakuRiichi] = 2;
       },
       {{64, 416, Digit(1, 0)},
        {88, 416, Digit(2, 0)},
        {64, 448, {k26, 0, 128}},
        {64, 88, {k25, 0, 736}},
        {64 + 280, 88, Digit(2, 0)}}},
      {"a yakuman",
       [](Player& p) {
         // With a yakuman code in the han word, the han and fu places stay empty and the list is
         // taken from yakumanTable, whose lines carry no han value.
         p.bestYaku[kYakuWordHan] = p.bestYaku[kYakuWordCode] = 0x101;
         p.bestYaku[kYakuRiichi] = 1;  // yaku stay off the list of a yakuman
         p.yakumanTable[kYakumanBigThreeDragons] = 1;
         p.yakumanTable[kYakumanFirstSpecial] = 1;
       },
       {{64, 416, kNothing},
        {88, 416, kNothing},
        {112, 416, kNothing},
        {208, 416, kNothing},
        {64, 448, {k26, 0, 192}},
        {64, 88, {k25, 224, 192}},
        {64 + 280, 88, kNothing},
        {64 + 304, 88, kNothing},
        {416, 88, {k24, 448, 256}}}},
      {"a double yakuman looks like a single one",
       [](Player& p) {
         p.bestYaku[kYakuWordHan] = p.bestYaku[kYakuWordCode] = 0x102;
         // The 2 adds no number to the list line; only the label cell differs, at y 224 for 0x102
         // against 192 for 0x101.
         p.yakumanTable[kYakumanThirteenOrphans] = 2;
       },
       {{64, 448, {k26, 0, 224}}, {64, 88, {k25, 224, 128}}, {64 + 280, 88, kNothing}}},
      {"a furiten penalty",
       [](Player& p) {
         auto& b = p.bestYaku;
         // A han of -1 prints no han number, and the list holds the penalty's line alone, without
         // a value. The negative points switch to the digits of row 2 and the minus label.
         b[kYakuWordHan] = -1, b[kYakuWordFuritenPenalty] = 1, b[kYakuWordPoints] = -8000;
       },
       {{88, 416, kNothing},
        {64, 448, kNothing},
        {64, 88, {k25, 0, 896}},
        {64 + 280, 88, kNothing},
        {416, 88, kNothing},
        {712, 416, Digit(0, 2)},
        {688, 416, Digit(0, 2)},
        {640, 416, Digit(8, 2)},
        {608, 416, kMinusLabel}}},
      {"lines fill two columns; a zero value takes no row; a value of 100 shows 99",
       [](Player& p) {
         auto& b = p.bestYaku;
         b[kYakuWordHan] = 13;
         // Seven values are above zero, so seven lines fill the places left, right, then down, and
         // the right place of the fourth row at (416, 184) stays empty. Had the one-shot's 0 taken
         // a line, that place would be filled. The dora's 150 is cut to 99 to fit two digits.
         b[kYakuRiichi] = 1, b[kYakuOneShot] = 0, b[kYakuFullyConcealedSelfDraw] = 1, b[kYakuAllRuns] = 1;
         b[kYakuAllSimples] = 1, b[kYakuFirstSpecial] = 1, b[106] = 2, b[kYakuDora] = 150;
       },
       {{64, 88, {k25, 0, 160}},
        {416, 88, {k25, 0, 0}},
        {64, 120, {k25, 0, 32}},
        {416, 120, {k25, 0, 64}},
        {64, 152, {k24, 0, 0}},
        {416, 152, {k24, 672, 736}},
        {416 + 280, 152, Digit(2, 0)},
        {64, 184, {k25, 0, 384}},
        {64 + 256, 184, Digit(9, 0)},
        {64 + 280, 184, Digit(9, 0)},
        {416, 184, kNothing}}},
      {"0 points: the tens left blank, the label after it",
       [](Player& p) { p.bestYaku[kYakuWordHan] = 1; },
       {{712, 416, Digit(0, 1)}, {688, 416, kNothing}, {656, 416, kPlusLabel}}},
      {"12000 points",
       [](Player& p) { p.bestYaku[kYakuWordPoints] = 12000; },
       {{640, 416, Digit(2, 1)}, {616, 416, Digit(1, 1)}, {584, 416, kPlusLabel}}},
      {"points beyond six digits show 999,999 in the ten digit cells",
       [](Player& p) { p.bestYaku[kYakuWordPoints] = INT_MIN; },
       {{664, 416, Digit(9, 2)}, {592, 416, Digit(9, 2)}, {560, 416, kMinusLabel}}},
  };
  for (const WinCase& c : cases) {
    // A new Player for each case, as the setters write only the words they need and rely on the
    // rest being untouched.
    Player winner;
    c.set(winner);
    const platform::Image frame = Draw(winner);
    for (const Expect& e : c.expect) {
      const CellSeen seen = CellDrawnAt(frame, e.left, e.top);
      EXPECT_EQ(seen, e.cell) << c.name << " at (" << e.left << ", " << e.top << "): " << seen.picture << " ("
                              << seen.x << ", " << seen.y << ")";
    }
  }
}

// The win frame draws the panels twice: once in the table scene under the fade, then fading on
// top; at factor 0 the second time leaves only the portraits, at alpha 0.
TEST_F(WinDisplayTest, WinFramePanelsComeTwiceAndFactorZeroLeavesThePortraits) {
  for (float factor : {0.0f, 0.75f}) {
    // The scene keeps recording portraits from one frame to the next, so without this the second
    // factor would find sixteen.
    scene_.art.portraits.clear();
    DrawWinFrame(factor);
    // Two passes over four seats. The first four must have alpha 0.8 whatever the factor, the last
    // four the factor itself; the ASSERT keeps the indexing below in range.
    ASSERT_EQ(scene_.art.portraits.size(), 8u) << factor;
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(scene_.art.portraits[i].alpha, 0.8f);
      EXPECT_FLOAT_EQ(scene_.art.portraits[4 + i].alpha, factor) << factor;
    }
  }
  // These three are global, so they are deleted here to keep the state of this test out of later
  // ones.
  DeleteTable();
  DeleteActionMenu();
  DeleteTableCamera();
}

// The winning hand from above, each kind a solid colour of its own.
class WinningHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scene_.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    scene_.AddFile(kTileModel, tools::MakeTileModel());
    // The colours differ in which of the red, green and blue channels are full, which is all that
    // Hue looks at, so shading may darken a tile without changing its letter.
    scene_.AddSolidPicture("mjtx0301.png", 0xFFFF0000);  // 1 of characters
    scene_.AddSolidPicture("mjtx0302.png", 0xFF00FF00);  // 2
    scene_.AddSolidPicture("mjtx0303.png", 0xFF0000FF);  // 3
    scene_.AddSolidPicture("mjtx0305.png", 0xFFFFFF00);  // 5
    scene_.AddSolidPicture("mjtx0201.png", 0xFFFF00FF);  // East
    scene_.AddSolidPicture("mjtx0205.png", 0xFF00FFFF);  // white dragon
    ResetRoundState();
  }
  void TearDown() override { ResetRoundState(); }

  // Draws the display and reads the colour at each world point of the tiles' tops.
  std::string Hues(Player& winner, const std::vector<platform::Vec3>& points) {
    // Each point is a world position, turned into a pixel with a view matrix rebuilt here: the eye
    // 55 units above the origin, looking down, with +z as up. It has to match the view under which
    // the display draws its tiles, or the points miss them.
    platform::DrawDevice& device = scene_.Device();
    GraphicsDevice& graphics = *GetGraphicsDevice();
    // An easily recognised translation, so that the checks after the draw can tell whether the
    // display, which uses a view of its own, has put the stored matrix back.
    graphics.viewMatrix = platform::MatrixTranslation(1, 2, 3);
    scene_.BeginFrame(0xFFFFFFFF);
    const platform::Mat4 cameraView = device.GetTransform(platform::TransformKind::kView);
    DrawWinDisplayOf(winner, 100);
    const platform::Image frame = scene_.EndFrame();
    // The device's view has to be the same byte for byte, since whatever is drawn after the tiles
    // goes on using it.
    EXPECT_EQ(
        std::memcmp(&device.GetTransform(platform::TransformKind::kView), &cameraView, sizeof cameraView), 0);
    EXPECT_EQ(graphics.viewMatrix.m[3][0], 1);
    const platform::Mat4 fromAbove = platform::MatrixLookAtLH({0, 55, 0}, {0, 0, 0}, {0, 0, 1}) *
                                     device.GetTransform(platform::TransformKind::kProjection);
    std::string hues;
    for (const platform::Vec3& at : points) hues += Hue(testing::ModelScene::PixelAt(frame, at, fromAbove));
    return hues;
  }
  static char Hue(uint32_t c) {
    // The tests run from three channels down to one, because a yellow pixel would also pass the
    // test for red. A white tile face or the white background gives 'w'.
    const bool r = testing::Red(c) > 120, g = testing::Green(c) > 120, b = testing::Blue(c) > 120;
    if (r && g && b) return 'w';
    if (r && g) return 'y';
    if (r && b) return 'm';
    if (g && b) return 'c';
    if (r) return 'r';
    if (g) return 'g';
    if (b) return 'b';
    return '.';
  }

  testing::ModelScene scene_;
};

constexpr float kW = tools::kTileWidth;
// The number in a tile code counts from zero, so suit | 0 is the 1 and suit | 8 the 9.
constexpr TileCode kMan1 = kSuitCharacters | 0, kMan2 = kSuitCharacters | 1, kMan3 = kSuitCharacters | 2,
                   kMan5 = kSuitCharacters | 4, kMan9 = kSuitCharacters | 8;

// The hand from (-25, -18): the tiles side by side, the ron tile after the gap, then an added
// kan whose called tile carries the added one and hides the tile after it.
TEST_F(WinningHandTest, HandRonTileAndAnAddedKan) {
  Player winner;
  winner.hand[0] = kMan1;
  winner.hand[1] = kMan2;
  // Set to something other than zero so that the last check can see the draw clear the flags.
  winner.handFlags.fill(7);
  winner.canRon = 1;
  winner.winningTile = kMan3;
  winner.melds[0] = {MeldKind::kAddedKan, {kMan1, kMan2 | kTileSideways, kMan3, kMan5}};
  // Two hand tiles of width kW from -25, then the gap of 0.25 before the ron tile.
  const float ron = -25 + 2 * kW + 0.25f;
  // The meld starts another gap and one tile width after the ron tile. Its second tile lies
  // sideways and takes more room, so its centre is 3.8 further on, and it is moved in z by half
  // the difference between a tile's length and width.
  const float sideways = ron + 0.25f + kW + 3.8f;
  const float sidewaysZ = -18 + (tools::kTileLength - kW) * -0.5f;
  // Reading order: the hand's 1 and 2, the ron tile 3, the meld's 1, its sideways 2, the added
  // tile one width further in z, then the 5. The added tile shows green like the called one, and
  // the meld's own 3, which would be blue, is seen nowhere.
  EXPECT_EQ(Hues(winner, {{-25, 0.9f, -18},
                          {-25 + kW, 0.9f, -18},
                          {ron, 0.9f, -18},
                          {ron + 0.25f + kW, 0.9f, -18},
                          {sideways, 0.9f, sidewaysZ},
                          {sideways, 0.9f, sidewaysZ + kW},
                          {sideways + kW, 0.9f, -18}}),
            "rgbrggy");
  EXPECT_EQ(winner.handFlags[0], 0u);
}

// The dora row shows the kinds the indicators point at, face down until turned; the ura row
// below turns only for a riichi winner, under turned indicators.
TEST_F(WinningHandTest, DoraAndUraRows) {
  auto& wall = GetRoundState().wall;
  // An indicator stands for the next kind, and the sequence wraps round: 9 to 1, North to East,
  // red dragon to white. The dora indicators go down the even slots from 130, and the ura
  // indicator belonging to each is one slot higher.
  wall[130] = kMan9 | kTileShown;          // shows the 1
  wall[128] = kNorth | kTileShown;         // shows East
  wall[126] = kRedDragon | kTileShown;     // shows white
  wall[124] = kMan1 | kTileShownFaceDown;  // not turned: face down
  wall[122] = kMan2 | kTileShown;          // shows the 3
  for (int slot = 123; slot <= 131; slot += 2) wall[slot] = kMan1 | kTileShownFaceDown;  // ura: the 2
  // World points: translated by (20, 0, -4), then scaled by 0.75; the ura row one tile lower.
  std::vector<platform::Vec3> dora, ura;
  for (int k = 0; k < 5; ++k) {
    // For k = 0 this gives x = 20 * 0.75 = 15 and z = -4 * 0.75 = -3.
    dora.push_back({(20 + kW * static_cast<float>(k)) * 0.75f, 0.7f, -4 * 0.75f});
    ura.push_back({(20 + kW * static_cast<float>(k)) * 0.75f, 0.7f, (-4 - tools::kTileLength) * 0.75f});
  }
  Player winner;
  winner.bestYaku[kYakuWordHan] = 1;
  const std::string doraHues = Hues(winner, dora);
  // Red, magenta and cyan are the 1, East and the white dragon. The fourth place is checked at the
  // end, and the fifth is the blue 3.
  EXPECT_EQ(doraHues.substr(0, 3), "rmc");
  EXPECT_EQ(doraHues[4], 'b');
  EXPECT_EQ(Hues(winner, ura).find_first_of("rgbmcy"), std::string::npos);  // all face down
  // The same wall drawn again: riichi in the winner's record is the only change, so it alone must
  // turn the ura row.
  winner.bestYaku[kYakuRiichi] = 1;
  const std::string uraHues = Hues(winner, ura);
  EXPECT_EQ(uraHues.substr(0, 3), "ggg");
  EXPECT_NE(uraHues[3], 'g');  // under the face-down indicator
  EXPECT_EQ(uraHues[4], 'g');
  // The face-down indicator in slot 124 is a 1, which would show the green 2 if it were treated as
  // turned.
  EXPECT_NE(doraHues[3], 'g');
}

}  // namespace
}  // namespace zeq
