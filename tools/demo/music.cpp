/*
 * Registers the demo music by handing the data set to AddDemoMusic.
 */
#include "tools/demo_content.h"
#include "tools/demo_music.h"

ZEQ_DEMO_CONTENT(music) { zeq::tools::AddDemoMusic(data); }
