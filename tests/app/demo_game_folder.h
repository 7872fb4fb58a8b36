// The demo data set as zeq-data writes it, in a game folder written once per test program.
#pragma once

#include <filesystem>

namespace zeq::testing {

// Null path when it could not be written (the test then fails on its own checks).
const std::filesystem::path& DemoGameFolder();

// Copies the demo folder's content into `folder` (a fresh game folder of the test's own).
void CopyDemoGameFolder(const std::filesystem::path& folder, bool withCharacters = true);

}  // namespace zeq::testing
