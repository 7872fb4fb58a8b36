// The character select's, gallery's and reward screen's pictures, and "fan.txt" with the
// favourite hands the select's profiles show.
#include "tools/demo_content.h"
#include "tools/menu_screen_pictures.h"

ZEQ_DEMO_CONTENT(menu_screens) { zeq::tools::AddDemoMenuScreens(data); }
