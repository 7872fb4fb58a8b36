/*
 * Holds the include layering to account twice: once on the real source tree, which must yield no
 * breach, and once on a small planted tree whose breaches are known in advance. Both go through
 * CheckLayers, and the second compares its whole result, so a breach missed and a breach invented
 * fail alike.
 */
#include "tests/layers/layer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace zeq::layers {
namespace {

using testing::TempFolder;
using testing::TestBytes;
using testing::WriteTestFile;

// Each breach becomes a failure of its own with file, line and reason, so one run names them all.
TEST(LayerCheckTest, TheSourceTreeIncludesOnlyDownward) {
  const std::vector<Breach> breaches = CheckLayers(ZEQ_SOURCE_DIR);
  for (const Breach& breach : breaches) ADD_FAILURE() << Describe(breach);
  EXPECT_TRUE(breaches.empty());
}

// A small tree with one file per rule: the lines that break a rule say so in their name.
TEST(LayerCheckTest, FindsEveryPlantedBreachAndNothingElse) {
  TempFolder tree;
  // The commented include stays unreported because the pattern wants # as the first non-blank
  // character. tests/driver/ names no project folder and so counts as a shared helper, while
  // tests/mahjong/ stands above tests/engine/. bench/ may include app/ freely, yet fuzz/ is still
  // held to the system header rule.
  const std::pair<const char*, const char*> files[] = {
      {"platform/window.cpp",
       "#include <SDL2/SDL.h>\n#include <epoxy/gl.h>\n#include \"platform/window.h\"\n"},
      {"engine/fine.cpp",
       "#include \"engine/fine.h\"\n#include \"platform/window.h\"\n#include <vector>\n"
       "// #include \"app/commented.h\"\n"},
      {"engine/upward.cpp", "#include \"engine/fine.h\"\n#include \"mahjong/round.h\"\n"},
      {"engine/sdl.h", "#pragma once\n#include <SDL.h>\n"},
      {"engine/fonts.cpp", "#include <ft2build.h>\n#include FT_FREETYPE_H\n"},
      {"mahjong/tools.cpp", "#include \"tools/painter.h\"\n"},
      {"table/fine.cpp", "#include \"mahjong/round.h\"\n#include \"engine/fine.h\"\n"},
      {"app/fine.cpp", "#include \"table/fine.h\"\n"},
      {"tools/fine.cpp", "#include \"engine/fine.h\"\n"},
      {"tools/upward.cpp", "#include \"mahjong/round.h\"\n"},
      {"tests/engine/fine_test.cpp",
       "#include \"tools/painter.h\"\n#include \"tests/support/temp_folder.h\"\n"},
      {"tests/engine/upward_test.cpp", "#include \"table/fine.h\"\n"},
      {"tests/engine/other_suite_test.cpp",
       "#include \"tests/mahjong/fixture.h\"\n#include \"tests/driver/x.h\"\n"},
      {"tests/support/helper.cpp", "#include \"app/fine.h\"\n"},
      {"bench/fine.cpp", "#include \"app/fine.h\"\n"},
      {"fuzz/png.cpp", "#include <png.h>\n"},
  };
  for (const auto& [name, text] : files) WriteTestFile(tree / name, TestBytes(text));

  std::vector<std::string> found;
  for (const Breach& breach : CheckLayers(tree.Path())) {
    found.push_back(breach.file + ":" + std::to_string(breach.line) + " " + breach.include);
  }
  // The order is part of the check: folders as CheckLayers visits them, then sorted paths, then
  // lines, which puts fuzz/ last.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "engine/fonts.cpp:1 ft2build.h",
                       "engine/fonts.cpp:2 FT_FREETYPE_H",
                       "engine/sdl.h:2 SDL.h",
                       "engine/upward.cpp:2 mahjong/round.h",
                       "mahjong/tools.cpp:1 tools/painter.h",
                       "tools/upward.cpp:1 mahjong/round.h",
                       "tests/engine/other_suite_test.cpp:1 tests/mahjong/fixture.h",
                       "tests/engine/upward_test.cpp:1 table/fine.h",
                       "fuzz/png.cpp:1 png.h",
                   }));
}

}  // namespace
}  // namespace zeq::layers
