// Game folders for the drive: the whole demo data set as zeq-data writes it, and the damaged
// and empty variants a player may end up with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeq::e2e {

// Writes every piece of demo content into `folder`; false when it could not be written.
bool WriteDemoGameFolder(const std::filesystem::path& folder);
// Writes the demo set's base-archive entry `name` (CP932 bytes) into `folder` as a loose file,
// which the program takes before any archive entry; false when the set has no such entry.
bool WriteBaseEntryLoose(const std::filesystem::path& folder, const std::string& name);

// The character folders of a game folder, in byte order of their names.
std::vector<std::string> CharacterFolders(const std::filesystem::path& folder);

// Cuts the file to half its size.
void CutToHalf(const std::filesystem::path& file);
// Overwrites the middle of the file with bytes no reader accepts, keeping its size.
void Scramble(const std::filesystem::path& file);

}  // namespace zeq::e2e
