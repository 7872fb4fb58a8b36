// The program's screen machine: which screen is current, the changes between screens with the
// music each starts, and the exit fade that ends the program. Tick is the fixed-step clock the
// main loop calls while the application is active.
#pragma once

#include "app/frame_tick.h"

namespace zeq {

enum class ScreenId : int {
  Credit = 1,           // the opening scene
  Title = 2,            // the title menu
  CharacterSelect = 3,  // the select with the seating sequence
  Match = 4,            // the match, with the reward screen and the in-match options
  Gallery = 5,
  Options = 6,   // the options screen reached from the title
  ExitFade = 7,  // the title menu fading out before the program ends
};

constexpr char kCreditScene[] = "credit.pg8";
constexpr char kTitleMusic[] = "title.ogg";
constexpr char kSelectMusic[] = "select.ogg";
constexpr char kOptionsMusic[] = "config.ogg";
constexpr char kMatchMusic[] = "play.ogg";
// The ambient light while the select and the match are up.
constexpr unsigned kSelectAmbient = 0x00AAAAAAu;

struct AppState {
  // The opening scene and the title menu's first state.
  void Init();
  // 0 when the program is to end, else 1.
  int Tick();
  // One logic step: 0 when the exit fade is over, else 1.
  int Update();
  void Draw();

  ScreenId screen = ScreenId::Credit;
  float exitFade = 0;
  FrameTick tick;
};

AppState* GetAppState();
void DeleteAppState();

}  // namespace zeq
