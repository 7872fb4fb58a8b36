// The demo set's characters as the game meets them: scanned from a written game folder, every
// line of every event, every picture played to its end with clicks, and a reset while one waits.
#include "tools/demo_characters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/archive.h"
#include "engine/input_state.h"
#include "engine/pg8_message_slot.h"
#include "engine/sound_player.h"
#include "engine/sprite_animation.h"
#include "engine/texture_cache.h"
#include "mahjong/special_rows.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/random.h"
#include "table/character_hooks.h"
#include "table/character_registry.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_animations.h"
#include "tools/game_folder_writer.h"

namespace zeq {
namespace {

// Writes the demo game folder once for the suite. Each test then points the program folder at it
// and scans it into a registry of its own, separate from the process-wide one.
class DemoCharactersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The derived picture suite inherits this setup, so the folder is written anew for it. Within
    // a suite the tests share the files, and a test that changes one has to put it back.
    game_ = new testing::TempFolder;
    tools::DemoDataSet data;
    tools::AddDemoAnimations(data);
    tools::AddDemoCharacters(data);
    std::string error;
    ASSERT_TRUE(tools::WriteGameFolder(game_->Path(), data, &error)) << error;
  }
  static void TearDownTestSuite() { delete game_; }

  void SetUp() override {
    platform::OverrideProgramFolder(game_->Path());
    // The later tests go through whatever was scanned, so a missing character would let them pass
    // with less covered. A wrong count stops the test here.
    ASSERT_EQ(registry_.ScanCharacterFolders(), 6);
  }
  void TearDown() override {
    GetCharacterSeatQueries() = {};
    SetRewardSelectedCharacter(kNoCharacterId);
    platform::OverrideRandom({});
    platform::OverrideProgramFolder({});
    DeleteArchive();
  }

  static const tools::DemoCharacterPlan& Plan(const Character& c) {
    for (const tools::DemoCharacterPlan& plan : tools::DemoCharacters())
      if (c.data && plan.latinName == c.data->profile.latinName) return plan;
    throw std::runtime_error("not a demo character");
  }

  static testing::TempFolder* game_;
  CharacterRegistry registry_;
};
testing::TempFolder* DemoCharactersTest::game_ = nullptr;

TEST_F(DemoCharactersTest, LoadWithTheirProfilesAndPictures) {
  // A multiset compares the counts without regard to scan order and still keeps both characters
  // that have three pictures.
  std::multiset<int> pictureCounts;
  bool yakuman = false;
  std::set<std::string> resourceNames;
  for (int id = 0; id < registry_.Count(); ++id) {
    const Character& c = *registry_.Find(id);
    const Ce8Profile& profile = c.data->profile;
    SCOPED_TRACE(profile.latinName);
    EXPECT_FALSE(profile.displayName.empty());
    EXPECT_FALSE(profile.profileText.empty());
    EXPECT_EQ(profile.defaultAnimation, 0);
    EXPECT_EQ(profile.currentAnimation, 4);
    ASSERT_EQ(c.data->animations.size(), 5u);
    // Id 0 marks an unused slot. Ids from kFirstSpecialYakumanId on belong to the yakuman table
    // and lower ones to the yaku table; a row without a test function would be an id that no hand
    // can be checked against.
    for (int32_t special : profile.specialIds) {
      if (special == 0) continue;
      const bool isYakuman = special >= kFirstSpecialYakumanId;
      yakuman = yakuman || isYakuman;
      EXPECT_NE(isYakuman ? SpecialYakumanRow(special).test : SpecialYakuRow(special).test, nullptr)
          << special;
    }
    for (const Pg8Resource& r : c.data->resources) {
      // Names must be unique over all characters and their pictures together, because the texture
      // cache is searched by name. Resources without data are left out of the check, so they may
      // repeat a name.
      if (r.HasData()) {
        EXPECT_TRUE(resourceNames.insert(r.name).second) << r.name;
      }
    }
    pictureCounts.insert(c.PictureCount());
    for (const auto& [key, picture] : c.pictures) {
      EXPECT_LE(picture.caption.size(), 24u) << picture.fileName;  // 12 full-width characters
      EXPECT_FALSE(picture.openingText.empty());
      const std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(picture.path);
      const std::optional<Pg8File> scene = ReadPg8File(*bytes);
      for (const Pg8Resource& r : scene->resources) {
        if (r.HasData()) {
          EXPECT_TRUE(resourceNames.insert(r.name).second) << r.name;
        }
      }
    }
  }
  EXPECT_TRUE(yakuman);
  EXPECT_EQ(pictureCounts, (std::multiset<int>{0, 2, 3, 3, 4, 11}));
  std::set<uint32_t> groups;
  for (const auto& [key, c] : registry_.characters()) {
    // The character with 11 pictures is the one that spreads them over two groups. The group is
    // the top byte of the number, and the cast to unsigned keeps the shift from extending the
    // sign.
    if (c->PictureCount() != 11) continue;
    for (const auto& [k, picture] : c->pictures)
      groups.insert(static_cast<uint32_t>(picture.pictureNumber) >> 24);
  }
  EXPECT_EQ(groups.size(), 2u);
}

TEST_F(DemoCharactersTest, TheirScenesUseEveryCommand) {
  std::set<int> codes;
  bool top = false, bottom = false, loopBehindMessage = false;
  for (const tools::DemoCharacterPlan& plan : tools::DemoCharacters()) {
    for (size_t i = 0; i < plan.pictures.size(); ++i) {
      const tools::Pg8SceneSource scene = tools::MakeDemoPicture(plan, i);
      // Gathers what the scenes use instead of playing them: the command codes, both variants of
      // command 1, and a command 9 directly followed by a command 1. Picture steps carry no
      // command code to count and are skipped.
      for (size_t s = 0; s < scene.steps.size(); ++s) {
        const Pg8Step& step = scene.steps[s];
        if (step.IsPicture()) continue;
        codes.insert(step.command);
        if (step.command == 1) (step.a != 0 ? top : bottom) = true;
        if (step.command == 9 && s + 1 < scene.steps.size() && scene.steps[s + 1].command == 1)
          loopBehindMessage = true;
      }
    }
  }
  EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(top && bottom && loopBehindMessage);
}

TEST_F(DemoCharactersTest, SpeakEveryEventWithinTheBalloon) {
  // Every seat answers the character with the longest display name.
  GetCharacterSeatQueries() = {[](int32_t) { return int32_t{2}; }, [](int32_t) { return int32_t{2}; },
                               [](int32_t) { return int32_t{2}; }, [](int32_t) { return int32_t{2}; }};
  // \chara(5) takes its name from this selection and not from the seat queries, so it needs the
  // same character set separately.
  SetRewardSelectedCharacter(2);
  std::set<std::string> placeholders;
  std::set<int32_t> chances, faces;
  for (int id = 0; id < registry_.Count(); ++id) {
    const CharacterData& data = *registry_.Find(id)->data;
    for (int event : tools::kDemoLineEvents) {
      for (const Ce8Line& line : data.events[static_cast<size_t>(event)]) {
        chances.insert(line.chance);
        // The line number picks the face. Lines without text are passed over here, so each of the
        // faces 0 to 3 has to come with a spoken line.
        if (!line.text.empty()) faces.insert(line.number);
        for (char k = '0'; k <= '5'; ++k)
          if (line.text.find(std::string("\\chara(") + k + ")") != std::string::npos)
            placeholders.insert({k});
      }
      // The fixed value answers each draw, including the one for \chara(0), so both runs are
      // repeatable.
      for (int draw : {0, 9}) {  // the rare line, then the usual one
        platform::OverrideRandom([draw] { return draw; });
        char text[kCharacterTextSize] = "";
        // -5 lies outside the allowed 0 to 3, so a line id that was not written fails the range
        // check below.
        int32_t lineId = -5;
        registry_.GetEventLine(id, event, lineId, text, sizeof text);
        const std::string spoken = text;
        SCOPED_TRACE(data.profile.latinName + " event " + std::to_string(event));
        EXPECT_FALSE(spoken.empty());
        EXPECT_GE(lineId, 0);
        EXPECT_LE(lineId, 3);
        EXPECT_EQ(spoken.find("\\chara"), std::string::npos);
        // The balloon is 13 full-width characters across; two rows leave room to spare.
        EXPECT_LE(spoken.size(), 2u * 2 * 13) << platform::Cp932ToUtf8(spoken);
      }
    }
  }
  EXPECT_EQ(placeholders, (std::set<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(chances, (std::set<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(faces, (std::set<int32_t>{0, 1, 2, 3}));
}

// Adds what playing a picture needs: silent audio, an offscreen device, a clock moved by hand and
// the process-wide registry. That registry is scanned separately from the base fixture's, and it
// is the one whose characters a device reset unloads.
class DemoPicturesTest : public DemoCharactersTest {
 protected:
  void SetUp() override {
    DemoCharactersTest::SetUp();
    testing::UseDummyAudioDriver();
    platform::UseManualClock(1000);
    graphics_ = testing::StartTestGraphics();
    if (graphics_ == nullptr) ZEQ_END_WITHOUT_DEVICE("no offscreen device");
    // These are globals shared by all scenes, so a picture left waiting by one test would
    // otherwise hold up the next.
    Pg8WaitFlag = 0;
    Pg8WaitingStep = 0;
    installed_ = GetCharacterRegistry();
    installed_->ScanCharacterFolders();
  }
  void TearDown() override {
    // The registry goes first, while the graphics its pictures were drawn with still run. The base
    // fixture comes last, because it takes away the program folder.
    DeleteCharacterRegistry();
    DeleteSpriteAnimationManager();
    DeleteInputState();
    DeleteSoundPlayer();
    testing::StopTestGraphics();
    platform::UseSystemClock();
    DemoCharactersTest::TearDown();
  }

  // One fixed step of the picture: update, draw, end of step, 30 ms.
  void Step(int32_t id, int n, bool click) {
    // The click is set anew for each step, before the update that reads it. The clock moves last,
    // so update and draw of one step see the same time.
    GetInputState()->leftClicked = click ? 1 : 0;
    installed_->UpdatePicture(id, n);
    installed_->DrawPictureMessage(id, n, 1.0f);
    GetInputState()->EndStep();
    platform::AdvanceManualClock(30);
  }

  GraphicsDevice* graphics_ = nullptr;
  CharacterRegistry* installed_ = nullptr;
};

TEST_F(DemoPicturesTest, EachPlaysToItsEndWithClicks) {
  for (int id = 0; id < installed_->Count(); ++id) {
    for (int n = 1; n <= installed_->GetPictureCount(id); ++n) {
      SCOPED_TRACE(installed_->Find(id)->PictureAt(n)->fileName);
      EXPECT_EQ(installed_->IsPictureFinished(n, id), 0);
      int steps = 0;
      // The limit of 3000 steps, 90 seconds on the manual clock, turns a scene that does not end
      // into a failure instead of a hang.
      while (installed_->IsPictureFinished(n, id) == 0 && steps < 3000) {
        // One step of each picture is drawn between BeginScene and EndScene so that its frame can
        // be saved as an image. The target is read after EndScene, when the drawing is complete.
        if (steps == 20) graphics_->device->BeginScene();
        Step(id, n, true);
        if (steps == 20) {
          graphics_->device->EndScene();
          testing::SaveFrame(graphics_->device->ReadTarget(),
                             "demo_picture_" + std::to_string(id) + "_" + std::to_string(n));
        }
        ++steps;
      }
      EXPECT_EQ(installed_->IsPictureFinished(n, id), 1);
      EXPECT_LT(steps, 3000);
      // Unloading drops the scene but keeps the picture's entry, so PictureAt still finds it.
      installed_->UnloadPicture(id, n);
      EXPECT_EQ(installed_->Find(id)->PictureAt(n)->scene, nullptr);
    }
  }
}

TEST_F(DemoPicturesTest, AResetWhileAPictureWaitsRestartsIt) {
  const int32_t akane = 0;
  ASSERT_EQ(installed_->Find(akane)->data->profile.latinName, "Akane");
  // Clicks carry the picture past its opening text. The second loop steps without them, so that
  // the message window, once up, stays and waits. The limit of 100 steps leaves a failure to the
  // assertions that follow.
  for (int i = 0; i < 100 && installed_->Find(akane)->PictureScene(1)->openingTextRunning() != 0; ++i)
    Step(akane, 1, true);
  for (int i = 0; i < 100 && installed_->Find(akane)->PictureScene(1)->slot(1).kind == 0; ++i)
    Step(akane, 1, false);
  const Pg8Scene* waiting = installed_->Find(akane)->PictureScene(1);
  ASSERT_NE(waiting->slot(1).kind, 0);  // its message window waits for a click
  ASSERT_EQ(Pg8WaitFlag, 1);
  // The reset deletes the scene, so the pointer in waiting must not be used after this line. The
  // character's own data has been read again by the time the call returns.
  ASSERT_EQ(graphics_->ForceReset(), 1);
  EXPECT_EQ(installed_->Find(akane)->PictureAt(1)->scene, nullptr);
  EXPECT_NE(installed_->Find(akane)->data, nullptr);
  // The next step loads the scene afresh. It begins again with the opening text at step 0, clears
  // the wait flag and brings its background texture back into the cache.
  Step(akane, 1, false);
  const Pg8Scene* again = installed_->Find(akane)->PictureScene(1);
  EXPECT_EQ(again->openingTextRunning(), 1);
  EXPECT_EQ(again->currentStep(), 0);
  EXPECT_EQ(Pg8WaitFlag, 0);
  EXPECT_NE(GetTextureCache()->Find("akane_scene01_back.png"), nullptr);
  int steps = 0;
  while (installed_->IsPictureFinished(1, akane) == 0 && ++steps < 3000) Step(akane, 1, true);
  EXPECT_EQ(installed_->IsPictureFinished(1, akane), 1);
}

TEST_F(DemoPicturesTest, APictureWhoseFileNoLongerReadsIsFinishedAndSkipped) {
  const int32_t akane = 0;
  const std::filesystem::path path = installed_->Find(akane)->PictureAt(2)->path;
  testing::WriteTestFile(path, {1, 2, 3});
  // An unreadable picture reports itself finished, so code that waits for the end of a picture
  // does not wait forever.
  EXPECT_EQ(installed_->IsPictureFinished(2, akane), 1);
  Step(akane, 2, true);
  // Neither a step nor a restart tries the file again: the unreadable mark stays until the picture
  // is unloaded.
  installed_->RestartPicture(2, akane);
  EXPECT_EQ(installed_->Find(akane)->PictureAt(2)->scene, nullptr);
  EXPECT_TRUE(installed_->Find(akane)->PictureAt(2)->unreadable);
  // Once unloaded it is tried again and plays when the file is whole.
  testing::WriteTestFile(path, tools::WritePg8(tools::MakeDemoPicture(tools::DemoCharacters()[0], 1)));
  installed_->UnloadPicture(akane, 2);
  EXPECT_EQ(installed_->IsPictureFinished(2, akane), 0);
}

TEST_F(DemoPicturesTest, AFaceIsDrawnOnePixelAboveItsPlace) {
  const int32_t akane = 0;
  platform::DrawDevice* device = graphics_->device;
  device->BeginScene();
  // Clearing to black gives the checks below a known background: a pixel with color 0 was not
  // drawn on.
  device->Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  const AnimationPair at{200, 150};
  installed_->DrawAnimation(&at, akane, 7, 1.0f, nullptr);  // no animation 7: the calm face
  device->EndScene();
  const platform::Image frame = device->ReadTarget();
  testing::SaveFrame(frame, "demo_character_face");
  const auto pixel = [&](int x, int y) { return frame.At(x, y); };
  // The 96 x 96 face spans x 152..248 and y 101..197: its middle row is row 149.
  const uint32_t skin = tools::DemoCharacters()[0].skin;
  // The tolerance of 8 per channel allows for small differences in drawing, while the exact zeros
  // below hold because rows above 101 and columns beyond 248 lie outside the face.
  EXPECT_NEAR(testing::Red(pixel(200, 149)), testing::Red(skin), 8);
  EXPECT_NEAR(testing::Green(pixel(200, 149)), testing::Green(skin), 8);
  EXPECT_EQ(pixel(200, 99) & 0xFFFFFF, 0u);
  EXPECT_EQ(pixel(250, 149) & 0xFFFFFF, 0u);
  EXPECT_NE(pixel(200, 108) & 0xFFFFFF, 0u);  // the hair near the top edge
}

}  // namespace
}  // namespace zeq
