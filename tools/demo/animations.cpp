// The software cursors and the picture scenes' prompt, gauge and countdown animations.
#include "tools/demo_animations.h"
#include "tools/demo_content.h"

ZEQ_DEMO_CONTENT(animations) { zeq::tools::AddDemoAnimations(data); }
