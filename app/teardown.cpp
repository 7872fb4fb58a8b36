/*
 * Ends the life of the game's shared objects by calling their delete functions one after another,
 * with no conditions and no results to check. The sequence itself is the only logic, so moving a
 * line changes which objects still exist when a later one is destroyed.
 */
#include "app/teardown.h"

#include "app/app_state.h"
#include "app/character_select.h"
#include "app/gallery_screen.h"
#include "app/showcase_screen.h"
#include "app/title_menu.h"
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
#include "mahjong/round_state.h"
#include "table/action_menu.h"
#include "table/character_registry.h"
#include "table/confirm_dialog.h"
#include "table/dice.h"
#include "table/table.h"
#include "table/table_camera.h"

namespace zeq {

void DeleteSingletons() {
  DeleteLzssCodec();
  DeleteMusicManager();
  // The Table takes its match objects with it; the hand in progress points at its players.
  DeleteTable();
  DeleteActionMenu();
  DeleteDice();
  DeleteTableCamera();
  DeleteRoundState();
  DeleteCharacterRegistry();
  DeleteInputState();
  DeleteGameOptions();
  DeleteSceneManager();
  DeleteSpriteAnimationManager();
  DeleteScrollOffset();
  DeleteGalleryScreen();
  DeleteShowcaseScreen();
  DeleteCharacterSelect();
  DeleteAppState();
  // This only resets a unique_ptr, so it does nothing if the menu was never made. GetTitleMenu
  // would build a new menu if called afterwards, so later deletions must not ask for it.
  DeleteTitleMenu();
  DeleteConfirmDialog();
  DeleteTextureCache();
  DeleteGraphicsDevice();
  // The graphics device's text surfaces are the fonts' only users.
  DeleteFontCache();
  DeleteSoundPlayer();
  DeleteModelCache();
  DeleteArchive();
}

}  // namespace zeq
