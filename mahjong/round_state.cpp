#include "mahjong/round_state.h"

namespace zeq {
namespace {

RoundState gRoundState;

}  // namespace

RoundState& GetRoundState() { return gRoundState; }

void ResetRoundState() { gRoundState = RoundState{}; }

}  // namespace zeq
