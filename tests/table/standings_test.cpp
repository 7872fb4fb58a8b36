#include "table/standings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/graphics_device.h"
#include "engine/hud_picture_names.h"
#include "platform/clock.h"
#include "tests/support/headless_device.h"
#include "tests/table/hud_fixture.h"

namespace zeq {
namespace {

using testing::HudScene;
using testing::SampleAt;
using testing::SourceCoordinatePicture;

// Rows of the standings surface that hold ink.
std::vector<uint32_t> Rows(const TextSurface& surface, int top, int bottom) {
  const auto& pixels = surface.pixels();
  return {pixels.begin() + top * surface.width(), pixels.begin() + bottom * surface.width()};
}

bool HasInk(const std::vector<uint32_t>& pixels) {
  for (uint32_t p : pixels) {
    if ((p & 0xFF) > 64) return true;
  }
  return false;
}

void SetText(std::array<char, kPlayerTextBytes>& field, const std::string& text) {
  field.fill(0);
  std::memcpy(field.data(), text.data(), std::min(text.size(), field.size() - 1));
}

class StandingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hud_.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
    platform::UseManualClock(10000);
    ResetStandingsClocks();
    const int placings[4] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
      Player& p = hud_.players[i];
      p.placing = placings[i];
      p.isComputer = i == 0 ? 0 : 1;
      p.points = 20000 + 5000 * i;
      SetText(p.name, "Player " + std::to_string(i));
    }
  }
  void TearDown() override {
    platform::UseSystemClock();
    ResetStandingsClocks();
  }
  TextSurface& Surface() { return GetGraphicsDevice()->textSurfaces[2]; }

  HudScene hud_;
};

TEST_F(StandingsTest, RowsByPlacingWithTheirPanelsAndTheRedDifference) {
  // The panel itself black, so the placing cell over it reads back alone.
  platform::Image panel = SourceCoordinatePicture(288, 224);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 288; ++x) panel.At(x, y) = 0xFF000000u;
  }
  hud_.AddPicture(kScorePanelPicture, panel);
  UpdateStandingsTexts();
  hud_.Begin();
  DrawStandings(1.0f);
  const platform::Image frame = hud_.End();
  // The portraits stand at each placing's row, in record order.
  ASSERT_EQ(hud_.art.portraits.size(), 4u);
  const float rowY[4] = {300, 92, 404, 196};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hud_.art.portraits[i].characterId, i);
    EXPECT_EQ(hud_.art.portraits[i].x, 92);
    EXPECT_EQ(hud_.art.portraits[i].y, rowY[i]) << i;
    EXPECT_EQ(hud_.art.portraits[i].animation, -1);
    // The placing cell of the row, at three quarters.
    const testing::Sample cell = SampleAt(frame, 92 + 272 + 10, static_cast<int>(rowY[i]) - 16 + 10);
    EXPECT_NEAR(cell.x, 64 * (hud_.players[i].placing - 1) + 10, 3) << i;
    EXPECT_NEAR(cell.y, 170, 3) << i;
  }
  // The difference line: red below 30000 (records 0 and 1), white from 30000 (records 2, 3).
  const int textTop[4] = {255, 47, 359, 151};
  for (int i = 0; i < 4; ++i) {
    int red = 0, white = 0;
    for (int y = textTop[i] + 60; y < textTop[i] + 84; ++y) {
      for (int x = 112; x < 368; ++x) {
        const uint32_t c = frame.At(x, y);
        if (testing::Red(c) > 150 && testing::Green(c) < 60) ++red;
        if (testing::Red(c) > 150 && testing::Green(c) > 150) ++white;
      }
    }
    EXPECT_EQ(red > 0, hud_.players[i].points < 30000) << i;
    EXPECT_EQ(white > 0, hud_.players[i].points >= 30000) << i;
  }
}

TEST_F(StandingsTest, CommentsOnlyForTheFirstAndAFourthPlacedComputer) {
  for (Player& p : hud_.players) {
    SetText(p.speechText, "A comment");
    p.speechLineId = 5;
  }
  auto commentPortraits = [&] {
    hud_.art.portraits.clear();
    hud_.Begin();
    DrawStandings(1.0f);
    hud_.End();
    std::vector<float> ys;
    for (const auto& portrait : hud_.art.portraits) {
      if (portrait.animation == 5) {
        EXPECT_EQ(portrait.x, 736);
        ys.push_back(portrait.y);
      }
    }
    return ys;
  };
  EXPECT_EQ(commentPortraits(), (std::vector<float>{165, 477}));
  // A fourth-placed human says nothing; nor does a first placed without a line.
  hud_.players[2].isComputer = 0;
  EXPECT_EQ(commentPortraits(), (std::vector<float>{165}));
  hud_.players[1].speechText[0] = '\0';
  EXPECT_TRUE(commentPortraits().empty());
}

TEST_F(StandingsTest, TextsAndCommentsRenderAtMostEveryThreeSeconds) {
  // The last time starts at 0: a clock still below 3000 renders nothing.
  platform::UseManualClock(2999);
  ResetStandingsClocks();
  Surface().Reset();
  UpdateStandingsTexts();
  EXPECT_FALSE(HasInk(Rows(Surface(), 0, 72)));
  platform::AdvanceManualClock(1);
  UpdateStandingsTexts();
  const auto first = Rows(Surface(), 0, 72);
  EXPECT_TRUE(HasInk(first));
  // Record 3 renders last: its new points show only 3000 ms after the last update.
  hud_.players[3].points = -12300;
  platform::AdvanceManualClock(2999);
  UpdateStandingsTexts();
  EXPECT_EQ(Rows(Surface(), 0, 72), first);
  platform::AdvanceManualClock(1);
  UpdateStandingsTexts();
  EXPECT_NE(Rows(Surface(), 0, 72), first);

  // The comments keep a clock of their own.
  SetText(hud_.players[1].speechText, "Hello");
  Surface().Reset();
  UpdateStandingsComments();
  EXPECT_TRUE(HasInk(Rows(Surface(), 0, 24)));
  Surface().Reset();
  platform::AdvanceManualClock(2999);
  UpdateStandingsComments();
  EXPECT_FALSE(HasInk(Rows(Surface(), 0, 24)));
}

TEST_F(StandingsTest, ALongNameStaysOnItsRow) {
  Player& last = hud_.players[3];
  UpdateStandingsTexts();
  const auto points = Rows(Surface(), 24, 72);
  // Forty wide characters reach far past the row's end.
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += "\x82\xA0";  // あ
  SetText(last.name, longName);
  platform::AdvanceManualClock(3000);
  UpdateStandingsTexts();
  EXPECT_EQ(Rows(Surface(), 24, 72), points);
  EXPECT_TRUE(HasInk(Rows(Surface(), 0, 24)));
}

TEST_F(StandingsTest, ACommentKeepsAllEightLines) {
  std::string comment;
  for (int i = 0; i < 8; ++i) comment += std::string("Line") + static_cast<char>('1' + i) + "\\\\";
  SetText(hud_.players[1].speechText, comment);
  UpdateStandingsComments();
  // Eight 16-pixel lines: the last lies on rows 112..128, below the first surface's 96.
  EXPECT_TRUE(HasInk(Rows(Surface(), 112, 128)));
}

}  // namespace
}  // namespace zeq
