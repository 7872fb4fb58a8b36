/*
 * Builds the demo game a menu test runs in, drives its mouse and steps, and reads pixels back for
 * checking. StartGame points the program at a cached folder, starts graphics and scans the
 * characters; TearDown undoes this, and has to run before StartGame is called again for another
 * folder. The input, registry and device are shared singletons, so what one test leaves in them
 * would reach the next.
 */
#include "tests/app/menu_screen_fixture.h"

#include <map>

#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "engine/sprite_animation.h"
#include "engine/texture_cache.h"
#include "platform/clock.h"
#include "platform/draw_device.h"
#include "platform/files.h"
#include "platform/random.h"
#include "table/character_hooks.h"
#include "table/character_registry.h"
#include "table/table.h"
#include "table/table_art_hooks.h"
#include "tests/support/demo_game.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"

namespace zeq::testing {
namespace {

// Folders written once per test program, by the characters they keep ("" for all).
std::map<std::string, std::unique_ptr<TempFolder>>& GameFolders() {
  static std::map<std::string, std::unique_ptr<TempFolder>> folders;
  return folders;
}

}  // namespace

// The key joins the names in the order given: {"akane", "tetsuo"} becomes "akane/tetsuo/", and the
// reverse order gets a folder of its own. Later calls with the same key return the same folder, so
// a file a test removes there stays gone for the tests after it.
std::filesystem::path MenuScreenTest::DemoGame(const std::vector<std::string>& onlyFolders) {
  std::string key;
  for (const std::string& f : onlyFolders) key += f + "/";
  auto& folder = GameFolders()[key];
  if (folder == nullptr) {
    folder = std::make_unique<TempFolder>();
    std::string error;
    EXPECT_TRUE(WriteDemoGame(folder->Path(), {.music = false, .characterFolders = onlyFolders}, &error))
        << error;
  }
  return folder->Path();
}

void MenuScreenTest::StartGame(const std::vector<std::string>& onlyFolders) {
  const std::filesystem::path game = DemoGame(onlyFolders);
  platform::OverrideProgramFolder(game);
  workingFolder_ = std::make_unique<ScopedWorkingFolder>(game);
  platform::UseManualClock(100000);
  UseDummyAudioDriver();
  hasDevice_ = StartTestGraphics() != nullptr;
  // Stops before the hooks and the scan; a derived SetUp has to check hasDevice_ before it uses
  // the characters.
  if (!hasDevice_) return;
  SetTableArtHooks(&art_);
  GetCharacterRegistry()->ScanCharacterFolders();
  GetInputState()->hidden = 1;
}

void MenuScreenTest::TearDown() {
  // The hooks point at art_, a member of this fixture, so they are cleared before it is destroyed.
  SetTableArtHooks(nullptr);
  SetRewardSelectedCharacter(kNoCharacterId);
  platform::OverrideRandom({});
  DeleteTable();
  DeleteCharacterRegistry();
  DeleteSceneManager();
  DeleteSpriteAnimationManager();
  DeleteInputState();
  StopTestGraphics();
  DeleteArchive();
  platform::UseSystemClock();
  workingFolder_.reset();
  platform::OverrideProgramFolder({});
}

void MenuScreenTest::PointAt(int x, int y) {
  InputState& input = *GetInputState();
  input.x = x;
  input.y = y;
}

void MenuScreenTest::Click(int x, int y) {
  PointAt(x, y);
  GetInputState()->leftClicked = 1;
}

void MenuScreenTest::RightClick() { GetInputState()->rightClicked = 1; }

int MenuScreenTest::Step(const std::function<int()>& update) {
  const int result = update();
  // Runs after the update, so a click set beforehand is seen by this step and not by the next.
  GetInputState()->EndStep();
  return result;
}

platform::Image MenuScreenTest::DrawFrame(const std::function<void()>& draw) {
  platform::DrawDevice& device = *GetDrawDevice();
  device.BeginScene();
  device.Clear(platform::kClearTarget | platform::kClearDepth, 0xFF000000u, 1.0f);
  draw();
  device.EndScene();
  return device.ReadTarget();
}

// Reads only the first tile. A missing entry, texture or lock gives an empty vector, for which
// HasInk is false.
std::vector<uint32_t> MenuScreenTest::TexturePixels(const char* name) {
  std::vector<uint32_t> texels;
  TextureEntry* entry = GetTextureCache()->Find(name);
  if (entry == nullptr || entry->tiles.empty() || entry->tiles[0].texture == nullptr) return texels;
  platform::DrawTexture& texture = *entry->tiles[0].texture;
  const platform::DrawTexture::LockedRect locked = texture.Lock();
  if (locked.bits == nullptr) return texels;
  for (int y = 0; y < texture.Height(); ++y) {
    // The pitch counts bytes and may be more than width times 4, so the row start is worked out on
    // a byte pointer.
    const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(locked.bits) +
                                                        static_cast<ptrdiff_t>(y) * locked.pitch);
    texels.insert(texels.end(), row, row + texture.Width());
  }
  texture.Unlock();
  return texels;
}

bool MenuScreenTest::HasInk(const std::vector<uint32_t>& texels) {
  for (uint32_t t : texels) {
    // Only the alpha byte counts: 0x01000000 is ink, 0x00FFFFFF is not.
    if ((t >> 24) != 0) return true;
  }
  return false;
}

}  // namespace zeq::testing
