/*
 * Tests a single character without the registry, in three parts. Loading a folder picks a
 * character file that reads and sorts the pictures by a key made from their numbers. The seen list
 * then decides which pictures count as seen or unlockable, and it goes to bytes and back. Last
 * come the spoken lines, where placeholders are replaced by names and the text is cut to its
 * buffer without splitting a two-byte character.
 */
#include "table/character.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/random.h"
#include "table/character_hooks.h"
#include "tests/table/character_fixture.h"

namespace zeq {
namespace {

using testing::CharacterFolders;
using testing::TestCharacter;
using testing::TestPicture;

// A picture's key is its number plus one times 65536, plus a running index among pictures of the
// same number. Number 0 gives 0x10000, and the two pictures of number 1 give 0x20000 and 0x20001,
// with the earlier file first.
TEST(CharacterTest, OrdersPicturesByNumberThenFolderOrder) {
  CharacterFolders folders;
  folders.AddCharacter("hana", TestCharacter("Hana", "hana"));
  folders.AddFile("hana/first.pg8", TestPicture(1, "one"));
  // The upper-case extension is deliberate: a picture file is found whatever the case of its
  // ".pg8".
  folders.AddFile("hana/second.PG8", TestPicture(0, "zero"));
  folders.AddFile("hana/third.pg8", TestPicture(1, "one again"));
  folders.AddFile("hana/uvlow.pg8", TestPicture(-5, "low"));
  folders.AddFile("hana/vtop.pg8", TestPicture(std::numeric_limits<int32_t>::max(), "top"));
  std::vector<uint8_t> broken = TestPicture(3);
  // One missing byte makes the scene unreadable, so the picture is left out while the character
  // still loads.
  broken.resize(broken.size() - 1);
  folders.AddFile("hana/wbroken.pg8", broken);
  folders.AddFile("hana/notes.txt", {1, 2, 3});

  Character c;
  ASSERT_EQ(c.LoadFolder("hana"), 1);
  EXPECT_EQ(c.characterFile, folders.Root() / "hana" / "hana.ce8");
  std::vector<int64_t> keys;
  std::vector<std::string> captions;
  for (const auto& [key, picture] : c.pictures) {
    keys.push_back(key);
    captions.push_back(picture.caption);
  }
  // The top number plus one wraps to the lowest and sorts first; a malformed scene is left out.
  EXPECT_EQ(keys, (std::vector<int64_t>{int64_t{std::numeric_limits<int32_t>::min()} * 65536, -4 * 65536,
                                        0x10000, 0x20000, 0x20001}));
  EXPECT_EQ(captions, (std::vector<std::string>{"top", "low", "zero", "one", "one again"}));
  // Positions count from 1 in key order, so 2 is the file numbered -5. Positions 0 and 6 lie
  // outside the five pictures and give no key.
  EXPECT_EQ(c.PictureAt(2)->fileName, "uvlow.pg8");
  EXPECT_EQ(c.PictureAt(3)->fileSize, static_cast<int32_t>(TestPicture(0, "zero").size()));
  EXPECT_EQ(c.PictureKeyAt(5), 0x20001);
  EXPECT_FALSE(c.PictureKeyAt(0));
  EXPECT_FALSE(c.PictureKeyAt(6));
}

TEST(CharacterTest, AFolderWithoutAGoodCharacterFileIsNone) {
  CharacterFolders folders;
  folders.AddFile("empty/a.pg8", TestPicture(0));
  folders.AddFile("broken/broken.ce8", {1, 2, 3});
  // An empty a.ce8 does not rule the folder out: LoadFolder gets past it and takes B.CE8, which
  // reads.
  folders.AddFile("second/a.ce8", {});
  folders.AddFile("second/B.CE8", tools::WriteCe8(TestCharacter("Second", "s")));
  Character none, broken, second;
  EXPECT_EQ(none.LoadFolder("empty"), 0);
  EXPECT_EQ(broken.LoadFolder("broken"), 0);
  EXPECT_EQ(broken.data, nullptr);
  ASSERT_EQ(second.LoadFolder("second"), 1);
  EXPECT_EQ(second.data->profile.latinName, "Second");
  EXPECT_EQ(second.PictureCount(), 0);
}

TEST(CharacterTest, KeepsAtMost256Pictures) {
  CharacterFolders folders;
  folders.AddCharacter("many", TestCharacter("Many", "m"));
  const std::vector<uint8_t> picture = TestPicture(0);
  // One more file than the limit, all with number 0, so their keys differ only in the running
  // index. Starting at 1000 keeps the names equally long.
  for (int i = 0; i < 257; ++i) folders.AddFile("many/p" + std::to_string(1000 + i) + ".pg8", picture);
  Character c;
  ASSERT_EQ(c.LoadFolder("many"), 1);
  EXPECT_EQ(c.PictureCount(), 256);
  // The destination is larger than the 256 pictures, so the fill has to end with the pictures here
  // and not with the span.
  std::vector<int32_t> states(300, 0);
  c.GetPictureStates(states);
  EXPECT_EQ(states[0], kPictureUnlockable);
}

// Pictures without files: the seen-list operations only need their identities.
Character WithPictures(const std::vector<int32_t>& numbers) {
  Character c;
  int k = 0;
  for (int32_t number : numbers) {
    PictureInfo p;
    p.fileName = "p" + std::to_string(k) + ".pg8";
    p.pictureNumber = number;
    // Name, number and size together identify a picture in the seen list. The second picture is
    // "p1.pg8" with size 101, which the tests below rely on.
    p.fileSize = 100 + k;
    p.caption = "caption " + std::to_string(k);
    // A repeated number takes the next free index, as pictures of equal number do when a folder is
    // loaded.
    int free = 0;
    while (c.pictures.contains(PictureKey(number, free))) ++free;
    c.pictures.emplace(PictureKey(number, free), std::move(p));
    ++k;
  }
  return c;
}

std::vector<int32_t> States(const Character& c) {
  std::vector<int32_t> states(c.pictures.size(), 0);
  c.GetPictureStates(states);
  return states;
}

// State 2 is a seen picture, 1 one that may be unlocked next and 0 one still closed. The group is
// part of the picture number, here its high byte. At first only picture 1 is open; once it is
// seen, picture 2 and the first picture of the second group open as well.
TEST(CharacterTest, PictureStatesFollowTheSeenPicturesOfEachGroup) {
  constexpr int32_t kGroup2 = 0x02000000;
  Character c = WithPictures({1, 2, 3, kGroup2 + 1, kGroup2 + 2});
  EXPECT_EQ(States(c), (std::vector<int32_t>{1, 0, 0, 0, 0}));
  c.MarkPictureSeen(1);
  EXPECT_EQ(States(c), (std::vector<int32_t>{2, 1, 0, 1, 0}));
  c.MarkPictureSeen(4);
  c.MarkPictureSeen(3);  // seen out of order: picture 2 may still be unlocked
  EXPECT_EQ(States(c), (std::vector<int32_t>{2, 1, 2, 2, 1}));
  // An entry matches only by number, name and size together.
  c.seen.push_back({2, "p1.pg8", 999});
  c.seen.push_back({5, "p1.pg8", 101});
  EXPECT_EQ(States(c)[1], kPictureUnlockable);
  std::vector<int32_t> flags(6, 7);
  c.GetSeenFlags(flags);
  // Pictures 1, 3 and 4 are seen and get a 1. The 7s show that unseen pictures and the element
  // past the fifth picture are not written.
  EXPECT_EQ(flags, (std::vector<int32_t>{1, 7, 1, 1, 7, 7}));
  // The fill stops at the destination's end.
  std::vector<int32_t> two(2, 0);
  c.GetPictureStates(two);
  EXPECT_EQ(two, (std::vector<int32_t>{2, 1}));
}

TEST(CharacterTest, MarkingTwiceListsTwiceAndTheListRoundTrips) {
  // Sorted by key, -3 comes before 0, so picture 1 is "p1.pg8" with number -3.
  Character c = WithPictures({0, -3});  // numbers 0 and below are pictures like any other
  c.MarkPictureSeen(1);
  c.MarkPictureSeen(1);
  c.MarkPictureSeen(2);
  c.MarkPictureSeen(3);  // no such picture
  c.MarkPictureSeen(0);
  ASSERT_EQ(c.seen.size(), 3u);
  EXPECT_EQ(c.seen[0], c.seen[1]);
  EXPECT_EQ(c.seen[0].pictureNumber, -3);
  const std::vector<uint8_t> bytes = c.SerializeSeenList();
  EXPECT_EQ(bytes.size(), 3 * (std::string("p1.pg8").size() + 9));
  Character copy = WithPictures({0, -3});
  ASSERT_TRUE(copy.AppendSeenList(bytes));
  EXPECT_EQ(copy.seen, c.seen);
  EXPECT_EQ(States(copy), (std::vector<int32_t>{2, 2}));
  // Each cut leaves the first two entries whole, yet the list still has three entries afterwards:
  // bytes that do not read to their end append nothing.
  for (size_t cut = 1; cut < 9; ++cut)
    EXPECT_FALSE(copy.AppendSeenList(std::span(bytes).first(bytes.size() - cut))) << cut;
  EXPECT_EQ(copy.seen.size(), 3u);
  EXPECT_TRUE(copy.AppendSeenList({}));
  EXPECT_TRUE(Character().SerializeSeenList().empty());
}

TEST(CharacterTest, ListsCaptionsInSlotsCutOnACharacterBoundary) {
  Character none;
  std::vector<char> out(kPictureNameSlotSize * 2, 0);
  out[0] = 0;
  none.ListPictureNames(out.data(), out.size());
  EXPECT_EQ(out[0], 0);

  Character c = WithPictures({1, 2, 3});
  std::string longCaption = "a";
  for (int i = 0; i < 127; ++i) longCaption += "\x82\xa0";  // 255 bytes: a + 127 two-byte characters
  c.pictures.begin()->second.caption = longCaption;
  // A slot holds 255 bytes of text and each caption ends in two backslashes, leaving 253 for the
  // caption: "a" and 126 two-byte characters. The third caption has no slot and is dropped.
  c.ListPictureNames(out.data(), out.size());  // room for two slots only
  EXPECT_EQ(std::string(out.data()), longCaption.substr(0, 253) + "\\\\");
  EXPECT_EQ(strlen(out.data()), 255u);
  EXPECT_EQ(std::string(out.data() + kPictureNameSlotSize), "caption 1\\\\");
}

class PlaceholderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queries answer \chara(0), \chara(2), \chara(3) and \chara(4) in this order. \chara(1) is
    // the speaker and \chara(5) the selected reward character, set below.
    GetCharacterSeatQueries() = {[](int32_t) { return 10 + platform::NextRandom() % 3; },
                                 [](int32_t) { return int32_t{2}; }, [](int32_t) { return kNoCharacterId; },
                                 [](int32_t) { return int32_t{4}; }};
    SetRewardSelectedCharacter(5);
  }
  void TearDown() override {
    // Queries, selection and random source are process-wide. The random override of one test also
    // refers to a local counter, so it must not outlive that test.
    GetCharacterSeatQueries() = {};
    SetRewardSelectedCharacter(kNoCharacterId);
    platform::OverrideRandom({});
  }

  std::string Fill(std::string text, int32_t speaker = 1) {
    // names.at throws for an id that is not listed, so the empty text for \chara(3) also shows
    // that no name is looked up for a seat without a character.
    FillPlaceholders(text, speaker, [this](int32_t id) { return names.at(id); });
    return text;
  }

  std::map<int32_t, std::string> names = {{1, "Own"}, {2, "Prev"}, {4, "Next"}, {5, "Shown"},
                                          {10, "R0"}, {11, "R1"},  {12, "R2"}};
};

// A pass replaces at most one occurrence of each placeholder and draws one random number. Two
// \chara(0) therefore take two passes with draws 0 and 1, giving ids 10 and 11, "R0" and "R1".
// Malformed placeholders stay in the text and cost no draw.
TEST_F(PlaceholderTest, FillsEachSeat) {
  int draw = 0;
  platform::OverrideRandom([&draw] { return draw++; });
  const struct {
    const char* text;
    const char* filled;
    int draws;
  } cases[] = {
      {"no placeholder", "no placeholder", 0},
      {"\\chara(1) and \\chara(1)", "Own and Own", 2},
      {"\\chara(2)/\\chara(3)/\\chara(4)/\\chara(5)", "Prev//Next/Shown", 1},
      {"\\chara(6) \\chara(x) \\chara(1 \\chara", "\\chara(6) \\chara(x) \\chara(1 \\chara", 0},
      {"\\chara(0) \\chara(0) \\chara(1)", "R0 R1 Own", 2},
      // One draw per pass, whether or not the pass fills a "\chara(0)".
      {"\\chara(1)\\chara(1)\\chara(1) \\chara(0)", "OwnOwnOwn R0", 3},
  };
  for (const auto& c : cases) {
    draw = 0;
    EXPECT_EQ(Fill(c.text), c.filled) << c.text;
    EXPECT_EQ(draw, c.draws) << c.text;
  }
}

TEST_F(PlaceholderTest, ANameHoldingAPlaceholderCannotLoop) {
  // The inserted name contains the placeholder it replaces. Its text must stay as it is, or each
  // replacement would make room for two more.
  names[1] = "\\chara(1)\\chara(1)";
  EXPECT_EQ(Fill("[\\chara(1)]"), "[\\chara(1)\\chara(1)]");
  names[1] = std::string(255, 'n');
  const std::string filled = Fill("\\chara(1)\\chara(1)");
  EXPECT_EQ(filled.size(), kCharacterTextSize - 1);
  // A two-byte character is never split at the cut.
  names[1] = "";
  std::string wide;
  for (int i = 0; i < 140; ++i) wide += "\x82\xa0";
  // The limit is 259 bytes. "x" and 129 two-byte characters fill it exactly; with "xy" the same
  // cut would split a character, so the text ends at 2 + 256 = 258.
  EXPECT_EQ(Fill("x" + wide).size(), 259u);
  EXPECT_EQ(Fill("xy" + wide).size(), 258u);
}

TEST_F(PlaceholderTest, TheLineOfACharacterIsCutToItsDestination) {
  Character c;
  c.id = 1;
  c.data = std::make_unique<CharacterData>();
  // The line has number 9 and chance 3, which is spoken whatever the draw. Its text is far longer
  // than the buffer, to force the cut.
  c.data->events[3][0] = {9, "\\chara(1): " + std::string(500, 'z'), 3};
  const DisplayNameLookup lookup = [this](int32_t id) { return names.at(id); };
  char text[kCharacterTextSize];
  int32_t lineId = 0;
  c.GetEventLine(3, lineId, text, sizeof text, lookup);
  EXPECT_EQ(lineId, 9);
  // Cut to 259 bytes before the name goes in, and again after.
  EXPECT_EQ(strlen(text), 259u - 9 + 3);
  EXPECT_EQ(std::string(text).substr(0, 6), "Own: z");
  char small[8];
  // Eight bytes leave seven for text, counted after the name has gone in: "Own: " and two of the
  // z's.
  c.GetEventLine(3, lineId, small, sizeof small, lookup);
  EXPECT_STREQ(small, "Own: zz");
  // Without data the character is silent: the outputs stay.
  c.data.reset();
  lineId = 4;
  std::strcpy(small, "old");
  c.GetEventLine(3, lineId, small, sizeof small, lookup);
  EXPECT_STREQ(small, "old");
  EXPECT_EQ(lineId, 4);
}

}  // namespace
}  // namespace zeq
