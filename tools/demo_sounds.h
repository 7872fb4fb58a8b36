// The demo data's sound effects: every WAV the game plays by name, made by the synthesiser.
#pragma once

#include "tools/demo_content.h"

namespace zeq::tools {

// Adds "zeq_wav01.wav" .. "zeq_wav42.wav" (the names the game plays) to the base archive.
void AddDemoSoundEffects(DemoDataSet& data);

}  // namespace zeq::tools
