// Writes a DemoDataSet as a game folder: "zeq1000.pr6" and "zeq1010.pr6" from its two
// archives, and its loose files (character folders) below the folder.
#pragma once

#include <filesystem>
#include <string>

#include "tools/demo_content.h"

namespace zeq::tools {

// Creates `folder` if needed. On failure `error` names what could not be written.
bool WriteGameFolder(const std::filesystem::path& folder, const DemoDataSet& data, std::string* error);

}  // namespace zeq::tools
