// Character folders for the character tests: a small .ce8 through the writer, picture scenes of
// a given number, and the program folder pointed at a temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "tools/ce8_writer.h"

namespace zeq::testing {

constexpr int32_t kFixtureEmptyEntry = 255;

// A character without resources; one animation of one drawn frame (the default), line 1 of
// every event "<latin> <event>" always spoken.
tools::Ce8CharacterSource TestCharacter(const std::string& latinName, const std::string& displayName);

// A scene of one picture step, its header number and caption as given.
std::vector<uint8_t> TestPicture(int32_t headerNumber, const std::string& caption = "caption");

// A temporary program folder holding character folders.
class CharacterFolders {
 public:
  CharacterFolders() { platform::OverrideProgramFolder(root_.Path()); }
  ~CharacterFolders() { platform::OverrideProgramFolder({}); }

  const std::filesystem::path& Root() const { return root_.Path(); }
  // Writes `folder`/`folder`.ce8.
  void AddCharacter(const std::string& folder, const tools::Ce8CharacterSource& character) const;
  void AddFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const;

 private:
  TempFolder root_;
};

}  // namespace zeq::testing
