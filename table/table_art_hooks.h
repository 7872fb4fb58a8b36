// What the table's frames draw but other parts of the game own: the characters' portraits and
// their names in Latin letters, the picture scenes played as whole frames, and the rules view
// shown over the table. Their owners install an implementation; until then the default draws
// nothing and knows no character, like missing content.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeq {

// A character's Latin name lives in a field of this many bytes.
constexpr int kLatinNameBytes = 256;
using LatinName = std::array<char, kLatinNameBytes>;

class TableArtHooks {
 public:
  virtual ~TableArtHooks() = default;

  // One frame of the character's portrait animation (-1: the one it shows now) with its
  // origin at (x, y), at `alpha` (0..1) and scaled by (scaleX, scaleY).
  virtual void DrawPortrait(int32_t characterId, int animation, float x, float y, float alpha, float scaleX,
                            float scaleY) {}
  // The character's name in Latin letters into `name`; false when there is no such character.
  virtual bool CopyLatinName(int32_t characterId, LatinName& name) { return false; }
  // Draws one frame of the named picture scene and advances it.
  virtual void DrawScene(std::string_view sceneName) {}
  // The in-match options view over the table, at `alphaPercent`.
  virtual void DrawRulesView(int alphaPercent) {}
};

TableArtHooks& GetTableArtHooks();
// Installs `hooks` (not owned); nullptr goes back to the default.
void SetTableArtHooks(TableArtHooks* hooks);

}  // namespace zeq
