// The demo data set as zeq-data writes it, in a game folder of a test's own. Composing the set
// (painting its pictures, synthesising its music) takes seconds, far more under the sanitizers,
// so a ctest run writes it once before the suites that play on it and names that folder in
// ZEQ_DEMO_GAME; each test then copies it. A test program run on its own composes it itself.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeq::testing {

struct DemoGameParts {
  bool music = true;
  // The character folders it keeps; empty for all of them.
  std::vector<std::string> characterFolders;
};

// Writes the demo game into `folder` (made if needed); false with `error` set when it could not.
bool WriteDemoGame(const std::filesystem::path& folder, const DemoGameParts& parts, std::string* error);

}  // namespace zeq::testing
