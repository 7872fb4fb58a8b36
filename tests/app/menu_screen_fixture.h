// The menu screens on the demo data set: one game folder written for the whole test program
// from every demo piece but the music, made the program and working folder; the graphics device
// on the offscreen window, the characters scanned, the manual clock, the mouse set by hand and
// each screen stepped as the tick steps it (its update, then the clicks cleared).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "table/character_table_art.h"
#include "tests/support/temp_folder.h"

namespace zeq::testing {

// The demo ids of the characters, in scan order (folder names in byte order).
enum DemoId : int32_t { kAkane = 0, kHinata = 1, kKuroe = 2, kMirai = 3, kShizuku = 4, kTetsuo = 5 };

class MenuScreenTest : public ::testing::Test {
 protected:
  // The demo game folder; with `onlyFolders` not empty, a folder of its own holding only those
  // characters.
  static std::filesystem::path DemoGame(const std::vector<std::string>& onlyFolders = {});

  void SetUp() override { StartGame({}); }
  void TearDown() override;
  // Program and working folder, graphics, the registry scan; false (the test is over) without
  // a device.
  void StartGame(const std::vector<std::string>& onlyFolders);

  void PointAt(int x, int y);
  // A left or right click at the pointer, seen by the next step.
  void Click(int x, int y);
  void RightClick();
  // One fixed step: `update`, then the clicks and the wheel cleared.
  int Step(const std::function<int()>& update);
  // One scene on the device: cleared to black, `draw`, read back.
  platform::Image DrawFrame(const std::function<void()>& draw);
  // The RGBA pixels of a named texture.
  static std::vector<uint32_t> TexturePixels(const char* name);
  static bool HasInk(const std::vector<uint32_t>& texels);

  bool hasDevice_ = false;

 private:
  std::unique_ptr<ScopedWorkingFolder> workingFolder_;
  CharacterTableArt art_;
};

}  // namespace zeq::testing
