// The program's one teardown list. It runs once, after the save file is written, and deletes
// every singleton in a fixed order: the users of a service go before the service (the screens
// before the texture cache, the texture cache before the graphics device, everything before
// the archive that fed it). A singleton added to the game gets its line here.
#pragma once

namespace zeq {

void DeleteSingletons();

}  // namespace zeq
