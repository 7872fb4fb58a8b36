// The pieces the two options screens are made of: the tab strip, the four buttons, one click
// handler and one drawing per page, all reading the page tables. Every hit test uses the mouse
// copy the screen's update took at its start (GameOptions::lastMouseX, lastMouseY).
#pragma once

namespace zeq {

struct GameOptions;

constexpr char kOptionTabSound[] = "zeq_wav30.wav";
constexpr char kOptionRowSound[] = "zeq_wav31.wav";
constexpr char kOptionCloseSound[] = "zeq_wav32.wav";
constexpr char kOptionResetSound[] = "zeq_wav34.wav";

void HandleOptionTabs(GameOptions& options);
void HandleOptionButtons(GameOptions& options);
// The match's buttons: both resets reset word 0 only.
void HandleInGameOptionButtons(GameOptions& options);

// One per page: a left click writes the row under the pointer into the page's working word.
// The table pages also re-apply the lights, the music and the sound effects on every left
// click, whatever it hit.
void HandleTableTab(GameOptions& options);
void HandleInGameTableTab(GameOptions& options);
void HandleRuleTabA(GameOptions& options);
void HandleRuleTabB(GameOptions& options);
void HandleRuleTabC(GameOptions& options);
void HandleRuleTabD(GameOptions& options);
// The title variant's handler of `tab`; none outside 1..5.
void HandleOptionPage(GameOptions& options, int tab);

// Alpha in percent throughout.
void DrawOptionsBackground(int alpha);
void DrawOptionButtons(GameOptions& options, int alpha);
void DrawTablePage(GameOptions& options, int alpha);
// The match's table page at tab 1's page fade; the row it cannot change at half alpha.
void DrawInGameTablePage(GameOptions& options, int alpha);
void DrawRulePageA(GameOptions& options, int alpha);
void DrawRulePageB(GameOptions& options, int alpha);
void DrawRulePageC(GameOptions& options, int alpha);
void DrawRulePageD(GameOptions& options, int alpha);

}  // namespace zeq
