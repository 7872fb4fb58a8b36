// The character select: the roster column scrolls through every registered character; pointing
// at one shows its large picture, profile and favourite hands, and four clicks pick the human's
// character and the three opponents in order. With four picked the Table is given them and the
// seating sequence runs (the seat-draw wind tiles dealt 500 ms apart, two dice rolls passing
// the deal round), then the outro plays and Update reports 4 (start the match) or, after a
// right click with nobody picked, 5 (back to the title).
#pragma once

#include <cstdint>
#include <vector>

#include "app/fan_text.h"
#include "app/screen_layout.h"
#include "engine/text_surface.h"
#include "table/wait_timer.h"

namespace zeq {

constexpr int kSelectRunning = 0;
constexpr int kSelectSeating = 3;
constexpr int kSelectStartMatch = 4;
constexpr int kSelectBackToTitle = 5;

// States: 1 intro, 2 choosing, 3 seating, 4 outro into the match, 5 outro back to the title,
// 6 done (back), 7 done (match). The screen machine reads 4 and 7.
constexpr int kSelectIntro = 1;
constexpr int kSelectChoosing = 2;
constexpr int kSelectSeatingState = 3;
constexpr int kSelectOutro = 4;
constexpr int kSelectLeaving = 5;
constexpr int kSelectBack = 6;
constexpr int kSelectDone = 7;

constexpr char kSelectIntroScene[] = "zeq_sele01.pg8";
constexpr char kSelectOutroScene[] = "zeq_sele01b.pg8";
constexpr char kSelectBackground[] = "zeqres21.png";
constexpr char kProfilePanel[] = "zeqres32.png";

constexpr int kPicks = 4;

// Where the pointed character's profile panel and the seating's two dice are drawn.
constexpr RectF kProfilePanelPlace{160, 284, 640, 511};
constexpr RectF kDiePlaces[2] = {{672, 32, 704, 64}, {712, 32, 744, 64}};

struct CharacterSelect {
  // Reads "fan.txt" (start-up).
  void LoadFanText();
  void Start();
  // 0 while running, 4 or 5 once the outro has played.
  int Update();
  float GetFade() const;
  void Draw(float alpha);

  // One step of the seating sequence; 1 once every player is seated.
  int StepSeating();
  // The chosen column's slot k: (656, 96 + 104k)-(752, 192 + 104k).
  static bool IsOnChosenSlot(int k, int x, int y);

  int state = kSelectIntro;
  int result = kSelectRunning;
  int seatingStep = 1;
  std::vector<int32_t> chosen;
  int upArrowHover = 0;
  int downArrowHover = 0;
  int rosterScroll = 0;
  int hoveredSlot = 0;
  int32_t hoveredCharacter = 0;  // id + 1, 0 for none
  float profileFade = 0;
  std::vector<FadingPicture> fadingProfiles;
  WaitTimer waitTimer{1000, 0};
  int die1 = 1;
  int die2 = 1;
  FanText fanText;
  TextSize profileTextSize;

 private:
  void HandleInput();
  void PointAtSlot(int slot);
  void LeaveProfile();
  void ComposeProfile(int32_t id);
  void DrawLists(float alpha);
  void DrawProfilePanel(float alpha);
  void DrawSeating(float alpha);
};

CharacterSelect* GetCharacterSelect();
void DeleteCharacterSelect();

}  // namespace zeq
