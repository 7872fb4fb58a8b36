// Every data file of the game comes through Archive::LoadFile: a loose file of the requested
// name wins, else the packed archives beside the program are searched, "zeq1010.pr6" first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zeq {

class Archive {
 public:
  // The whole unpacked file, or nullopt when it is found nowhere.
  std::optional<std::vector<uint8_t>> LoadFile(std::string_view name);
};

Archive* GetArchive();
void DeleteArchive();

}  // namespace zeq
