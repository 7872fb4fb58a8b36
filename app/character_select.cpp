#include "app/character_select.h"

#include <memory>

namespace zeq {
namespace {

std::unique_ptr<CharacterSelect> gCharacterSelect;

}  // namespace

// Until the roster and the seating are built the select has nothing to choose from: it starts
// as the player backing out (state 5) and reports that in its end state.
void CharacterSelect::LoadFanText() {}

void CharacterSelect::Start() {
  state = 5;
  result = kSelectBackToTitle;
  fade = 0;
}

int CharacterSelect::Update() {
  if (state == 5) state = 6;
  if (state == 6 || state == kSelectDone) return result;
  return kSelectRunning;
}

float CharacterSelect::GetFade() const { return fade; }

void CharacterSelect::Draw(float /*alpha*/) {}

CharacterSelect* GetCharacterSelect() {
  if (gCharacterSelect == nullptr) gCharacterSelect = std::make_unique<CharacterSelect>();
  return gCharacterSelect.get();
}

void DeleteCharacterSelect() { gCharacterSelect.reset(); }

}  // namespace zeq
