/*
 * Runs the screen machine on a headless device with a dummy audio driver, setting screens and
 * their states by hand and checking where Update leads. The fixture brings up graphics, audio,
 * services and then AppState, and takes them down again after each test. Tests put a screen into a
 * chosen state, update, and read the new screen, the last music started and the title's fields.
 */
#include "app/app_state.h"

#include <gtest/gtest.h>

#include <string>

#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/match_services.h"
#include "app/showcase_screen.h"
#include "app/teardown.h"
#include "app/title_menu.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/music_manager.h"
#include "table/table.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

class AppStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = testing::StartTestGraphics();
    if (graphics_ == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
    testing::UseDummyAudioDriver();
    GetMusicManager()->UseManualWorkers();
    InstallGameServices();
    app_ = GetAppState();
    app_->Init();
  }
  void TearDown() override {
    UninstallGameServices();
    DeleteSingletons();
  }

  // The last track started, whether or not it still plays; empty before the first.
  std::string CurrentMusic() {
    const auto& started = GetMusicManager()->started();
    return started.empty() ? "" : started.back();
  }
  // The title menu showing its buttons, the player clicking `choice`.
  void ChooseOnTitle(int choice) {
    // Setting the state directly skips the title's intro; choices count from 1, 48 pixels apart,
    // so choice 3 is clicked at y 520.
    app_->screen = ScreenId::Title;
    TitleMenu& title = *GetTitleMenu();
    title.state = kTitleInput;
    title.fade = 1.0f;
    title.menuProgress = 100;
    InputState& input = *GetInputState();
    input.x = 400;
    input.y = 424 + 48 * (choice - 1);
    input.leftClicked = 1;
    EXPECT_EQ(app_->Update(), 1);
    input.EndStep();
  }
  uint32_t Ambient() { return GetDrawDevice()->GetRenderState(platform::RenderState::kAmbient); }

  GraphicsDevice* graphics_ = nullptr;
  AppState* app_ = nullptr;
};

// The same three values ChooseOnTitle sets by hand: buttons fully shown and ready for a click.
void ExpectTitleAtInput(const TitleMenu& title) {
  EXPECT_EQ(title.state, kTitleInput);
  EXPECT_EQ(title.fade, 1.0f);
  EXPECT_EQ(title.menuProgress, 100);
}

// One Update is enough to leave the credit screen when its scene is not loaded, and the title
// music must start with the change.
TEST_F(AppStateTest, InitPlaysTheOpeningSceneAndAMissingSceneLeadsToTheTitle) {
  TitleMenu& title = *GetTitleMenu();
  EXPECT_EQ(app_->screen, ScreenId::Credit);
  EXPECT_EQ(title.state, kTitlePressToStart);
  EXPECT_EQ(title.menuProgress, 0);
  app_->Draw();  // the opening scene's own frame, with nothing loaded
  EXPECT_EQ(app_->Update(), 1);
  EXPECT_EQ(app_->screen, ScreenId::Title);
  EXPECT_EQ(CurrentMusic(), kTitleMusic);
}

TEST_F(AppStateTest, EveryTitleChoiceReachesItsScreenWithItsMusic) {
  const struct {
    int choice;
    ScreenId screen;
    const char* music;
  } kCases[] = {
      {kTitlePlay, ScreenId::CharacterSelect, kSelectMusic},
      {kTitleGallery, ScreenId::Gallery, kSelectMusic},
      {kTitleOptions, ScreenId::Options, kOptionsMusic},
      {kTitleExit, ScreenId::ExitFade, kTitleMusic},  // the title track plays on
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.choice);
    // Starts each case from the title track, since the exit case expects no new track and would
    // otherwise see the options music of the case before.
    GetMusicManager()->Play(kTitleMusic);
    ChooseOnTitle(c.choice);
    EXPECT_EQ(app_->screen, c.screen);
    EXPECT_EQ(CurrentMusic(), c.music);
    app_->Draw();
  }
}

TEST_F(AppStateTest, PlaySetsTheSelectsAmbientAndTheMatchStartSetsTheLightsByOption) {
  // A value left from setup must not pass for the ambient that the choice sets.
  GetDrawDevice()->SetRenderState(platform::RenderState::kAmbient, 0u);
  ChooseOnTitle(kTitlePlay);
  EXPECT_EQ(Ambient(), kSelectAmbient);

  // Listed from most lights to fewest, so each later mode has to switch off a light that the one
  // before it turned on.
  const struct {
    uint32_t mode;
    bool light1, light2;
  } kModes[] = {{kLightingThreeLights, true, true},
                {kLightingTwoLights, true, false},
                {kLightingOneLight, false, false}};
  for (const auto& m : kModes) {
    SCOPED_TRACE(m.mode);
    // Only the lighting bits are replaced; the other options in the word stay as they were.
    GetGameOptions()->working[0] = (GetGameOptions()->working[0] & ~kOptionLightingMask) | m.mode;
    app_->screen = ScreenId::CharacterSelect;
    CharacterSelect& select = *GetCharacterSelect();
    select.state = kSelectDone;
    select.result = kSelectStartMatch;
    app_->Update();
    EXPECT_EQ(app_->screen, ScreenId::Match);
    EXPECT_EQ(CurrentMusic(), kMatchMusic);
    platform::DrawDevice* device = GetDrawDevice();
    EXPECT_TRUE(device->IsLightEnabled(0));
    EXPECT_EQ(device->IsLightEnabled(1), m.light1);
    EXPECT_EQ(device->IsLightEnabled(2), m.light2);
  }
}

// The screens drawn over the title send it back to its buttons; the match starts it over.
TEST_F(AppStateTest, ReturnsToTheTitleWithItsButtonsOrFromItsFirstState) {
  TitleMenu& title = *GetTitleMenu();
  for (ScreenId from : {ScreenId::CharacterSelect, ScreenId::Gallery, ScreenId::Options}) {
    SCOPED_TRACE(static_cast<int>(from));
    GetMusicManager()->Play(kSelectMusic);
    app_->screen = from;
    // Values away from the expected ones, so that the check on the title proves the return reset
    // them.
    title.state = kTitleChosen;
    title.fade = 0.3f;
    title.menuProgress = 40;
    title.backgroundScroll = 100;
    // Each screen as it stands once the player has left it.
    if (from == ScreenId::CharacterSelect) {
      GetCharacterSelect()->state = kSelectBack;
      GetCharacterSelect()->result = kSelectBackToTitle;
    }
    if (from == ScreenId::Gallery) GetGalleryScreen()->state = kGalleryLeft;
    if (from == ScreenId::Options) {  // closed and faded out: it ends on the next update
      GetGameOptions()->screenState = 3;
      GetGameOptions()->fadePercent = 0;
    }
    // The screens may need different numbers of updates to end; the cap of 5 turns a stuck screen
    // into a failed check instead of a hang.
    for (int i = 0; i < 5 && app_->screen == from; ++i) app_->Update();
    EXPECT_EQ(app_->screen, ScreenId::Title);
    EXPECT_EQ(CurrentMusic(), kTitleMusic);
    ExpectTitleAtInput(title);
    EXPECT_GT(title.backgroundScroll, 100) << "the background moves under the screen";
  }

  GetMusicManager()->Play(kMatchMusic);
  app_->screen = ScreenId::Match;
  // Non-zero values show that the return from the match clears these fields, unlike the returns
  // above, which keep the scroll.
  title.backgroundScroll = 55;
  title.pulseAngle = 33;
  title.hoveredChoice = 2;
  GetTable()->state = TableState::kReward;
  GetShowcaseScreen()->state = kShowcaseEnded;  // the reward screen ends at once
  for (int i = 0; i < 200 && app_->screen == ScreenId::Match; ++i) app_->Update();
  EXPECT_EQ(app_->screen, ScreenId::Title);
  EXPECT_EQ(CurrentMusic(), kTitleMusic);
  EXPECT_EQ(title.state, kTitlePressToStart);
  EXPECT_EQ(title.fade, 0.0f);
  EXPECT_EQ(title.menuProgress, 0);
  EXPECT_EQ(title.backgroundScroll, 0);
  EXPECT_EQ(title.pulseAngle, 0);
  EXPECT_EQ(title.hoveredChoice, 0);
}

// Nineteen updates return 1 with the fade falling each time; the twentieth returns 0 with the fade
// at exactly 0.
TEST_F(AppStateTest, TheExitFadeEndsOnItsTwentiethUpdateWithTheTitleStill) {
  ChooseOnTitle(kTitleExit);
  TitleMenu& title = *GetTitleMenu();
  const int scroll = title.backgroundScroll;
  float previous = app_->exitFade;
  EXPECT_EQ(previous, 1.0f);
  for (int update = 1; update < 20; ++update) {
    ASSERT_EQ(app_->Update(), 1) << "update " << update;
    EXPECT_LT(app_->exitFade, previous);
    previous = app_->exitFade;
    app_->Draw();
  }
  EXPECT_EQ(app_->Update(), 0);
  EXPECT_EQ(app_->exitFade, 0.0f);
  EXPECT_EQ(title.backgroundScroll, scroll) << "the title stands still while it fades";
}

TEST_F(AppStateTest, AScreenOutsideTheMachineUpdatesAndDrawsNothing) {
  TitleMenu& title = *GetTitleMenu();
  // Values outside the handled screens still give 1 from Update, so they are not taken for a
  // finished exit fade, which gives 0.
  for (int value : {0, 8, -1}) {
    app_->screen = static_cast<ScreenId>(value);
    const int scroll = title.backgroundScroll;
    EXPECT_EQ(app_->Update(), 1);
    app_->Draw();
    EXPECT_EQ(static_cast<int>(app_->screen), value);
    EXPECT_EQ(title.backgroundScroll, scroll);
  }
}

}  // namespace
}  // namespace zeq
