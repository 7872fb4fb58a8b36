/*
 * Checks how option bits are read from five 32-bit words and how those words reach the lights,
 * music and sound effects. The options keep a working copy, which is edited, and a committed copy,
 * which a cancel copies back. Recording callbacks take the place of the real appliers and write to
 * one global record, which is cleared before each apply test.
 */
#include "engine/game_options.h"

#include <gtest/gtest.h>

namespace zeq {
namespace {

struct IsSetCase {
  OptionId id;
  uint32_t expected;
};

TEST(GameOptionsTest, IsSetOnDefaultWords) {
  GameOptions options;
  // The id's top nibble picks the word and the rest is a mask, so the result is the masked bits
  // and not 0 or 1: 0x10000200 reads bit 0x200 of W1 and returns 0x200.
  const IsSetCase cases[] = {
      {kOptionCpuWait, 0x10},     {kOptionAutoDraw, 0},       {kOptionLightingMask, 0x4000},
      {kOptionThreeWayMask, 2},   {0x10000200u, 0x200},  // bit 0x200 of W1 (0x01844A02)
      {0x10000001u, 0},           {0x30000010u, 0},      // top nibble 0x3 names no word
      {0x8FFFFFFFu, 0x01FCF0EFu},                        // W4 without its top nibble
      {0x4FFFFFFFu, 0x00000DDDu}, {0x2FFFFFFFu, 0x04000040u},
  };
  for (const auto& c : cases) EXPECT_EQ(options.IsSet(c.id), c.expected) << std::hex << c.id;
}

struct Recorded {
  int lightCalls = 0;
  bool lights[3] = {};
  // Stays -1 until the callback runs; afterwards the bool makes it 0 or 1.
  int music = -1;
  int effects = -1;
};
Recorded gRecorded;

class GameOptionsApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gRecorded = {};
    saved_ = GetOptionAppliers();
    GetOptionAppliers().setLights = [](bool a, bool b, bool c) {
      ++gRecorded.lightCalls;
      gRecorded.lights[0] = a;
      gRecorded.lights[1] = b;
      gRecorded.lights[2] = c;
    };
    GetOptionAppliers().setMusicEnabled = [](bool on) { gRecorded.music = on; };
    GetOptionAppliers().setSoundEffectsEnabled = [](bool on) { gRecorded.effects = on; };
  }
  void TearDown() override { GetOptionAppliers() = saved_; }
  OptionAppliers saved_;
};

TEST_F(GameOptionsApplyTest, SetFromSaveWithoutRecordUsesDefaults) {
  GameOptions options;
  // Spoiled first, so that matching the defaults proves the word was written.
  options.working[1] = 0;
  options.SetFromSave(nullptr);
  EXPECT_EQ(options.working, kDefaultOptionWords);
  EXPECT_EQ(options.committed, kDefaultOptionWords);
  EXPECT_EQ(gRecorded.lightCalls, 1);
  EXPECT_TRUE(gRecorded.lights[0]);
  EXPECT_FALSE(gRecorded.lights[1]);
  EXPECT_FALSE(gRecorded.lights[2]);
  EXPECT_EQ(gRecorded.music, 1);
  EXPECT_EQ(gRecorded.effects, 1);
}

TEST_F(GameOptionsApplyTest, SetFromSaveWithRecordFillsBothCopies) {
  GameOptions options;
  // 0x1000 in the first word is the three-light mode, and the music and effects bits are clear.
  const uint32_t words[5] = {0x00001000u, 1, 2, 3, 4};
  options.SetFromSave(words);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(options.working[i], words[i]);
    EXPECT_EQ(options.committed[i], words[i]);
  }
  EXPECT_TRUE(gRecorded.lights[2]);
  EXPECT_EQ(gRecorded.music, 0);
  EXPECT_EQ(gRecorded.effects, 0);
}

TEST_F(GameOptionsApplyTest, CancelReturnsToTheWordsAsTheyWereAtBeginEdit) {
  GameOptions options;
  options.SetFromSave(nullptr);
  // Changed before the screen opens (music off): that is what a cancel keeps.
  options.working[0] &= ~kOptionMusic;
  options.working[3] ^= 0x10;
  const auto atBegin = options.working;
  options.currentTab = 3;
  options.fadePercent = 70;
  options.BeginEdit();
  EXPECT_EQ(options.screenState, 1);
  EXPECT_EQ(options.currentTab, 1);
  EXPECT_EQ(options.fadePercent, 0);
  options.working[0] |= kOptionMusic;
  options.working[1] ^= 0xF;
  // The edits above touch working only; the committed words, copied by BeginEdit, bring back music
  // off and are then applied.
  options.RevertAndApply();
  EXPECT_EQ(options.working, atBegin);
  EXPECT_FALSE(options.IsSet(kOptionMusic));
  EXPECT_EQ(gRecorded.music, 0);
}

TEST_F(GameOptionsApplyTest, UnknownLightingFieldLeavesLights) {
  for (uint32_t field : {0x0000u, 0x3000u, 0x8000u}) {
    gRecorded = {};
    GameOptions options;
    // The field goes into committed because RevertAndApply starts from that copy.
    options.committed[0] = (kDefaultOptionWords[0] & ~kOptionLightingMask) | field;
    options.RevertAndApply();
    EXPECT_EQ(gRecorded.lightCalls, 0) << std::hex << field;
  }
}

}  // namespace
}  // namespace zeq
