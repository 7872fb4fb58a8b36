// The options screens driven through their updates: clicks on rows, tabs and buttons, the fades,
// and what follows word 0 (the lights, the music and the sound effects).
#include "app/options_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/options_pages.h"
#include "engine/game_options.h"
#include "engine/input_state.h"
#include "engine/option_pages.h"
#include "engine/sound_player.h"
#include "tests/support/sound_recorder.h"

namespace zeq {
namespace {

using Words = std::array<uint32_t, kOptionWordCount>;
// A type alias and the defaults that the cases below are measured against: word 0 starts as
// 0x34052 and belongs to tab 1, word 1 to tab 2, and so on.
constexpr Words kDefaults = kDefaultOptionWords;

using Sounds = std::vector<std::string>;
const Sounds kNone = {};
const Sounds kRow = {kOptionRowSound};

// What the options asked of the lights and the music: -1 untouched, else lights as a bit per
// light (1, 2, 4) and music 0 or 1.
int gLights = -1;
int gMusic = -1;

// The options, the input state and the appliers are shared by the whole process, so SetUp puts
// recorders in place of the appliers and TearDown brings the saved ones back. Lights and music are
// only recorded, while sound effects go through the real switch and are read back with
// SoundEffectsEnabled().
class OptionsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = GetOptionAppliers();
    GetOptionAppliers().setLights = [](bool a, bool b, bool c) {
      gLights = (a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0);
    };
    GetOptionAppliers().setMusicEnabled = [](bool on) { gMusic = on ? 1 : 0; };
    GetOptionAppliers().setSoundEffectsEnabled = &SetSoundEffectsEnabled;
    SetSoundEffectsEnabled(true);
    *GetInputState() = InputState{};
    *GetGameOptions() = GameOptions{};
    Options().committed = kDefaults;
    Open(1);
  }
  void TearDown() override {
    GetOptionAppliers() = saved_;
    SetSoundEffectsEnabled(true);
    DeleteGameOptions();
    DeleteInputState();
  }
  static GameOptions& Options() { return *GetGameOptions(); }
  // The title screen open on `tab`, faded in, its page shown.
  void Open(int tab) {
    // BeginEdit comes before the state and the fade are set, because it starts the fade-in (state
    // 1), which ignores the mouse. The words are put back before it, so that Cancel returns to the
    // defaults even after an earlier case in the same test pressed OK on other words.
    GameOptions& o = Options();
    o.working = kDefaults;
    o.BeginEdit();
    o.screenState = 2;
    o.fadePercent = 100;
    o.currentTab = tab;
    o.panelValues = {};
    o.panelValues[tab - 1] = 100;
    Forget();
  }
  // Leaves the option words alone. It also switches the sound effects on, so a test that needs
  // them off must do that after Open or Forget.
  void Forget() {
    gLights = -1;
    gMusic = -1;
    SetSoundEffectsEnabled(true);
    sounds_.Clear();
  }
  // Runs a single update with the mouse at (x, y) and returns its result, which turns 1 once the
  // fade-out has ended. The click is taken back afterwards, so it counts for this update alone.
  int Update(int x, int y, bool click, bool inMatch = false) {
    InputState& input = *GetInputState();
    input.x = x;
    input.y = y;
    input.leftClicked = click ? 1 : 0;
    const int result = inMatch ? UpdateInGameOptionsScreen(Options()) : UpdateOptionsScreen(Options());
    input.leftClicked = 0;
    return result;
  }
  int Click(int x, int y, bool inMatch = false) { return Update(x, y, true, inMatch); }
  std::vector<std::string> Played() const { return sounds_.Played(); }

  testing::SoundRecorder sounds_;
  OptionAppliers saved_;
};

// Boxes are strict at their edges: in the three-way row x = 320 belongs to neither neighbour, 321
// turns 0x34052 into 0x34054, and 319 turns 0x34051 into 0x34052. A choice that is already held
// plays nothing.
TEST_F(OptionsScreenTest, WorkedClicks) {
  struct Case {
    const char* what;
    int tab, x, y;
    uint32_t start, end;  // the tab's word before and after
    const Sounds& sounds;
    // A click on the table page applies word 0 even when it hits no row, so those cases expect
    // values; the rule pages (tabs 2 to 5) expect -1. In word 0, 0x4000 gives one light, 0x2000
    // two (1 + 2 = 3) and 0x1000 three (7). With none of these bits set, as in 0x30052, the lights
    // stay untouched while the music still follows.
    int lights, music;
    bool effects;
  };
  const Case cases[] = {
      {"computer wait off", 1, 268, 132, 0x34052, 0x34042, kRow, 1, 1, true},
      {"computer wait on, already held", 1, 212, 132, 0x34052, 0x34052, kNone, 1, 1, true},
      {"a box's left edge", 1, 192, 132, 0x34052, 0x34052, kNone, 1, 1, true},
      {"a row's top edge", 1, 212, 120, 0x34052, 0x34052, kNone, 1, 1, true},
      {"the edge between two rows", 1, 212, 144, 0x34052, 0x34052, kNone, 1, 1, true},
      {"three-way: the shared edge", 1, 320, 84, 0x34052, 0x34052, kNone, 1, 1, true},
      {"three-way: just right of it", 1, 321, 84, 0x34052, 0x34054, kRow, 1, 1, true},
      {"three-way: just left of it", 1, 319, 84, 0x34051, 0x34052, kRow, 1, 1, true},
      {"three lights", 1, 212, 276, 0x34052, 0x31052, kRow, 7, 1, true},
      {"two lights", 1, 268, 276, 0x34052, 0x32052, kRow, 3, 1, true},
      {"a lighting value no choice names", 1, 100, 500, 0x30052, 0x30052, kNone, -1, 1, true},
      {"music off", 1, 268, 324, 0x34052, 0x24052, kRow, 1, 0, true},
      {"music on", 1, 212, 324, 0x24052, 0x34052, kRow, 1, 1, true},
      {"sound effects off (the click's own sound still plays)", 1, 268, 348, 0x34052, 0x14052, kRow, 1, 1,
       false},
      {"half-size pictures on", 1, 232, 396, 0x34052, 0x74052, kRow, 1, 1, true},
      {"the current tab's head", 1, 80, 36, 0x34052, 0x34052, kNone, 1, 1, true},
      {"nine kinds: the shared edge", 2, 248, 228, kDefaults[1], kDefaults[1], kNone, -1, -1, true},
      {"nine kinds: offered", 2, 250, 228, kDefaults[1], 0x01842A02, kRow, -1, -1, true},
      {"match length from a value no choice names", 2, 220, 84, 0x01844A03, 0x01844A01, kRow, -1, -1, true},
      {"overtime without limit", 2, 220, 300, kDefaults[1], 0x01044A02, kRow, -1, -1, true},
      {"false-win penalty: the narrow box", 2, 620, 276, kDefaults[1], 0x04844A02, kRow, -1, -1, true},
      {"doubled payment on sets all four bits", 3, 188, 180, 0x04000140, 0x04000F40, kRow, -1, -1, true},
      {"doubled payment off clears all four", 3, 244, 180, 0x04000140, 0x04000040, kRow, -1, -1, true},
      {"two marked white dragons", 3, 252, 324, kDefaults[2], 0x04300040, kRow, -1, -1, true},
      {"word 3, right column", 4, 284, 348, kDefaults[3], 0x40000FDD, kRow, -1, -1, true},
      {"word 4, wide clear box; the top nibble stays", 5, 708, 252, kDefaults[4], 0x81F4F0EF, kRow, -1, -1,
       true},
      {"no click", 1, 268, 132, 0x34052, 0x34052, kNone, -1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.tab);
    // Written after Open, which puts the defaults back into each word.
    Options().working[c.tab - 1] = c.start;
    // The label is also a switch: the case named "no click" moves the mouse without pressing, so
    // changing that text changes what the case does.
    Update(c.x, c.y, std::string(c.what) != "no click");
    Words expected = kDefaults;
    expected[c.tab - 1] = c.end;
    EXPECT_EQ(Options().working, expected);
    EXPECT_EQ(Played(), c.sounds);
    EXPECT_EQ(gLights, c.lights);
    EXPECT_EQ(gMusic, c.music);
    EXPECT_EQ(SoundEffectsEnabled(), c.effects);
    EXPECT_EQ(GetInputState()->cursorKind, kCursorPointer);
    SetSoundEffectsEnabled(true);
  }
}

// Walks OptionPages(), so a row added there is covered without a new case. The exact boxes and
// values are pinned by WorkedClicks; here the rows are checked against their own tables.
TEST_F(OptionsScreenTest, EveryChoiceOfEveryRowWritesOnlyItsRow) {
  for (const OptionPage& page : OptionPages()) {
    for (const OptionRow& row : page.rows) {
      for (int c = 0; c < row.choiceCount; ++c) {
        SCOPED_TRACE(::testing::Message() << "tab " << page.tab << " row " << row.top << " choice " << c);
        Open(page.tab);
        // Start from every bit outside the row flipped and the row holding another choice.
        // (Sound effects stay on, so that the rows below theirs may still be heard.)
        uint32_t start = WriteOptionChoice(row, (c + 1) % row.choiceCount, ~kDefaults[page.word]);
        // The sound effects row itself is left out, because setting its bit could undo the other
        // choice just written, and a click on a choice already held plays no sound.
        if (page.word == 0 && row.mask != kOptionSoundEffects) start |= kOptionSoundEffects;
        Options().working[page.word] = start;
        const OptionChoice& choice = row.choices[c];
        // Aims at the middle of the box, clear of the strict edges. The row from 120 to 144, for
        // example, is clicked at y = 132.
        Click((choice.left + choice.right) / 2, row.top + kOptionRowHeight / 2);
        const uint32_t word = Options().working[page.word];
        EXPECT_EQ(word & ~row.mask, start & ~row.mask);
        EXPECT_EQ(word & row.mask, choice.value);
        EXPECT_EQ(ShownOptionChoice(row, word), c);
        EXPECT_EQ(Played(), kRow);
      }
    }
  }
}

// The buttons share the strip at y = 564 and are told apart by x. Reset restores the current tab's
// word; Reset all restores the five words on the title screen but only word 0 in the match. Both
// leave the screen open (state 2), while OK and Cancel start the fade-out (state 3).
TEST_F(OptionsScreenTest, Buttons) {
  struct Case {
    const char* what;
    int tab, x;
    bool inMatch;
    Words expected;  // from every word changed
    const char* sound;
    int state;
  };
  // None of these is a default and no two are alike, so a word that is reset, kept or swapped by
  // mistake shows up.
  const Words changed = {1, 2, 3, 4, 5};
  const Case cases[] = {
      {"reset the table page", 1, 276, false, {kDefaults[0], 2, 3, 4, 5}, kOptionResetSound, 2},
      {"reset rule page A", 2, 276, false, {1, kDefaults[1], 3, 4, 5}, kOptionResetSound, 2},
      {"reset rule page D", 5, 276, false, {1, 2, 3, 4, kDefaults[4]}, kOptionResetSound, 2},
      {"reset all", 3, 420, false, kDefaults, kOptionResetSound, 2},
      {"reset's hit box ends before its drawn cell", 1, 345, false, changed, nullptr, 2},
      {"between reset and reset all", 1, 356, false, changed, nullptr, 2},
      {"OK", 1, 560, false, changed, kOptionCloseSound, 3},
      {"Cancel", 4, 700, false, kDefaults, kOptionCloseSound, 3},
      {"in the match, reset", 1, 276, true, {kDefaults[0], 2, 3, 4, 5}, kOptionResetSound, 2},
      {"in the match, reset all resets word 0 only",
       1,
       420,
       true,
       {kDefaults[0], 2, 3, 4, 5},
       kOptionResetSound,
       2},
      {"in the match, OK", 1, 560, true, changed, kOptionCloseSound, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.tab);
    Options().working = changed;
    Click(c.x, 564, c.inMatch);
    EXPECT_EQ(Options().working, c.expected);
    EXPECT_EQ(Options().screenState, c.state);
    EXPECT_EQ(Played(), c.sound ? Sounds{c.sound} : kNone);
    if (std::string(c.what).find("OK") != std::string::npos) {
      EXPECT_EQ(Options().committed, changed);
    }
  }
}

TEST_F(OptionsScreenTest, AResetSoundsEvenWhenTheWordHoldsItsDefault) {
  Click(276, 564);
  EXPECT_EQ(Played(), Sounds{kOptionResetSound});
  EXPECT_EQ(Options().working, kDefaults);
}

TEST_F(OptionsScreenTest, HoveringLightsAButtonWithoutAClick) {
  Update(700, 564, false);
  EXPECT_EQ(Options().hoveredButton, 4);
  Update(700, 548, false);  // the strip's top edge
  EXPECT_EQ(Options().hoveredButton, 0);
  EXPECT_EQ(Options().screenState, 2);
}

TEST_F(OptionsScreenTest, ResetAllOnARulePageLeavesTheLightsUntilTheTablePageIsClicked) {
  Open(2);
  Options().working[0] = 0x01052;  // three lights, music and sound effects off
  SetSoundEffectsEnabled(false);
  Click(420, 564);
  EXPECT_EQ(Options().working, kDefaults);
  EXPECT_EQ(gLights, -1);
  EXPECT_EQ(gMusic, -1);
  EXPECT_FALSE(SoundEffectsEnabled());
  // The next click the table page handles brings them in line with word 0, whatever it hits.
  Click(100, 500);
  EXPECT_EQ(gLights, -1);
  Open(1);
  // Open has switched the effects on again; without this line the last check would pass even if
  // the click applied nothing.
  SetSoundEffectsEnabled(false);
  Click(100, 500);
  EXPECT_EQ(gLights, 1);
  EXPECT_EQ(gMusic, 1);
  EXPECT_TRUE(SoundEffectsEnabled());
}

TEST_F(OptionsScreenTest, ATabClickReachesTheNewPageInTheSameUpdate) {
  Open(2);
  Options().working[0] = 0x02052;  // two lights, music and sound effects off
  Click(80, 36);
  EXPECT_EQ(Options().currentTab, 1);
  EXPECT_EQ(Played(), Sounds{kOptionTabSound});
  // The click hits a tab head and no row, yet the table page applies word 0 for it: 0x02052 holds
  // the two-light bit, so the record is 1 + 2 = 3.
  EXPECT_EQ(gLights, 3);
  EXPECT_EQ(gMusic, 0);
  EXPECT_FALSE(SoundEffectsEnabled());
  // Tab heads are strict too, and the current tab plays no sound.
  Forget();
  Click(152, 36);
  Click(80, 36);
  EXPECT_EQ(Options().currentTab, 1);
  EXPECT_EQ(Played(), kNone);
}

TEST_F(OptionsScreenTest, CancelAfterSeveralChangesRestoresAllWordsAndAppliesWordZero) {
  Click(268, 324);  // music off
  Click(212, 276);  // three lights
  Click(200, 36);   // tab 2
  Click(220, 84);   // one wind round
  EXPECT_NE(Options().working, kDefaults);
  Forget();
  Click(700, 564);
  EXPECT_EQ(Options().working, kDefaults);
  EXPECT_EQ(Options().screenState, 3);
  // Cancel was clicked on tab 2 and word 0 is still applied, whereas Reset all on a rule page
  // leaves the lights as they were.
  EXPECT_EQ(gLights, 1);
  EXPECT_EQ(gMusic, 1);
}

TEST_F(OptionsScreenTest, OkCommitsAndTheFadeOutEndsOnThe26thUpdate) {
  Click(268, 132);
  Click(560, 564);
  EXPECT_EQ(Options().committed[0], 0x34042u);
  for (int i = 1; i <= 25; ++i) {
    ASSERT_EQ(Click(268, 132), 0) << i;  // the mouse is ignored while fading
  }
  EXPECT_EQ(Options().fadePercent, 0);
  // The 25th update brings the fade to 0 but still returns 0; only the next one reports the end.
  EXPECT_EQ(Click(268, 132), 1);
  EXPECT_EQ(Options().working[0], 0x34042u);
  EXPECT_EQ(Played(), (Sounds{kOptionRowSound, kOptionCloseSound}));
}

TEST_F(OptionsScreenTest, OpeningFadesInOver26UpdatesIgnoringTheMouse) {
  GameOptions& o = Options();
  // At 4 per update, tab 5 needs 25 updates to fall from 100 to 0, tab 2 needs 15, and tab 1 needs
  // 25 to rise. They finish within the 26 updates only because they move during the fade-in.
  o.panelValues = {0, 60, 0, 0, 100};  // as the last visit left them
  o.BeginEdit();
  for (int i = 1; i <= 25; ++i) {
    Click(268, 132);
    ASSERT_EQ(o.screenState, 1) << i;
  }
  EXPECT_EQ(o.fadePercent, 100);
  EXPECT_EQ(o.working, kDefaults);
  EXPECT_EQ(Played(), kNone);
  Update(0, 0, false);
  EXPECT_EQ(o.screenState, 2);
  // The page fades moved toward tab 1 from the first update of the fade-in.
  EXPECT_EQ(o.panelValues, (std::array<int, 5>{100, 0, 0, 0, 0}));
  Click(268, 132);
  EXPECT_EQ(o.working[0], 0x34042u);
}

TEST_F(OptionsScreenTest, ATabChangeCrossFadesByFourPerUpdate) {
  Click(200, 36);
  // The click's own update already moves both pages by 4; the 24 updates after it cover the
  // remaining 96.
  EXPECT_EQ(Options().panelValues, (std::array<int, 5>{96, 4, 0, 0, 0}));
  for (int i = 0; i < 24; ++i) Update(0, 0, false);
  EXPECT_EQ(Options().panelValues, (std::array<int, 5>{0, 100, 0, 0, 0}));
}

// On the title screen the same click writes 0x34054. In the match this row is passed over in
// silence, while other rows of the table page still work.
TEST_F(OptionsScreenTest, TheMatchCannotChangeTheThreeWayChoice) {
  Click(321, 84, true);
  EXPECT_EQ(Options().working, kDefaults);
  EXPECT_EQ(Played(), kNone);
  EXPECT_EQ(gLights, 1);  // the table page still re-applies word 0
  Click(268, 132, true);
  EXPECT_EQ(Options().working[0], 0x34042u);
  // No tabs in the match.
  Click(200, 36, true);
  EXPECT_EQ(Options().currentTab, 1);
}

}  // namespace
}  // namespace zeq
