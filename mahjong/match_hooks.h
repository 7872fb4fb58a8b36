// What the rules need from the match around them: the characters (display name, special
// yaku ids, speech lines and balloons) and the human's hand-tile pick. The table installs
// its implementation; until then a silent default answers "nothing there". Tests install
// recorders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mahjong/player.h"

namespace zeq {

// Game events a character has lines for.
enum class CharacterEvent : int32_t {
  kTenpai = 0,
  kNotTenpai = 1,
  kPon = 2,
  kChi = 3,
  kKan = 4,
  kRiichi = 5,
  kTsumoWin = 6,
  kRonWin = 7,
  kPlacedFirst = 8,
  kPlacedFourth = 9,
  kAllTerminalDiscards = 10,
  kDealtIn = 12,
  kRewardWinner = 28,
  kRewardCharacter = 29,
};

class MatchHooks {
 public:
  virtual ~MatchHooks() = default;

  // Copies the character's display name, NUL-terminated and cut to fit, into `dest`; leaves
  // `dest` unchanged when there is no such character.
  virtual void CopyDisplayName(int32_t characterId, char* dest, size_t destSize) {}
  // The character's three special yaku ids in order; false when there is no such character.
  virtual bool GetSpecialYakuIds(int32_t characterId, std::array<int32_t, 3>& ids) { return false; }
  // Chooses the character's line for `event`: its number into `lineId` and its text into
  // `text`; a silent choice or an unknown character leaves both as they are.
  virtual void GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char* text,
                            size_t textSize) {}
  // Renders the player's speech text into its seat's balloon.
  virtual void RenderSpeechBalloon(const Player& player) {}
  // The human's hand slot under the cursor: 1..14, 0 for none.
  virtual int PickHandTile() { return 0; }
};

MatchHooks& GetMatchHooks();
// Installs `hooks` (not owned); nullptr goes back to the silent default.
void SetMatchHooks(MatchHooks* hooks);

// A rule's own line for an event: chosen into the player's speech fields, then rendered.
void SpeakEventLine(CharacterEvent event, Player& player);

}  // namespace zeq
