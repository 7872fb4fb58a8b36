// Writes .ce8 character files (the layout is described with the reader, table/ce8_file.h):
// the resource table and the frames through the scene writer's functions, the profile, the
// message table and every animation packed with the LZSS codec.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pg8_file.h"
#include "tools/bytes.h"
#include "tools/pg8_writer.h"

namespace zeq::tools {

constexpr int kCe8WriterEvents = 30;
constexpr int kCe8WriterLines = 4;

struct Ce8LineSource {
  int32_t number = 0;
  std::string text;    // CP932; cut to 511 bytes
  int32_t chance = 0;  // 0 never, 1 one time in ten, 2 one time in two, 3 always
};

struct Ce8CharacterSource {
  std::vector<Pg8ResourceSource> resources;  // at most 256
  std::string displayName;                   // CP932; the three texts are cut to 255 bytes
  std::string latinName;
  std::string profileText;
  std::array<int32_t, 3> specialIds{};
  int32_t currentAnimation = 0;
  int32_t defaultAnimation = 0;
  std::array<std::array<Ce8LineSource, kCe8WriterLines>, kCe8WriterEvents> events;
  std::vector<std::vector<Pg8Step>> animations;  // the frames of each
};

Bytes WriteCe8(const Ce8CharacterSource& character);

}  // namespace zeq::tools
