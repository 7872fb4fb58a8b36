/*
 * Fills a folder with the demo game in one of two ways. With ZEQ_DEMO_GAME set, the copy already
 * written there is duplicated; otherwise the content is built in memory and handed to the folder
 * writer. Both ways leave out the music and the character folders that DemoGameParts does not ask
 * for, so a test sees the same choice either way.
 */
#include "tests/support/demo_game.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "tools/demo_content.h"
#include "tools/game_folder_writer.h"

namespace zeq::testing {
namespace {

namespace fs = std::filesystem;

bool Keeps(const DemoGameParts& parts, const std::string& characterFolder) {
  return parts.characterFolders.empty() ||
         std::ranges::find(parts.characterFolders, characterFolder) != parts.characterFolders.end();
}

bool CopyWrittenDemoGame(const fs::path& from, const fs::path& folder, const DemoGameParts& parts,
                         std::string* error) {
  std::error_code failed;
  fs::create_directories(folder, failed);
  for (fs::directory_iterator it(from, failed), end; !failed && it != end; it.increment(failed)) {
    // The archives lie at the top, every loose file in a character folder.
    if (it->is_directory() && !Keeps(parts, it->path().filename().string())) continue;
    fs::copy(it->path(), folder / it->path().filename(), fs::copy_options::recursive, failed);
  }
  if (failed) *error = "cannot copy " + from.string() + " to " + folder.string() + ": " + failed.message();
  return !failed;
}

}  // namespace

bool WriteDemoGame(const fs::path& folder, const DemoGameParts& parts, std::string* error) {
  // A variable that is set but empty counts as unset.
  if (const char* written = std::getenv("ZEQ_DEMO_GAME"); written != nullptr && *written != '\0')
    return CopyWrittenDemoGame(fs::path(written) / (parts.music ? "whole" : "without-music"), folder, parts,
                               error);
  tools::DemoDataSet data;
  for (const auto& [name, build] : tools::RegisteredDemoContent()) {
    // The music is dropped by not running its builder, which also saves the time it takes.
    if (parts.music || name != "music") build(data);
  }
  // The part before the first slash is the character folder; a name without a slash is compared
  // whole.
  std::erase_if(data.looseFiles,
                [&](const auto& file) { return !Keeps(parts, file.first.substr(0, file.first.find('/'))); });
  return tools::WriteGameFolder(folder, data, error);
}

}  // namespace zeq::testing
