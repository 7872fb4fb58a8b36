// How the characters meet the rest of the game. The rules ask for names, special ids and
// lines through MatchHooks, answered here from the registry (the table adds the balloons and
// the hand pick by deriving from CharacterMatchHooks). The lines' placeholders ask the table
// who sits where and the reward screen whom it shows; those owners fill the queries below when
// they come up, and until then every query answers "no character".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "mahjong/match_hooks.h"

namespace zeq {

// The id of no character: a seat nobody sits at, or no selection.
constexpr int32_t kNoCharacterId = -1;

// Each takes the speaking character's id and answers another character's id.
using CharacterSeatQuery = int32_t (*)(int32_t characterId);
struct CharacterSeatQueries {
  CharacterSeatQuery randomOther = nullptr;  // one of the other three, drawn anew each time
  CharacterSeatQuery previous = nullptr;     // before the speaker in turn order
  CharacterSeatQuery opposite = nullptr;
  CharacterSeatQuery next = nullptr;  // after the speaker in turn order
};
CharacterSeatQueries& GetCharacterSeatQueries();
// The query's answer, kNoCharacterId while it is not filled.
int32_t AskSeat(CharacterSeatQuery query, int32_t characterId);

// The character the reward screen has selected; kNoCharacterId for none.
void SetRewardSelectedCharacter(int32_t characterId);
int32_t RewardSelectedCharacter();

// Names, special ids and lines from the registry, when there is one (none answers like no
// character). The match's own hooks derive from this to add the balloons and the hand pick.
class CharacterMatchHooks : public MatchHooks {
 public:
  void CopyDisplayName(int32_t characterId, char* dest, size_t destSize) override;
  bool GetSpecialYakuIds(int32_t characterId, std::array<int32_t, 3>& ids) override;
  void GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char* text,
                    size_t textSize) override;
};

// What the registry installs when it comes up: the characters' answers, with the balloons and
// the hand pick passed on to the hooks that were installed before it.
class ChainedCharacterHooks : public CharacterMatchHooks {
 public:
  explicit ChainedCharacterHooks(MatchHooks& previous) : previous_(previous) {}
  void RenderSpeechBalloon(const Player& player) override { previous_.RenderSpeechBalloon(player); }
  int PickHandTile() override { return previous_.PickHandTile(); }
  MatchHooks& previous() const { return previous_; }

 private:
  MatchHooks& previous_;
};

}  // namespace zeq
