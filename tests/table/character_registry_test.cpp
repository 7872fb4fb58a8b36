/*
 * Tests the registry from the folder scan to its removal. A scan gives ids in scan order and files
 * each character under a key of folder and Latin name; iteration and the save blob follow the byte
 * order of those keys. The blob tests mark pictures as seen, build a blob, change the folders or
 * the bytes and restore into a newly scanned registry. The last test covers the process-wide
 * registry, which has to be created after the match hooks it forwards to and deleted before they
 * go away.
 */
#include "table/character_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics_device.h"
#include "platform/byte_reader.h"
#include "table/character_hooks.h"
#include "tests/table/character_fixture.h"
#include "tools/byte_writer.h"

namespace zeq {
namespace {

using testing::CharacterFolders;
using testing::TestCharacter;
using testing::TestPicture;

std::vector<std::string> Keys(const CharacterRegistry& r) {
  std::vector<std::string> keys;
  for (const auto& [key, c] : r.characters()) keys.push_back(key + "#" + std::to_string(c->id));
  return keys;
}

// Folders a, a- and b get ids 0, 1 and 2 in scan order, while the keys sort as "a-:Ya", "a:Xa",
// "b:Xa". The three stray files neither add a character nor use up an id.
TEST(CharacterRegistryTest, ScansFoldersIntoIdsInScanOrderAndKeysInByteOrder) {
  CharacterFolders folders;
  folders.AddCharacter("a", TestCharacter("Xa", "x"));
  folders.AddCharacter("a-", TestCharacter("Ya", "y"));                    // '-' sorts before ':'
  folders.AddCharacter("b", TestCharacter("Xa", "x2"));                    // the same Latin name, another key
  folders.AddFile("c/readme.txt", {1});                                    // no character file
  folders.AddFile("d/d.ce8", {0, 1, 2});                                   // one that does not read
  folders.AddFile("e.ce8", tools::WriteCe8(TestCharacter("Loose", "l")));  // not in a folder
  CharacterRegistry r;
  EXPECT_EQ(r.ScanCharacterFolders(), 3);
  EXPECT_EQ(Keys(r), (std::vector<std::string>{"a-:Ya#1", "a:Xa#0", "b:Xa#2"}));
  char name[16] = "unchanged";
  r.CopyDisplayName(1, name, sizeof name);
  EXPECT_STREQ(name, "y");
  // Ids end at 2 here, so id 3 is unknown and the buffer keeps the "y" of the call before.
  r.CopyDisplayName(3, name, sizeof name);
  EXPECT_STREQ(name, "y");
}

TEST(CharacterRegistryTest, TheFirstCharacterOfAKeyWins) {
  CharacterRegistry r;
  auto first = std::make_unique<Character>();
  first->characterFile = "first";
  EXPECT_TRUE(r.Insert("k:K", std::move(first)));
  // A refused duplicate uses up no id: the next new key, "j:J", gets id 1 although three inserts
  // were tried.
  EXPECT_FALSE(r.Insert("k:K", std::make_unique<Character>()));
  EXPECT_TRUE(r.Insert("j:J", std::make_unique<Character>()));
  EXPECT_EQ(r.Count(), 2);
  EXPECT_EQ(r.Find(0)->characterFile, "first");
  EXPECT_EQ(r.Find(1)->id, 1);
  EXPECT_EQ(r.Find(2), nullptr);
  // Keys longer than the blob keeps are cut on a character boundary, so two such folders meet.
  const std::string folder(300, 'f');
  // A key keeps at most 259 bytes, which with the NUL fill the blob's 260-byte field. Here the
  // folder alone uses them up, so the Latin name drops out of the key.
  EXPECT_EQ(CharacterKey(folder, "A"), std::string(259, 'f'));
  std::string wide(258, 'g');
  wide += "\x82\xa0\x82\xa0";
  // After 258 bytes only one more fits, which would be the first half of a two-byte character, so
  // the key stops at 258.
  EXPECT_EQ(CharacterKey(wide, "B").size(), 258u);
}

// The registry is empty, so each id is unknown. The outputs start with recognisable values (5, 7,
// 9, "old") to show that they are left as they were, and the picture count reports -1 instead of
// 0.
TEST(CharacterRegistryTest, UnknownIdsDoNothing) {
  CharacterRegistry r;
  char text[8] = "old";
  int32_t lineId = 5;
  std::vector<int32_t> flags(3, 7);
  std::array<int32_t, 3> ids{9, 9, 9};
  r.MarkPictureSeen(0, 1);
  r.GetEventLine(-1, 0, lineId, text, sizeof text);
  r.CopyDisplayName(4, text, sizeof text);
  r.ListPictureNames(0, text, sizeof text);
  r.GetSeenFlags(0, flags);
  r.GetPictureStates(0, flags);
  r.DrawAnimation(nullptr, 0, -1, 1.0f, nullptr);
  r.DrawCurrentAnimation(nullptr, 0, 1.0f, nullptr);
  EXPECT_EQ(r.GetPictureCount(0), -1);
  EXPECT_FALSE(r.GetSpecialYakuIds(0, ids));
  EXPECT_STREQ(text, "old");
  EXPECT_EQ(lineId, 5);
  EXPECT_EQ(flags, (std::vector<int32_t>{7, 7, 7}));
}

// Two characters with pictures; the second (by key) has seen two, the first one.
class SeenBlobTest : public ::testing::Test {
 protected:
  // "zed" is written first on purpose: the tests expect amy as id 0 and zed as id 1, so ids do not
  // follow the order in which folders were created.
  void SetUp() override {
    folders.AddCharacter("zed", TestCharacter("Zed", "z"));
    folders.AddCharacter("amy", TestCharacter("Amy", "a"));
    for (const char* folder : {"zed", "amy"}) {
      folders.AddFile(std::string(folder) + "/p1.pg8", TestPicture(0));
      folders.AddFile(std::string(folder) + "/p2.pg8", TestPicture(1));
    }
  }

  // A registry of the folders, with the blob applied when one is given.
  std::unique_ptr<CharacterRegistry> Scan() {
    // Each call reads the folders as they are at that moment, so a test can add or remove a
    // character between two scans.
    auto r = std::make_unique<CharacterRegistry>();
    r->ScanCharacterFolders();
    return r;
  }

  static std::vector<int32_t> Flags(const CharacterRegistry& r, int32_t id) {
    // GetSeenFlags writes 1 for a seen picture and leaves the other elements alone, so the vector
    // has to start at zero.
    std::vector<int32_t> flags(2, 0);
    r.GetSeenFlags(id, flags);
    return flags;
  }

  CharacterFolders folders;
};

// With no characters the blob still has its fixed 300 bytes. The first four hold the directory
// offset, 44, and the rest, the character count included, is zero.
TEST_F(SeenBlobTest, WithNoCharactersTheBlobIs300Bytes) {
  CharacterRegistry r;
  const std::vector<uint8_t> blob = r.BuildSaveBlob();
  ASSERT_EQ(blob.size(), 300u);
  EXPECT_EQ(blob[0], 44);
  EXPECT_TRUE(std::all_of(blob.begin() + 1, blob.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(r.RestoreSeenLists(blob));
}

TEST_F(SeenBlobTest, RoundTripsTheSeenFlagsInKeyOrder) {
  auto r = Scan();
  r->MarkPictureSeen(0, 2);  // amy, id 0
  r->MarkPictureSeen(1, 1);  // zed, id 1
  r->MarkPictureSeen(1, 2);
  const std::vector<uint8_t> blob = r->BuildSaveBlob();
  // A seen entry is the file name with its NUL plus two 32-bit numbers, the picture number and the
  // file size: 6 + 1 + 8 = 15 bytes for "p1.pg8". The blob is therefore 300 + 536 + 45 = 881
  // bytes.
  const size_t entry = std::string("p1.pg8").size() + 9;
  ASSERT_EQ(blob.size(), 300 + 2 * 268 + 3 * entry);
  platform::ByteReader in(blob);
  EXPECT_EQ(in.U32(), 44u);
  EXPECT_EQ(in.U32(), 2u);
  // A directory record is 268 bytes: the key length in 4, the key in 260 and the size of its seen
  // list in 4. "amy:Amy" has length 7; the Skip(4) below passes over the length of the second key.
  in.Seek(44);
  EXPECT_EQ(in.U32(), 7u);
  EXPECT_EQ(in.FixedString(260), "amy:Amy");
  EXPECT_EQ(in.U32(), entry);
  in.Skip(4);
  EXPECT_EQ(in.FixedString(260), "zed:Zed");
  EXPECT_EQ(in.U32(), 2 * entry);

  // The folders scanned again with a third character that sorts between them.
  folders.AddCharacter("bob", TestCharacter("Bob", "b"));
  // With bob in between, zed moves from id 1 to id 2. Its flags still arrive, because lists are
  // matched by key and not by id.
  auto again = Scan();
  ASSERT_TRUE(again->RestoreSeenLists(blob));
  EXPECT_EQ(Flags(*again, 0), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Flags(*again, 1), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(Flags(*again, 2), (std::vector<int32_t>{1, 1}));
  // Lists are appended, never replaced.
  ASSERT_TRUE(again->RestoreSeenLists(blob));
  // zed had two entries, and the second restore adds the same two again.
  EXPECT_EQ(again->Find(2)->seen.size(), 4u);
}

TEST_F(SeenBlobTest, RestoresPastAKeyThatIsGone) {
  auto r = Scan();
  r->MarkPictureSeen(0, 1);
  r->MarkPictureSeen(1, 2);
  const std::vector<uint8_t> blob = r->BuildSaveBlob();
  // Without amy, zed becomes id 0. Its list lies behind amy's in the blob, so the restore has to
  // step over amy's bytes to find it.
  std::filesystem::remove_all(folders.Root() / "amy");
  auto later = Scan();
  ASSERT_EQ(later->Count(), 1);
  ASSERT_TRUE(later->RestoreSeenLists(blob));
  EXPECT_EQ(Flags(*later, 0), (std::vector<int32_t>{0, 1}));
}

TEST_F(SeenBlobTest, ABlobThatFailsAnyCheckRestoresNothing) {
  auto r = Scan();
  r->MarkPictureSeen(0, 1);
  r->MarkPictureSeen(1, 2);
  const std::vector<uint8_t> good = r->BuildSaveBlob();
  // The size field sits 4 + 260 = 264 bytes into a directory record, so the second one is at 44 +
  // 268 + 264 = 576. The lists begin after both records, at 580.
  const size_t firstEntry = 44, secondSize = 44 + 268 + 264, data = 44 + 2 * 268;
  // The numbers are little-endian, so one byte is enough for a large change: b[1] = 0xF0 turns the
  // offset 44 into 0xF02C, and adding 1 to zed's list size makes it 16, which is not a multiple of
  // its 15-byte entry.
  const struct {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"directory beyond the blob", [](auto& b) { b[1] = 0xF0; }},
      {"count beyond the blob", [](auto& b) { b[4] = 3; }},
      {"a huge count", [](auto& b) { b[7] = 0x80; }},
      {"a key without its NUL", [&](auto& b) { std::fill_n(b.begin() + firstEntry + 4, 260, 'k'); }},
      {"a data size beyond the blob", [&](auto& b) { b[secondSize + 2] = 1; }},
      {"a list that is not whole entries", [&](auto& b) { b[secondSize] += 1; }},
      {"a name without its NUL", [&](auto& b) { std::fill(b.begin() + data, b.end(), 'n'); }},
      {"cut inside the directory", [](auto& b) { b.resize(100); }},
      {"cut inside the data", [&](auto& b) { b.resize(data + 5); }},
      {"shorter than its header", [](auto& b) { b.resize(6); }},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> blob = good;
    c.damage(blob);
    auto fresh = Scan();
    EXPECT_FALSE(fresh->RestoreSeenLists(blob)) << c.name;
    // Several cases damage just the second record or its list. amy must stay empty there too, so
    // the whole blob has to be checked before the first list is appended.
    EXPECT_TRUE(fresh->Find(0)->seen.empty() && fresh->Find(1)->seen.empty()) << c.name;
  }
}

TEST_F(SeenBlobTest, AResetReloadsTheDataAndAFileThatNoLongerReadsLeavesItOut) {
  auto r = Scan();
  r->UnloadAll();
  EXPECT_EQ(r->Find(0)->data, nullptr);
  r->ReloadAll();
  ASSERT_NE(r->Find(0)->data, nullptr);
  // Three bytes do not make a character file. The failed reload leaves amy's data null but keeps
  // her place, so zed is still found under id 1.
  testing::WriteTestFile(folders.Root() / "amy" / "amy.ce8", {1, 2, 3});
  r->UnloadAll();
  r->ReloadAll();
  EXPECT_EQ(r->Find(0)->data, nullptr);
  char text[16] = "quiet";
  int32_t lineId = 3;
  r->GetEventLine(0, 0, lineId, text, sizeof text);
  EXPECT_STREQ(text, "quiet");
  r->DrawAnimation(nullptr, 0, -1, 1.0f, nullptr);
  // The other character still speaks.
  r->GetEventLine(1, 0, lineId, text, sizeof text);
  EXPECT_STREQ(text, "Zed 0");
  EXPECT_EQ(lineId, 0);
}

// The match's hooks before the registry comes up: balloons and the hand pick.
struct BalloonRecorder : MatchHooks {
  // The text is copied into a string at once, since the player's buffer can hold another line
  // later.
  void RenderSpeechBalloon(const Player& player) override { spoken.push_back(player.speechText.data()); }
  int PickHandTile() override { return 7; }
  std::vector<std::string> spoken;
};

TEST(CharacterRegistrySingletonTest, InstallsItsHooksAndRemovesThem) {
  CharacterFolders folders;
  folders.AddCharacter("kai", TestCharacter("Kai", "kai-name"));
  BalloonRecorder balloons;
  // The recorder goes in before the registry exists, because the registry puts its own hooks in
  // front of those it finds. It passes balloons and the hand pick on to them and puts them back
  // when it is deleted.
  SetMatchHooks(&balloons);
  CharacterRegistry* r = GetCharacterRegistry();
  ASSERT_EQ(FindCharacterRegistry(), r);
  ASSERT_EQ(r->ScanCharacterFolders(), 1);
  MatchHooks& hooks = GetMatchHooks();
  // Five bytes hold four characters and the NUL, so "kai-name" arrives as "kai-".
  char name[5] = "";
  hooks.CopyDisplayName(0, name, sizeof name);
  EXPECT_STREQ(name, "kai-");
  std::array<int32_t, 3> ids{};
  EXPECT_TRUE(hooks.GetSpecialYakuIds(0, ids));
  EXPECT_EQ(ids, (std::array<int32_t, 3>{1, 2, 3}));
  Player player;
  player.characterId = 0;
  // Riichi is event 5. The line is first stored in the player and then handed to the recorder's
  // balloon, so both hold "Kai 5".
  SpeakEventLine(CharacterEvent::kRiichi, player);
  EXPECT_STREQ(player.speechText.data(), "Kai 5");
  EXPECT_EQ(player.speechLineId, 5);
  EXPECT_EQ(balloons.spoken, (std::vector<std::string>{"Kai 5"}));
  EXPECT_EQ(hooks.PickHandTile(), 7);

  DeviceResourceHooks& device = GetDeviceResourceHooks();
  ASSERT_NE(device.unloadCharacters, nullptr);
  device.unloadCharacters();
  EXPECT_EQ(r->Find(0)->data, nullptr);
  device.reloadCharacters();
  EXPECT_NE(r->Find(0)->data, nullptr);

  DeleteCharacterRegistry();
  EXPECT_EQ(FindCharacterRegistry(), nullptr);
  EXPECT_EQ(device.unloadCharacters, nullptr);
  EXPECT_EQ(device.reloadCharacters, nullptr);
  EXPECT_EQ(&GetMatchHooks(), &balloons);
  // Hooks derived from the characters' answer nothing once the registry is gone.
  CharacterMatchHooks derived;
  EXPECT_FALSE(derived.GetSpecialYakuIds(0, ids));
  // The recorder is a local object, so the global hook pointer must let go of it before the test
  // returns.
  SetMatchHooks(nullptr);
}

}  // namespace
}  // namespace zeq
