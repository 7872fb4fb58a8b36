// What the game installs around the Table beyond its drawing: the picture scenes, the
// characters' picture counts, the reward screen and the in-match options view.
#pragma once

namespace zeq {

// Installs the match's drawing (InstallMatchDrawing) and these services for the whole run.
void InstallGameServices();
void UninstallGameServices();

}  // namespace zeq
