/*
 * Gives the table its character art by forwarding to the registry and the scene manager. Asking
 * for a portrait or a name creates the registry if there is none yet.
 */
#include "table/character_table_art.h"

#include <algorithm>

#include "engine/scene_manager.h"
#include "table/character_registry.h"

namespace zeq {

void CharacterTableArt::DrawPortrait(int32_t characterId, int animation, float x, float y, float alpha,
                                     float scaleX, float scaleY) {
  const AnimationPair position{x, y};
  const AnimationPair scale{scaleX, scaleY};
  // At natural size null is passed, so the picture's own dimensions are used without multiplying.
  const bool natural = scaleX == 1.0f && scaleY == 1.0f;
  GetCharacterRegistry()->DrawAnimation(&position, characterId, animation, alpha, natural ? nullptr : &scale);
}

bool CharacterTableArt::CopyLatinName(int32_t characterId, LatinName& name) {
  const Character* character = GetCharacterRegistry()->Find(characterId);
  if (character == nullptr || !character->data) return false;
  const std::string& latin = character->data->profile.latinName;
  // Clearing first and copying at most size - 1 bytes keeps the name terminated, even when it is
  // cut.
  name.fill(0);
  std::copy_n(latin.begin(), std::min(latin.size(), name.size() - 1), name.begin());
  return true;
}

void CharacterTableArt::DrawScene(std::string_view sceneName) {
  GetSceneManager()->DrawAndAdvance(sceneName);
}

}  // namespace zeq
