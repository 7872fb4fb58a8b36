// The screens' picture scenes: opening credits, loading spinner, intros, outros, exit button.
#include "tools/demo_content.h"
#include "tools/demo_scenes.h"

ZEQ_DEMO_CONTENT(scenes) { zeq::tools::AddDemoScenes(data); }
