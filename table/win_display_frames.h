// The frames after a win and at the end of the match, and the match's frames with them filled
// in: the win display over the fading table and the two standings pages.
#pragma once

#include "table/standings.h"
#include "table/table_frames.h"

namespace zeq {

// The fade-in frame's table and panels with the win display over them, as the win fades out.
void DrawWinFadeOutFrame();
// The table under the fade, the win display, then the score panels at `scorePanelFactor` x 100
// (0 while the win is shown: only the portraits; 0.75 once it is settled).
void DrawWinFrame(float scorePanelFactor);

class MatchFramesWithResults : public MatchTableFrames {
 public:
  void DrawWinFrame(float scorePanelFactor) override { zeq::DrawWinFrame(scorePanelFactor); }
  void DrawWinFadeOutFrame() override { zeq::DrawWinFadeOutFrame(); }
  void DrawStandingsFrame() override { zeq::DrawStandingsFrame(); }
  void DrawStandingsOutFrame() override { zeq::DrawStandingsOutFrame(); }
};

}  // namespace zeq
