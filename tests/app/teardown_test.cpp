/*
 * Fills the program's singletons with recognisable state, deletes them and checks that their
 * hooks, devices and values are gone. The getters build an object when there is none, so the order
 * matters: hooks and devices are looked at right after the deletion, before a getter can bring an
 * owner back, and only then are the new objects compared with their first state. Two further tests
 * delete or shut down single owners and check what stays alive.
 */
#include "app/teardown.h"

#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/font_cache.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/lzss_codec.h"
#include "engine/model_cache.h"
#include "engine/music_manager.h"
#include "engine/quad_drawer.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/sprite_animation.h"
#include "engine/texture_cache.h"
#include "mahjong/match_hooks.h"
#include "mahjong/round_state.h"
#include "table/action_menu.h"
#include "table/character_registry.h"
#include "table/confirm_dialog.h"
#include "table/dice.h"
#include "table/table.h"
#include "table/table_camera.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

// Every singleton up and marked as a running game leaves it: hooks installed, state away from
// its defaults, so a survivor of the teardown shows.
void StartEverything() {
  ASSERT_NE(testing::StartTestGraphics(), nullptr);
  GetLzssCodec()->Encode(std::vector<uint8_t>(64, 'a'));
  // Chosen before the music manager and the sound player come up, so that neither opens a real
  // audio device.
  testing::UseDummyAudioDriver();
  GetMusicManager();
  GetTable()->turnCounter = 5;
  GetActionMenu()->slide = 3;
  GetDice()->total = 7;
  GetTableCamera()->yaw = 30;
  GetCharacterRegistry();
  GetRoundState().honba = 3;
  GetInputState()->Init(nullptr);
  GetInputState()->x = 123;
  GetGameOptions()->working[0] = 0;
  GetSceneManager()->Start("missing.pg8");
  GetSpriteAnimationManager()->Load("missing.pa8");
  GetScrollOffset()->x = 7;
  GetConfirmDialog()->state = 1;
  GetTextureCache()->CreateBlank("blank", 8, 8, 0, 0);
  GetFontCache()->Ensure(16);
  GetSoundPlayer()->Init();
  GetModelCache()->Get("missing.x");
  GetArchive()->LoadFile("missing.bin");
}

void ExpectTornDown() {
  const DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  EXPECT_EQ(hooks.drawCursor, nullptr) << "the input state's cursor";
  EXPECT_EQ(hooks.releaseModels, nullptr) << "the model cache's reset hook";
  EXPECT_EQ(hooks.unloadCharacters, nullptr) << "the character registry's reset hooks";
  EXPECT_EQ(hooks.reloadCharacters, nullptr);
  EXPECT_EQ(hooks.releaseScenes, nullptr) << "the scene manager's reset hooks";
  EXPECT_EQ(hooks.reloadScenes, nullptr);
  EXPECT_EQ(GetOptionAppliers().setLights, nullptr) << "the graphics device's lights";
  EXPECT_EQ(GetOptionAppliers().setSoundEffectsEnabled, nullptr) << "the sound player's switch";
  EXPECT_EQ(GetOptionAppliers().setMusicEnabled, nullptr) << "the music manager's switch";
  // This getter only reports the device and does not create one, so null shows that the device is
  // gone.
  EXPECT_EQ(GetDrawDevice(), nullptr);
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
}

// What GetX hands out after the teardown is a new object in its first state.
void ExpectFreshObjects() {
  EXPECT_EQ(GetTable()->turnCounter, 0);
  EXPECT_EQ(GetActionMenu()->slide, 0);
  EXPECT_EQ(GetDice()->total, 0);
  EXPECT_EQ(GetTableCamera()->yaw, 0);
  EXPECT_EQ(GetConfirmDialog()->state, kConfirmDialogHidden);
  EXPECT_EQ(GetRoundState().honba, 0);
  EXPECT_EQ(GetInputState()->x, 0);
  EXPECT_EQ(GetGameOptions()->working, kDefaultOptionWords);
  EXPECT_EQ(GetSpriteAnimationManager()->Find("missing.pa8"), nullptr);
  EXPECT_EQ(GetSceneManager()->Find("missing.pg8"), nullptr);
  EXPECT_EQ(GetScrollOffset()->x, 0);
  EXPECT_EQ(GetTextureCache()->EntryCount(), 0u);
  EXPECT_EQ(GetFontCache()->size(), 0u);
  EXPECT_EQ(GetModelCache()->EntryCount(), 0u);
  // The graphics object exists again at this point, but nothing has started it, so it has no
  // vertex buffer.
  EXPECT_EQ(GetGraphicsDevice()->quadVertexBuffer, nullptr);
}

TEST(TeardownTest, DeletesEverySingletonAndItsHooksAndTheyComeBackFresh) {
  if (testing::TestWindow() == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
  // Taken before StartEverything builds the registry: after the teardown the getter must hand out
  // this same object again.
  MatchHooks* const silent = &GetMatchHooks();
  // The second round shows that everything can be started again after a teardown.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    StartEverything();
    DeleteSingletons();
    ExpectTornDown();
    EXPECT_EQ(&GetMatchHooks(), silent) << "the character registry's match hooks";
    ExpectFreshObjects();
    // ExpectFreshObjects has built the singletons again, so they are deleted once more before the
    // next round or test.
    DeleteSingletons();
  }
}

// A deleted owner's hook is gone, so the device's next frame asks nothing of it.
TEST(TeardownTest, AFrameAfterDeletingTheInputStateDrawsNoCursor) {
  GraphicsDevice* graphics = testing::StartTestGraphics();
  if (graphics == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
  GetInputState()->Init(nullptr);
  // Without this check the null below would also pass if Init had never set the hook.
  ASSERT_NE(GetDeviceResourceHooks().drawCursor, nullptr);
  DeleteInputState();
  EXPECT_EQ(GetDeviceResourceHooks().drawCursor, nullptr);
  EXPECT_EQ(graphics->PresentFrame(), 1);
  DeleteSingletons();
}

// Each singleton deletes itself only: the texture cache outlives the graphics device, the
// sound player outlives its Shutdown.
TEST(TeardownTest, DeleteXLeavesEveryOtherSingletonAlone) {
  if (testing::StartTestGraphics() == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
  TextureCache* textures = GetTextureCache();
  textures->CreateBlank("blank", 8, 8, 0, 0);
  DeleteGraphicsDevice();
  EXPECT_EQ(GetTextureCache(), textures);
  // A rebuilt cache could land at the old address, so the entry is checked as well as the pointer.
  EXPECT_NE(textures->Find("blank"), nullptr);

  testing::UseDummyAudioDriver();
  SoundPlayer* sound = GetSoundPlayer();
  sound->Init();
  // Shutdown closes the audio device but keeps the object, so the getter still returns the same
  // pointer.
  sound->Shutdown();
  EXPECT_EQ(GetSoundPlayer(), sound);
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  DeleteSingletons();
}

}  // namespace
}  // namespace zeq
