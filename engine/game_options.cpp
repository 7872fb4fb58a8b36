/*
 * Holds a working and a committed copy of the option words and pushes lighting, music and sound
 * settings out through hooks. Loading a save and cancelling an edit both end in RevertAndApply, so
 * the outside state follows word 0.
 */
#include "engine/game_options.h"

#include <memory>

namespace zeq {
namespace {

std::unique_ptr<GameOptions> gOptions;
OptionAppliers gAppliers;

}  // namespace

GameOptions::GameOptions() = default;

uint32_t GameOptions::IsSet(OptionId id) const {
  int word = OptionWordIndex(id);
  if (word < 0) return 0;
  // The last mask removes the selector nibble, which the stored words may carry too: id 0x40000002
  // against 0x40000DDD gives 0x40000000, and only the mask turns that into 0.
  return working[word] & id & 0x0FFFFFFFu;
}

void GameOptions::BeginEdit() {
  screenState = 1;
  currentTab = 1;
  fadePercent = 0;
  // Fixes the point that RevertAndApply returns to.
  committed = working;
}

void GameOptions::SetFromSave(const uint32_t* words) {
  for (int i = 0; i < kOptionWordCount; ++i) {
    committed[i] = words ? words[i] : kDefaultOptionWords[i];
  }
  working = committed;
  RevertAndApply();
}

void GameOptions::RevertAndApply() {
  working = committed;
  const uint32_t w0 = working[0];
  if (gAppliers.setLights) {
    switch (w0 & kOptionLightingMask) {
      case kLightingThreeLights: gAppliers.setLights(true, true, true); break;
      case kLightingTwoLights: gAppliers.setLights(true, true, false); break;
      case kLightingOneLight: gAppliers.setLights(true, false, false); break;
      default: break;  // 0 or a mixture: the lights stay as they are
    }
  }
  if (gAppliers.setMusicEnabled) gAppliers.setMusicEnabled((w0 & kOptionMusic) != 0);
  if (gAppliers.setSoundEffectsEnabled) gAppliers.setSoundEffectsEnabled((w0 & kOptionSoundEffects) != 0);
}

GameOptions* GetGameOptions() {
  if (gOptions == nullptr) gOptions = std::make_unique<GameOptions>();
  return gOptions.get();
}

void DeleteGameOptions() { gOptions.reset(); }

OptionAppliers& GetOptionAppliers() { return gAppliers; }

}  // namespace zeq
