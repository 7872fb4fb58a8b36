/*
 * Builds small characters and one-step picture scenes in memory, turns them into file bytes with
 * the tools' writers and puts those files under the temporary program folder.
 */
#include "tests/table/character_fixture.h"

#include "tools/pg8_writer.h"

namespace zeq::testing {

tools::Ce8CharacterSource TestCharacter(const std::string& latinName, const std::string& displayName) {
  tools::Ce8CharacterSource c;
  c.latinName = latinName;
  c.displayName = displayName;
  c.profileText = "profile";
  c.specialIds = {1, 2, 3};
  c.animations.push_back({tools::MakePg8PictureStep(kFixtureEmptyEntry)});
  for (size_t e = 0; e < c.events.size(); ++e)
    c.events[e][0] = {static_cast<int32_t>(e), latinName + " " + std::to_string(e), 3};
  return c;
}

std::vector<uint8_t> TestPicture(int32_t headerNumber, const std::string& caption) {
  tools::Pg8SceneSource scene;
  scene.caption = caption;
  scene.openingText = "opening";
  scene.pictureNumber = headerNumber;
  scene.steps.push_back(tools::MakePg8PictureStep(kFixtureEmptyEntry));
  return tools::WritePg8(scene);
}

void CharacterFolders::AddCharacter(const std::string& folder,
                                    const tools::Ce8CharacterSource& character) const {
  AddFile(folder + "/" + folder + ".ce8", tools::WriteCe8(character));
}

void CharacterFolders::AddFile(const std::string& relativePath, const std::vector<uint8_t>& bytes) const {
  WriteTestFile(root_.Path() / relativePath, bytes);
}

}  // namespace zeq::testing
