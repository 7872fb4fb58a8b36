// A game folder written once per test program from the demo set's animations, scenes and
// characters: what the program's start-up reads.
#pragma once

#include <filesystem>

namespace zeq::testing {

// Null path when it could not be written (the test then fails on its own checks).
const std::filesystem::path& DemoGameFolder();

// Copies the demo folder's content into `folder` (a fresh game folder of the test's own).
void CopyDemoGameFolder(const std::filesystem::path& folder, bool withCharacters = true);

}  // namespace zeq::testing
