/*
 * Writes the demo game into a temporary folder on first request, keeps it for the rest of the
 * program, and copies its top-level entries into a test's own folder on demand.
 */
#include "tests/app/demo_game_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/demo_game.h"
#include "tests/support/temp_folder.h"

namespace zeq::testing {

const std::filesystem::path& DemoGameFolder() {
  static const std::unique_ptr<TempFolder> folder = [] {
    auto made = std::make_unique<TempFolder>();
    std::string error;
    EXPECT_TRUE(WriteDemoGame(made->Path(), {}, &error)) << error;
    return made;
  }();
  return folder->Path();
}

void CopyDemoGameFolder(const std::filesystem::path& folder, bool withCharacters) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::directory_iterator(DemoGameFolder())) {
    // Without characters, every top-level directory is skipped and just the loose files are
    // copied.
    if (entry.is_directory() && !withCharacters) continue;
    fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
  }
}

}  // namespace zeq::testing
