// Audio tests run on SDL's dummy driver, also when a test program is started by hand rather
// than by ctest (which sets the driver for every test).
#pragma once

#include <stdlib.h>

namespace zeq::testing {

inline void UseDummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

}  // namespace zeq::testing
