// The options screens: the title's (reached from the title menu) and the match's (the action
// bar's Rules), both editing the working option words in place. Each Update returns 1 on the
// update on which its fade-out ends, else 0; the screen's fade is GameOptions::fadePercent.
#pragma once

namespace zeq {

struct GameOptions;

int UpdateOptionsScreen(GameOptions& options);
int UpdateInGameOptionsScreen(GameOptions& options);
// alpha in percent.
void DrawOptionsScreen(int alpha);
void DrawInGameOptionsScreen(int alpha);

}  // namespace zeq
