/*
 * Writes game folders from the demo data and spoils files in them. The whole folder and a single
 * loose entry draw on one set, built on first use and kept for the rest of the run, so a loose
 * file holds the same bytes as the set's archive entry. The damaging helpers change files in place
 * and need them written first.
 */
#include "tests/e2e/demo_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/files.h"
#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

namespace zeq::e2e {

namespace {

// The set is built once per test program: composing its music and pictures is the slow part.
const tools::DemoDataSet& DemoData() {
  static const tools::DemoDataSet data = [] {
    tools::DemoDataSet made;
    for (const auto& [name, build] : tools::RegisteredDemoContent()) build(made);
    return made;
  }();
  return data;
}

}  // namespace

bool WriteDemoGameFolder(const std::filesystem::path& folder) {
  std::string error;
  const bool written = tools::WriteGameFolder(folder, DemoData(), &error);
  EXPECT_TRUE(written) << error;
  return written;
}

bool WriteBaseEntryLoose(const std::filesystem::path& folder, const std::string& name) {
  const auto entry = DemoData().baseArchive.find(name);
  return entry != DemoData().baseArchive.end() && platform::ReplaceFile(folder / name, entry->second);
}

std::vector<std::string> CharacterFolders(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const platform::FolderEntry& entry : platform::ListFolder(folder))
    if (entry.isFolder) names.push_back(entry.name);
  return names;
}

void CutToHalf(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

void Scramble(const std::filesystem::path& file) {
  std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(file);
  ASSERT_TRUE(bytes.has_value()) << file;
  const size_t from = bytes->size() / 4;
  // Overwrites the middle half, then the first 16 bytes: of 100 bytes, 25 to 74 and 0 to 15. A
  // file of 16 bytes or fewer ends up as 0xFF throughout, and an empty one stays empty.
  for (size_t i = from; i < bytes->size() - bytes->size() / 4; ++i)
    (*bytes)[i] = static_cast<uint8_t>(0xA5 ^ i);
  std::fill_n(bytes->begin(), std::min<size_t>(16, bytes->size()), 0xFF);
  ASSERT_TRUE(platform::ReplaceFile(file, *bytes));
}

}  // namespace zeq::e2e
