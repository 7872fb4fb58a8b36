#include "app/options_screen.h"

#include "engine/game_options.h"

namespace zeq {

// Until the options pages are built, an options screen closes at once as by Cancel: nothing
// the player could not see changes.
int UpdateOptionsScreen(GameOptions& options) {
  options.RevertAndApply();
  options.fadePercent = 0;
  return 1;
}

int UpdateInGameOptionsScreen(GameOptions& options) { return UpdateOptionsScreen(options); }

void DrawOptionsScreen(int /*alpha*/) {}

void DrawInGameOptionsScreen(int /*alpha*/) {}

}  // namespace zeq
