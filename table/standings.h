// The standings at the end of the match: a background that fades with the standings scenes,
// one row per player by placing (portrait, score panel, placing, name, points and the points
// against 30000) and the comments of the first placed and of a fourth-placed computer.
#pragma once

#include "engine/quad_drawer.h"

namespace zeq {

inline constexpr char kStandingsPicture[] = "zeqres22.png";
inline constexpr char kStandingsTilePicture[] = "zeqres27.png";
// Player record i's name, points and difference, on three 24-pixel rows.
inline constexpr const char* kStandingsTextures[4] = {"SCORETEXTURE01", "SCORETEXTURE02", "SCORETEXTURE03",
                                                      "SCORETEXTURE04"};
inline constexpr char kFirstCommentTexture[] = "SCORETEXTURE05";
inline constexpr char kFourthCommentTexture[] = "SCORETEXTURE06";

// The backgrounds of the two pages, fading in with the first standings scene and out with the
// second, each with one step of its scene.
void DrawResultBackgroundIn();
void DrawResultBackgroundOut();

// Renders each player's three standings lines into its texture, at most once per 3000 ms.
void UpdateStandingsTexts();
// Renders the comments of the first placed and of a fourth-placed computer, at most once per
// 3000 ms.
void UpdateStandingsComments();
// The four rows and the comments at `fade` (0..1).
void DrawStandings(float fade);

// The score panel of the row of placing 1..4.
RectF StandingsRowPanel(int placing);

// The two standings frames.
void DrawStandingsFrame();
void DrawStandingsOutFrame();

// Tests: both rate limits start again as at program start.
void ResetStandingsClocks();

}  // namespace zeq
