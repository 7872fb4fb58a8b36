/*
 * Holds the seat queries and the reward screen's selection for the whole program, and answers the
 * match's questions about characters by passing them to the registry. The registry is looked up
 * anew on each call, so these hooks work whether or not it exists at that moment.
 */
#include "table/character_hooks.h"

#include "table/character_registry.h"

namespace zeq {
namespace {

CharacterSeatQueries gSeatQueries;
int32_t gRewardSelected = kNoCharacterId;

}  // namespace

CharacterSeatQueries& GetCharacterSeatQueries() { return gSeatQueries; }

int32_t AskSeat(CharacterSeatQuery query, int32_t characterId) {
  return query ? query(characterId) : kNoCharacterId;
}

void SetRewardSelectedCharacter(int32_t characterId) { gRewardSelected = characterId; }
int32_t RewardSelectedCharacter() { return gRewardSelected; }

void CharacterMatchHooks::CopyDisplayName(int32_t characterId, char* dest, size_t destSize) {
  // FindCharacterRegistry is used because GetCharacterRegistry would create a registry and replace
  // the match hooks from inside a hook call. Without a registry, `dest` keeps its contents.
  if (const CharacterRegistry* registry = FindCharacterRegistry())
    registry->CopyDisplayName(characterId, dest, destSize);
}

bool CharacterMatchHooks::GetSpecialYakuIds(int32_t characterId, std::array<int32_t, 3>& ids) {
  const CharacterRegistry* registry = FindCharacterRegistry();
  return registry && registry->GetSpecialYakuIds(characterId, ids);
}

void CharacterMatchHooks::GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char* text,
                                       size_t textSize) {
  if (const CharacterRegistry* registry = FindCharacterRegistry())
    registry->GetEventLine(characterId, static_cast<int>(event), lineId, text, textSize);
}

}  // namespace zeq
