// The table's art as the running game has it: portraits and Latin names from the character
// registry, whole-frame scenes from the scene manager. The in-match options view is not among
// them yet and keeps the default (nothing drawn).
#pragma once

#include "table/table_art_hooks.h"

namespace zeq {

class CharacterTableArt : public TableArtHooks {
 public:
  void DrawPortrait(int32_t characterId, int animation, float x, float y, float alpha, float scaleX,
                    float scaleY) override;
  bool CopyLatinName(int32_t characterId, LatinName& name) override;
  void DrawScene(std::string_view sceneName) override;
};

}  // namespace zeq
