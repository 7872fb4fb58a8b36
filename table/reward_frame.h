// The frame of the reward screen at the end of a match: a whole scene of its own around the
// screen's drawing.
#pragma once

namespace zeq {

void DrawRewardFrame();

}  // namespace zeq
