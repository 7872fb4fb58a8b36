#include "app/teardown.h"

#include "engine/archive.h"
#include "engine/font_cache.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/lzss_codec.h"
#include "engine/model_cache.h"
#include "engine/quad_drawer.h"
#include "engine/sound_player.h"
#include "engine/sprite_animation.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"

namespace zeq {

void DeleteSingletons() {
  DeleteLzssCodec();
  // The music manager and the Table take their places here when they exist; the hand in
  // progress points at the Table's players, so it goes with them.
  DeleteRoundState();
  // The character registry's place.
  DeleteInputState();
  DeleteGameOptions();
  // The scene manager's place.
  DeleteSpriteAnimationManager();
  DeleteScrollOffset();
  // The gallery, reward screen, character select, screen machine, title menu and confirm
  // dialog take their places here.
  DeleteTextureCache();
  DeleteGraphicsDevice();
  // The graphics device's text surfaces are the fonts' only users.
  DeleteFontCache();
  DeleteSoundPlayer();
  DeleteModelCache();
  DeleteArchive();
}

}  // namespace zeq
