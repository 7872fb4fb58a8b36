// The five option words: word 0 the system settings, words 1 to 4 the rules. Every reader reads
// the working copy; the committed copy is what the save file keeps and what Cancel returns to.
#pragma once

#include <array>
#include <cstdint>

namespace zeq {

// Top nibble selects the word (0x0, 0x1, 0x2, 0x4, 0x8 for words 0..4); low 28 bits the mask.
using OptionId = uint32_t;

constexpr int kOptionWordCount = 5;
constexpr std::array<uint32_t, kOptionWordCount> kDefaultOptionWords = {0x00034052u, 0x01844A02u, 0x04000040u,
                                                                        0x40000DDDu, 0x81FCF0EFu};

// Word 0: the system settings.
constexpr OptionId kOptionThreeWayMask = 0x0000000Fu;
constexpr OptionId kOptionCpuWait = 0x00000010u;
constexpr OptionId kOptionAutoDraw = 0x00000020u;
constexpr OptionId kOptionRiichiAutoDiscard = 0x00000040u;
constexpr OptionId kOptionHandsFaceUp = 0x00000080u;
constexpr OptionId kOptionShadows = 0x00000100u;
constexpr OptionId kOptionLightingMask = 0x0000F000u;
constexpr OptionId kOptionMusic = 0x00010000u;
constexpr OptionId kOptionSoundEffects = 0x00020000u;
constexpr OptionId kOptionHalfSizeTextures = 0x00040000u;

// Lighting modes held in kOptionLightingMask.
constexpr uint32_t kLightingThreeLights = 0x1000u;
constexpr uint32_t kLightingTwoLights = 0x2000u;
constexpr uint32_t kLightingOneLight = 0x4000u;

// What RevertAndApply changes outside the option words. The graphics device, the music manager
// and the sound player each set their own hook in GetOptionAppliers() when they come up; an
// unset hook is skipped.
struct OptionAppliers {
  // Enable or disable lights 0..2 and set the ambient light to 0.
  void (*setLights)(bool light0, bool light1, bool light2) = nullptr;
  void (*setMusicEnabled)(bool on) = nullptr;
  void (*setSoundEffectsEnabled)(bool on) = nullptr;
};

struct GameOptions {
  GameOptions();

  // Working word AND id AND 0x0FFFFFFF; 0 for an id whose top nibble names no word.
  uint32_t IsSet(OptionId id) const;

  // An options screen opens: state 1, tab 1, fade 0, committed := working.
  void BeginEdit();
  // The five words of the save payload (W0 first), or nullptr for the defaults; fills both
  // copies and applies them.
  void SetFromSave(const uint32_t* words);
  // Working := committed; then lighting, music and sound effects follow word 0.
  void RevertAndApply();
  // OK on an options screen.
  void Commit() { committed = working; }

  // Options-screen state.
  int screenState = 0;
  int fadePercent = 0;
  int currentTab = 1;
  int hoveredButton = 0;
  std::array<int, 5> panelValues{};

  std::array<uint32_t, kOptionWordCount> working = kDefaultOptionWords;
  std::array<uint32_t, kOptionWordCount> committed = kDefaultOptionWords;

  int lastMouseX = 0;
  int lastMouseY = 0;
};

// Word index selected by an id's top nibble, or -1; inline, as the rules ask it many times per
// evaluated hand.
constexpr int OptionWordIndex(OptionId id) {
  switch (id >> 28) {
    case 0x0: return 0;
    case 0x1: return 1;
    case 0x2: return 2;
    case 0x4: return 3;
    case 0x8: return 4;
    default: return -1;
  }
}

GameOptions* GetGameOptions();
void DeleteGameOptions();

OptionAppliers& GetOptionAppliers();

}  // namespace zeq
