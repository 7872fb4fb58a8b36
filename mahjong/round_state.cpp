/*
 * Owns the single RoundState, built on first access; deleting it invalidates references already
 * handed out, while a reset assigns in place.
 */
#include "mahjong/round_state.h"

#include <memory>

namespace zeq {
namespace {

std::unique_ptr<RoundState> gRoundState;

}  // namespace

RoundState& GetRoundState() {
  if (gRoundState == nullptr) gRoundState = std::make_unique<RoundState>();
  return *gRoundState;
}

void DeleteRoundState() { gRoundState.reset(); }

void ResetRoundState() { GetRoundState() = RoundState{}; }

}  // namespace zeq
