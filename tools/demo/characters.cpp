// The six demo characters, each a folder beside the program with its character file and its
// picture scenes.
#include "tools/demo_characters.h"

ZEQ_DEMO_CONTENT(characters) { zeq::tools::AddDemoCharacters(data); }
