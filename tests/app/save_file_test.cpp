/*
 * Writes and reads the save file in a temporary program folder and checks what survives the trip.
 * The payload is the five committed option words followed by the character registry's blob, packed
 * into a compressed container; reading it back fills both the working and the committed words and
 * the seen flags. A missing or damaged file gives the default words instead, and a damaged one is
 * also copied aside while the original stays where it is. The options and the registry are
 * singletons, so deleting them between a write and a read plays the next start of the program.
 */
#include "app/save_file.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/teardown.h"
#include "engine/compressed_file.h"
#include "engine/game_options.h"
#include "engine/lzss_codec.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_registry.h"
#include "tests/app/demo_game_folder.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"

namespace zeq {
namespace {

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::OverrideProgramFolder(folder_.Path()); }
  void TearDown() override {
    DeleteSingletons();
    platform::OverrideProgramFolder({});
  }

  // Packs any payload into a well-formed container, so that the bad payloads below get past the
  // unpacking and are refused for their content.
  std::vector<uint8_t> Container(std::span<const uint8_t> payload) {
    LzssCodec codec;
    return PackCompressedFile(codec, kSaveFileName, payload);
  }
  std::array<uint32_t, 5> SeenFlagsOf(int32_t id) {
    std::array<int32_t, 5> flags{};
    GetCharacterRegistry()->GetSeenFlags(id, flags);
    std::array<uint32_t, 5> out{};
    for (size_t i = 0; i < flags.size(); ++i) out[i] = static_cast<uint32_t>(flags[i]);
    return out;
  }

  testing::TempFolder folder_;
};

TEST_F(SaveFileTest, WithNoCharactersThePayloadIsTheWordsAndAnEmptyBlob) {
  GetGameOptions()->committed = {1, 2, 3, 4, 5};
  GetGameOptions()->working = {9, 9, 9, 9, 9};  // an edit in progress is not saved
  const std::vector<uint8_t> payload = BuildSavePayload();
  // Five words of 4 bytes make 20, and the other 300 are the registry's blob. It opens with 44 and
  // a character count of 0, so zeros run from byte 20 + 8 = 28 to the end.
  ASSERT_EQ(payload.size(), 20u + 300u);
  platform::ByteReader in(payload);
  for (uint32_t word = 1; word <= 5; ++word) EXPECT_EQ(in.U32(), word);
  EXPECT_EQ(in.U32(), 44u);
  EXPECT_EQ(in.U32(), 0u);
  for (size_t i = 28; i < payload.size(); ++i) ASSERT_EQ(payload[i], 0) << "byte " << i;
}

// One run confirms an option, leaves another change unconfirmed and sees a picture; the next
// run reads back the confirmed words and the seen picture.
TEST_F(SaveFileTest, TheNextStartRestoresTheCommittedWordsAndTheSeenLists) {
  if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
  testing::UseDummyAudioDriver();
  testing::CopyDemoGameFolder(folder_.Path());
  ASSERT_GT(GetCharacterRegistry()->ScanCharacterFolders(), 1);
  GameOptions& options = *GetGameOptions();
  options.BeginEdit();
  options.working[1] ^= 0x10u;
  options.Commit();  // OK
  const std::array<uint32_t, 5> confirmed = options.committed;
  options.working[2] ^= 0x40u;  // changed, then the screen was cancelled
  GetCharacterRegistry()->MarkPictureSeen(1, 1);
  const std::array<uint32_t, 5> seen = SeenFlagsOf(1);
  // With no flag set, the comparison after the restart would hold even if nothing had been
  // restored.
  ASSERT_NE(seen, (std::array<uint32_t, 5>{}));
  ASSERT_TRUE(WriteSaveFile());

  // The folders are scanned again before the save is read, so the registry has its characters when
  // their seen flags arrive.
  DeleteCharacterRegistry();
  DeleteGameOptions();
  ASSERT_GT(GetCharacterRegistry()->ScanCharacterFolders(), 1);
  EXPECT_EQ(ReadSaveFile(), SaveReadResult::kRead);
  EXPECT_EQ(GetGameOptions()->working, confirmed);
  EXPECT_EQ(GetGameOptions()->committed, confirmed);
  EXPECT_EQ(SeenFlagsOf(1), seen);
  EXPECT_EQ(SeenFlagsOf(0), (std::array<uint32_t, 5>{}));
}

TEST_F(SaveFileTest, NoFileGivesTheDefaults) {
  GetGameOptions()->working = {1, 2, 3, 4, 5};
  EXPECT_EQ(ReadSaveFile(), SaveReadResult::kMissing);
  EXPECT_EQ(GetGameOptions()->working, kDefaultOptionWords);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kDamagedSaveFileName));
}

TEST_F(SaveFileTest, AFileThatDoesNotReadWholeReadsAsMissingAndIsKeptAside) {
  // Each word would read as 0x11111111, so words kept from a payload that is refused later would
  // show against the defaults.
  std::vector<uint8_t> words(20, 0x11);
  std::vector<uint8_t> badBlob = words;
  badBlob.insert(badBlob.end(), {44, 0, 0, 0, 9, 0, 0, 0});  // nine characters claimed, none there
  std::vector<uint8_t> truncated = Container(words);
  truncated.resize(truncated.size() - 3);
  const struct {
    const char* what;
    std::vector<uint8_t> file;
  } kCases[] = {
      {"empty file", {}},
      {"not a container", std::vector<uint8_t>(400, 0xAB)},
      {"container cut short", truncated},
      {"payload under 20 bytes", Container(std::vector<uint8_t>(19, 1))},
      {"the words without a blob", Container(words)},
      {"a blob the registry refuses", Container(badBlob)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Removed so that the copy checked below comes from this case and not from the one before.
    std::filesystem::remove(folder_ / kDamagedSaveFileName);
    ASSERT_TRUE(platform::ReplaceFile(folder_ / kSaveFileName, c.file));
    GetGameOptions()->working = {1, 2, 3, 4, 5};
    EXPECT_EQ(ReadSaveFile(), SaveReadResult::kDamaged);
    EXPECT_EQ(GetGameOptions()->working, kDefaultOptionWords);
    EXPECT_EQ(GetGameOptions()->committed, kDefaultOptionWords);
    EXPECT_EQ(platform::ReadWholeFile(folder_ / kDamagedSaveFileName), c.file);
    EXPECT_EQ(platform::ReadWholeFile(folder_ / kSaveFileName), c.file) << "replaced only by the teardown";
  }
  ASSERT_TRUE(WriteSaveFile());
  EXPECT_EQ(ReadSaveFile(), SaveReadResult::kRead);
}

// The replace itself keeps the old file on any error (platform/files.h); here the writer
// reports what it could not write.
TEST_F(SaveFileTest, AWriteThatCannotBeMadeIsReported) {
  // Two levels of the path do not exist, and the writer has to fail without creating them.
  platform::OverrideProgramFolder(folder_ / "missing" / "folder");
  EXPECT_FALSE(WriteSaveFile());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace zeq
