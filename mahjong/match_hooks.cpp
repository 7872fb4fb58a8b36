/*
 * Holds the installed MatchHooks behind a pointer that is never null, since nullptr selects the
 * silent object, so callers such as SpeakEventLine use it unchecked.
 */
#include "mahjong/match_hooks.h"

namespace zeq {
namespace {

MatchHooks gSilentHooks;
MatchHooks* gHooks = &gSilentHooks;

}  // namespace

MatchHooks& GetMatchHooks() { return *gHooks; }

void SetMatchHooks(MatchHooks* hooks) { gHooks = hooks ? hooks : &gSilentHooks; }

void SpeakEventLine(CharacterEvent event, Player& player) {
  MatchHooks& hooks = GetMatchHooks();
  hooks.GetEventLine(player.characterId, event, player.speechLineId, player.speechText.data(),
                     player.speechText.size());
  hooks.RenderSpeechBalloon(player);
}

}  // namespace zeq
