// Names taken from data files (textures of animations, sounds of scenes) are looked up by their
// bare file name only, so no data file can make the game open something outside its folder.
#pragma once

#include <string>
#include <string_view>

namespace zeq {

// "a\\b\\c.wav" and "a/b/c.wav" -> "c.wav". Names are CP932, whose double-byte characters may
// end in 0x5C, so a backslash separates folders only where a character starts.
std::string BareFileName(std::string_view path);

}  // namespace zeq
