/*
 * Checks the reading of character files and the behaviour of the data they fill. The file tests
 * produce a file with the writer tool or block by block by hand, then read it back from memory or
 * from a temporary folder. The others build a CharacterData directly and test the choice of an
 * event's line, the stepping of animations and the rectangle of a layer. Line choice draws on the
 * platform's random generator, which ScriptedRandom replaces for as long as it lives, so the
 * results are fixed.
 */
#include "table/character_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/lzss_codec.h"
#include "platform/random.h"
#include "tests/table/character_fixture.h"
#include "tools/byte_writer.h"
#include "tools/ce8_writer.h"

namespace zeq {
namespace {

using testing::kFixtureEmptyEntry;

tools::Bytes Packed(const tools::Bytes& bytes) { return LzssCodec().Encode(bytes); }

TEST(Ce8FileTest, ReadsBackWhatTheWriterWrote) {
  tools::Ce8CharacterSource c = testing::TestCharacter("Mina", "\x83\x7e\x83\x69");  // ミナ
  c.specialIds = {5, 0, 72};
  c.currentAnimation = 1;
  c.defaultAnimation = 0;
  c.resources.push_back({kPg8PictureResource, "mina_face.png", 2, -3, tools::Bytes(40, 7)});
  c.resources.push_back({kPg8SoundResource, "mina_hi.wav", 0, 0, tools::Bytes(30, 9)});
  Pg8Step frame = tools::MakePg8PictureStep(kFixtureEmptyEntry);
  frame.layers[0] = {0, 1.5f, -2.0f, 50, 150, 45, 80};
  // The fixture character brings one animation of its own, so this one is number 1, the one
  // currentAnimation names. It ends in a command step to show that a step's kind survives the
  // trip.
  c.animations.push_back({frame, tools::MakePg8CommandStep(0, 0, 0, "", kFixtureEmptyEntry)});
  c.events[12][3] = {3, std::string(511, 'x'), 1};

  const std::optional<Ce8File> file = ReadCe8File(tools::WriteCe8(c));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->profile.displayName, c.displayName);
  EXPECT_EQ(file->profile.latinName, "Mina");
  EXPECT_EQ(file->profile.profileText, "profile");
  EXPECT_EQ(file->profile.specialIds, c.specialIds);
  EXPECT_EQ(file->profile.currentAnimation, 1);
  EXPECT_EQ(file->resources[0].name, "mina_face.png");
  EXPECT_EQ(file->resources[0].offsetY, -3);
  EXPECT_EQ(file->resources[1].kind, kPg8SoundResource);
  EXPECT_EQ(file->events[12][3].text, std::string(511, 'x'));
  EXPECT_EQ(file->events[12][3].chance, 1);
  EXPECT_EQ(file->events[7][0].text, "Mina 7");
  ASSERT_EQ(file->animations.size(), 2u);
  ASSERT_EQ(file->animations[1].size(), 2u);
  EXPECT_EQ(file->animations[1][0].layers[0], frame.layers[0]);
  EXPECT_FALSE(file->animations[1][1].IsPicture());
}

// A file with no resources whose blocks are written by hand: profile, message table, then one
// animation record, so each size can be set wrong on its own.
struct HandMadeFile {
  // The defaults make a valid file, with the profile and message blocks at the largest sizes the
  // reader takes and one frame of 696 bytes.
  uint32_t profileSize = 824;
  uint32_t messageSize = 62520;
  uint32_t animationCount = 1;
  uint32_t frameCount = 1;
  uint32_t framesUnpacked = 696;
  int64_t cutAtEnd = 0;  // bytes taken off the end
};

// The profile and message blocks are an unpacked size, a packed size and the packed bytes; the
// animation record puts four zero bytes and its frame count before these. The packed sizes come
// from the data really written, so a case is wrong only in the field it sets.
tools::Bytes Write(const HandMadeFile& f) {
  tools::ByteWriter out;
  out.Zeros(256);
  out.U32(f.animationCount);
  out.Zeros(36);
  out.Zeros(kPg8ResourceTableSize);
  tools::Bytes profile(f.profileSize, 0);
  if (profile.size() > 256) profile[256] = 'L';  // the Latin name "L"
  const tools::Bytes packedProfile = Packed(profile);
  out.U32(f.profileSize);
  out.U32(static_cast<uint32_t>(packedProfile.size()));
  out.Bytes(packedProfile);
  const tools::Bytes packedMessages = Packed(tools::Bytes(f.messageSize, 0));
  out.U32(f.messageSize);
  out.U32(static_cast<uint32_t>(packedMessages.size()));
  out.Bytes(packedMessages);
  const tools::Bytes packedFrames = Packed(tools::Bytes(f.framesUnpacked, 0));
  out.Zeros(4);
  out.U32(f.frameCount);
  out.U32(f.framesUnpacked);
  out.U32(static_cast<uint32_t>(packedFrames.size()));
  out.Bytes(packedFrames);
  tools::Bytes bytes = out.Take();
  bytes.resize(bytes.size() - static_cast<size_t>(f.cutAtEnd));
  return bytes;
}

TEST(Ce8FileTest, EverySizeIsChecked) {
  struct Case {
    const char* name;
    HandMadeFile file;
    bool reads;
  };
  // Block sizes below the limit are accepted, one byte above is not. Two frames would need 1392
  // bytes where the block holds 696. For 0x40000000 frames, the product with 696 is a multiple of
  // 2^32 and would wrap to 0 in 32 bits, so a check made in that width would let the file through.
  const Case cases[] = {
      {"well formed", {}, true},
      {"short blocks are zero-filled", {.profileSize = 300, .messageSize = 10}, true},
      {"profile above 824", {.profileSize = 825}, false},
      {"message table above 62520", {.messageSize = 62521}, false},
      {"more animations than records", {.animationCount = 2}, false},
      {"a huge animation count", {.animationCount = 0xFFFFFFFF}, false},
      {"frames beyond the unpacked size", {.frameCount = 2}, false},
      {"a huge frame count", {.frameCount = 0x40000000}, false},
      {"packed frames cut short", {.cutAtEnd = 1}, false},
  };
  for (const Case& c : cases) {
    const std::optional<Ce8File> file = ReadCe8File(Write(c.file));
    EXPECT_EQ(file.has_value(), c.reads) << c.name;
    if (file) {
      EXPECT_EQ(file->profile.latinName, c.file.profileSize > 256 ? "L" : "") << c.name;
    }
  }
  // A valid file is cut off at points from nothing to 20 bytes into the data. The 300 bytes end
  // just after the 256 + 4 + 36 that come before the resource table.
  const tools::Bytes whole = Write({});
  for (size_t size : {size_t{0}, size_t{300}, kCe8DataOffset, kCe8DataOffset + 20})
    EXPECT_FALSE(ReadCe8File(std::span(whole).first(size))) << size;
}

TEST(Ce8FileTest, TheDataStartsZeroedAndAFailedLoadLeavesItSo) {
  CharacterData data;
  EXPECT_TRUE(data.animations.empty());
  EXPECT_EQ(data.profile.latinName, "");
  EXPECT_EQ(data.profile.defaultAnimation, 0);
  testing::TempFolder folder;
  testing::WriteTestFile(folder / "empty.ce8", {});
  testing::WriteTestFile(folder / "bad.ce8", Write({.profileSize = 900}));
  EXPECT_EQ(LoadCe8File(folder / "missing.ce8", data), kCe8LoadFailed);
  EXPECT_EQ(LoadCe8File(folder / "empty.ce8", data), kCe8LoadFailed);
  EXPECT_EQ(LoadCe8File(folder / "bad.ce8", data), kCe8LoadFailed);
  EXPECT_TRUE(data.animations.empty());
  // The object that took three failed loads is used again, to show that a later good load still
  // works.
  testing::WriteTestFile(folder / "good.ce8", tools::WriteCe8(testing::TestCharacter("Ok", "ok")));
  EXPECT_EQ(LoadCe8File(folder / "good.ce8", data), 0);
  EXPECT_EQ(data.profile.latinName, "Ok");
}

// The generator answers these values in turn, then 9s.
class ScriptedRandom {
 public:
  // The override holds this object's address, so the object must stay in place until its
  // destructor passes an empty function and ends the override.
  explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {
    platform::OverrideRandom([this] { return next_ < values_.size() ? values_[next_++] : 9; });
  }
  ~ScriptedRandom() { platform::OverrideRandom({}); }
  // Counts the scripted values taken; the 9s that follow them do not add to it.
  size_t Drawn() const { return next_; }

 private:
  std::vector<int> values_;
  size_t next_ = 0;
};

TEST(CharacterDataTest, ChoosesTheLineOfAnEvent) {
  struct Case {
    const char* name;
    int event;
    std::array<Ce8Line, 4> lines;  // line 1 first
    std::vector<int> randoms;
    std::string text;
    int32_t number;
    size_t drawn;
  };
  const Ce8Line never{0, "", 0};
  // Lines are tried from 4 down to 1. Chance 3 takes a line without a draw, 2 takes it on a draw
  // of 4 but not 5, and 1 on 10 or 20 but not 3. When nothing is taken, the cases for events 3, 5
  // and 29 fall back to a line with text, while those for 12 and 15 give an empty text and -1.
  // Four missed one-in-ten lines leave both results as they were.
  const Case cases[] = {
      {"line 4 always", 0, {{{1, "a", 3}, never, never, {4, "d", 3}}}, {}, "d", 4, 0},
      {"one in ten taken on 0", 12, {{never, never, never, {4, "d", 1}}}, {10}, "d", 4, 1},
      {"one in ten missed: 12 has no fallback", 12, {{never, never, never, {4, "d", 1}}}, {3}, "", -1, 1},
      {"one in ten missed: 5 falls back", 5, {{never, never, never, {4, "d", 1}}}, {3}, "d", 4, 1},
      {"29 falls back too", 29, {{never, {2, "b", 2}, never, never}}, {7}, "b", 2, 1},
      {"one in two taken below 5", 15, {{never, never, {3, "c", 2}, never}}, {4}, "c", 3, 1},
      {"one in two missed at 5", 15, {{never, never, {3, "c", 2}, never}}, {5}, "", -1, 1},
      {"an empty text is not taken by chance", 15, {{never, never, {3, "", 1}, never}}, {0}, "", -1, 1},
      {"always takes an empty text", 15, {{never, never, {3, "", 3}, {4, "d", 0}}}, {}, "", 3, 0},
      {"all four by one in ten, silent",
       15,
       {{{1, "a", 1}, {2, "b", 1}, {3, "c", 1}, {4, "d", 1}}},
       {1, 1, 1, 1},
       "old",
       7,
       4},
      {"all four by one in ten, line 3",
       15,
       {{{1, "a", 1}, {2, "b", 1}, {3, "c", 1}, {4, "d", 1}}},
       {1, 20},
       "c",
       3,
       2},
      {"other chances are passed over",
       3,
       {{{1, "a", 7}, {2, "b", -1}, {3, "c", 4}, {4, "d", 99}}},
       {},
       "a",
       1,
       0},
      {"no text at all: line 1 by its chance", 0, {{{1, "", 3}, never, never, never}}, {}, "", 1, 0},
      {"an event outside 0..29", 30, {{{1, "a", 3}, never, never, never}}, {}, "old", 7, 0},
      {"a negative event", -1, {{{1, "a", 3}, never, never, never}}, {}, "old", 7, 0},
  };
  for (const Case& c : cases) {
    CharacterData data;
    for (auto& lines : data.events) lines = c.lines;
    ScriptedRandom random(c.randoms);
    // No line holds this number or the text below, so a call that leaves its results alone can be
    // told from one that sets them.
    int32_t number = 7;
    std::string text = "old";
    data.ChooseEventLine(c.event, number, text);
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
    EXPECT_EQ(random.Drawn(), c.drawn) << c.name;
  }
}

Pg8Step Frame(bool drawn) {
  Pg8Step step = tools::MakePg8PictureStep(kFixtureEmptyEntry);
  if (!drawn) step.kind = 0;
  return step;
}

TEST(CharacterDataTest, PlaysFrameSequences) {
  struct Case {
    const char* name;
    std::vector<bool> frames;
    std::vector<int> shown;  // the frame drawn by each call, -1 for none
    std::vector<int> results;
  };
  // With picture, picture, other, the second call draws frame 1, runs past the end and returns 1,
  // and the third starts from 0 again. If the last frame is a picture, it stays and the result
  // remains 0.
  const Case cases[] = {
      {"ends on another kind: starts again", {true, true, false}, {0, 1, 0, 1}, {0, 1, 0, 1}},
      {"ends on a drawn frame: holds it", {true, true}, {0, 1, 1, 1}, {0, 0, 0, 0}},
      {"one frame", {true}, {0, 0}, {0, 0}},
      {"skips frames of other kinds", {true, false, false, true}, {0, 3, 3}, {0, 0, 0}},
      {"no drawn frame", {false, false}, {-1, -1}, {1, 1}},
      {"no frames", {}, {-1}, {0}},
  };
  for (const Case& c : cases) {
    CharacterData data;
    data.animations.resize(2);
    for (bool drawn : c.frames) data.animations[1].frames.push_back(Frame(drawn));
    for (size_t call = 0; call < c.shown.size(); ++call) {
      const CharacterData::Animation& a = data.animations[1];
      // Nothing drawn is read back here, so the frame a call will show is worked out from
      // currentFrame, where a value at or past the count means frame 0. PlayAnimation moves
      // currentFrame on, so this has to come before it.
      const int at = a.currentFrame < static_cast<int>(a.frames.size()) ? a.currentFrame : 0;
      const bool draws = !a.frames.empty() && a.frames[static_cast<size_t>(at)].IsPicture();
      EXPECT_EQ(draws ? at : -1, c.shown[call]) << c.name << " call " << call;
      EXPECT_EQ(data.PlayAnimation(1, nullptr, 1.0f, nullptr), c.results[call]) << c.name << " call " << call;
    }
  }
}

TEST(CharacterDataTest, FallsBackToTheDefaultAnimation) {
  CharacterData data;
  data.animations.resize(3);
  for (auto& a : data.animations) a.frames = {Frame(true), Frame(true), Frame(true)};
  data.profile.defaultAnimation = 2;
  // All three indexes lie outside 0 to 2, so each plays animation 2: frame 0, then 1, then 2,
  // where it holds because the last frame is a picture.
  for (int index : {5, -1, 3}) data.PlayAnimation(index, nullptr, 1.0f, nullptr);
  EXPECT_EQ(data.animations[2].currentFrame, 2);
  EXPECT_EQ(data.animations[0].currentFrame, 0);
  // A default outside the animations, or a current animation outside them, plays nothing.
  data.profile.defaultAnimation = 3;
  data.profile.currentAnimation = -2;
  EXPECT_EQ(data.PlayAnimation(7, nullptr, 1.0f, nullptr), 0);
  EXPECT_EQ(data.PlayCurrentAnimation(nullptr, 1.0f, nullptr), 0);
  data.DrawAnimationFrame(9, nullptr, 1.0f, nullptr);
  EXPECT_EQ(data.animations[2].currentFrame, 2);
}

TEST(CharacterDataTest, TheCurrentAnimationKeepsOnlyThePlayingIndex) {
  CharacterData data;
  data.animations.resize(2);
  data.animations[1].frames = {Frame(true), Frame(true), Frame(false)};
  data.profile.currentAnimation = 1;
  std::vector<int> results;
  // The first two calls show frames 0 and 1; the second also passes the frame of another kind and
  // returns 1. The position is kept in playingFrame, so the animation's own currentFrame stays 0.
  for (int call = 0; call < 4; ++call) results.push_back(data.PlayCurrentAnimation(nullptr, 1.0f, nullptr));
  EXPECT_EQ(results, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(data.playingFrame, 3);  // left at the count: the next call starts from frame 0
  EXPECT_EQ(data.animations[1].currentFrame, 0);
}

TEST(CharacterDataTest, PlacesALayerOnePixelAboveTheCentre) {
  struct Case {
    const char* name;
    int w, h;
    Pg8Layer layer;
    std::optional<AnimationPair> offset, scale;
    platform::RectI rect;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Pg8Layer plain{0, 0, 0, 100, 100, 0, 100};
  // Rows centre on 299: 299 - 50.5 = 248.5, which becomes 248. Each offset loses its fraction
  // toward zero before they are added, so the top is 279 - 6 - 3 + 4 = 274, where adding first
  // would give 273.6. Scaling keeps the centre: 100 by 40 at 0.5 and 2 becomes 50 by 80, from 375
  // to 425 and from 259 to 339.
  const Case cases[] = {
      {"101 high", 40, 101, plain, {}, {}, {380, 248, 420, 349}},
      {"100 wide", 100, 40, plain, {}, {}, {350, 279, 450, 319}},
      {"every offset",
       100,
       40,
       {0, 2.9f, -3.9f, 100, 100, 0, 100},
       AnimationPair{-10.5f, 4.5f},
       {},
       {350 + 5 + 2 - 10, 279 - 6 - 3 + 4, 450 + 5 + 2 - 10, 319 - 6 - 3 + 4}},
      {"scaled", 100, 40, plain, {}, AnimationPair{0.5f, 2.0f}, {375, 259, 425, 339}},
  };
  Pg8Resource resource;
  resource.offsetX = 5;
  resource.offsetY = -6;
  for (const Case& c : cases) {
    // Cases that test offsets get the resource's 5 and -6; the rest use a resource without
    // offsets.
    Pg8Resource r = c.offset || c.layer.x != 0 ? resource : Pg8Resource{};
    const std::optional<platform::RectI> rect = AnimationLayerRect(
        c.w, c.h, r, c.layer, c.offset ? &*c.offset : nullptr, c.scale ? &*c.scale : nullptr);
    ASSERT_TRUE(rect) << c.name;
    EXPECT_EQ(rect->left, c.rect.left) << c.name;
    EXPECT_EQ(rect->top, c.rect.top) << c.name;
    EXPECT_EQ(rect->right, c.rect.right) << c.name;
    EXPECT_EQ(rect->bottom, c.rect.bottom) << c.name;
  }
  // Neither value fits an int: one is not a number, the other is above 2147483647. Both must give
  // no rectangle, since converting them would be undefined.
  const AnimationPair bad{nan, 0}, far{3e9f, 0};
  EXPECT_FALSE(AnimationLayerRect(10, 10, {}, plain, &bad, nullptr));
  EXPECT_FALSE(AnimationLayerRect(10, 10, {}, plain, nullptr, &far));
}

}  // namespace
}  // namespace zeq
