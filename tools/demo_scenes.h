// The demo set's screen scenes, the .pg8 files the screens play picture by picture: the opening
// credits, the loading spinner, an intro and an outro for the character select, the gallery,
// the standings and the reward screen, and the reward screen's exit button. Intros open from
// black and end on a header that stays on screen while the screen runs; outros close to black
// and end black. Every picture's name starts with its scene's, so no two scenes share one.
#pragma once

#include <string>
#include <vector>

#include "tools/demo_content.h"
#include "tools/pg8_writer.h"

namespace zeq::tools {

// The entry every unused layer of the demo scenes points at.
constexpr int32_t kDemoSceneEmptyEntry = 255;

struct DemoScene {
  std::string name;
  Pg8SceneSource source;
};

// The intros and outros of the four screens, by file name: {intro, outro}.
struct DemoScreenScenes {
  const char* intro;
  const char* outro;
};
inline constexpr DemoScreenScenes kDemoScreenScenes[] = {{"zeq_sele01.pg8", "zeq_sele01b.pg8"},
                                                         {"zeq_gallery01.pg8", "zeq_gallery01b.pg8"},
                                                         {"zeq_result01.pg8", "zeq_result01b.pg8"},
                                                         {"zeq_showcase01.pg8", "zeq_showcase01b.pg8"}};

// Every scene: "credit.pg8", "nowload.pg8", the intros and outros, "zeq_exit.pg8".
std::vector<DemoScene> MakeDemoScenes();

// Each scene written into the base archive.
void AddDemoScenes(DemoDataSet& data);

}  // namespace zeq::tools
