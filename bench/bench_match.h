// What a benchmark of the match's frames made, deleted again in the program's teardown order.
#pragma once

#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/model_cache.h"
#include "engine/texture_cache.h"
#include "mahjong/round_state.h"
#include "table/action_menu.h"
#include "table/dice.h"
#include "table/table.h"
#include "table/table_camera.h"

namespace zeq::bench {

inline void ReleaseBenchMatch() {
  DeleteTable();
  DeleteActionMenu();
  DeleteDice();
  DeleteTableCamera();
  ResetRoundState();
  DeleteModelCache();
  DeleteTextureCache();
  DeleteGraphicsDevice();
  DeleteArchive();
}

}  // namespace zeq::bench
