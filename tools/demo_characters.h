// The demo set's characters: one folder each with a .ce8 (faces and a portrait painted by code,
// a profile, lines in Japanese for the game's events) and picture scenes whose painted layers
// move, scale, turn and fade between command steps. Texts are written here in UTF-8 and stored
// as CP932. Every picture and sound name starts with its folder's name, so no two files share one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ce8_writer.h"
#include "tools/demo_content.h"
#include "tools/pg8_writer.h"

namespace zeq::tools {

// The scripts a demo picture runs after its opening: a message at the bottom and a timed one
// at the top; pictures looping behind a message at the top; a countdown block with a fill
// gauge, then an advance gauge and a pause.
enum class DemoScript { kMessages, kLoopBehindMessage, kGauges };

struct DemoPicturePlan {
  int32_t number = 0;   // the header number; its top byte is the picture's group
  const char* caption;  // at most 12 full-width characters
  const char* opening;
  const char* message;
  DemoScript script = DemoScript::kMessages;
  uint32_t sky = 0, ground = 0;  // the painted background's colours
};

struct DemoLine {
  int face = 0;  // the line number: 0 calm, 1 glad, 2 surprised, 3 vexed
  const char* text = "";
};

// Two lines per event: the usual one and a rare one.
struct DemoEventLines {
  int event = 0;
  DemoLine usual;
  DemoLine rare;
};

struct DemoCharacterPlan {
  const char* folder = "";
  const char* displayName = "";
  const char* latinName = "";
  const char* profile = "";
  std::array<int32_t, 3> specialIds{};
  uint32_t skin = 0, hair = 0, eyes = 0, clothes = 0;
  std::vector<DemoEventLines> lines;
  std::vector<DemoPicturePlan> pictures;
};

// The six characters.
const std::vector<DemoCharacterPlan>& DemoCharacters();

// The events every demo character has lines for.
inline constexpr int kDemoLineEvents[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 28, 29};

Ce8CharacterSource MakeDemoCharacter(const DemoCharacterPlan& plan);
Pg8SceneSource MakeDemoPicture(const DemoCharacterPlan& plan, size_t index);

// Every character's folder: "<folder>/<folder>.ce8" and "<folder>/<folder>_NN.pg8".
void AddDemoCharacters(DemoDataSet& data);

}  // namespace zeq::tools
