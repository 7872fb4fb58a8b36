/*
 * Registers the demo sound effects by handing the data set to AddDemoSoundEffects.
 */
#include "tools/demo_content.h"
#include "tools/demo_sounds.h"

ZEQ_DEMO_CONTENT(sound_effects) { zeq::tools::AddDemoSoundEffects(data); }
