// The reward screen after a match the human placed first to third in: the opponents the Table
// found eligible stand as icons; pointing at one shows its large portrait and its pictures'
// captions, a click shows the winner's and its own lines in balloons and opens the list, and a
// click on the next picture to unlock or on a seen one marks it seen and plays it full screen
// after a transition. One picture per visit: after it, or after the exit button, the screen
// ends and with it the match. The Table runs it in its reward state and draws it in its frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/screen_layout.h"
#include "engine/text_surface.h"

namespace zeq {

constexpr int kShowcaseEnded = 10;

constexpr char kShowcaseIntroScene[] = "zeq_showcase01.pg8";
constexpr char kShowcaseOutroScene[] = "zeq_showcase01b.pg8";
constexpr char kExitButtonScene[] = "zeq_exit.pg8";
constexpr char kShowcaseBackground[] = "zeqres49.png";
constexpr int kMaxRewardCharacters = 3;
constexpr int kLineTextSize = 260;

struct ShowcaseScreen {
  // Starts the screen with the eligible characters (at most three are kept).
  void Enter(int count, const int32_t* characterIds);
  // 10 once the screen has ended, else 0.
  int Update();
  // Draws inside the caller's scene.
  void Draw(float alpha);

  void Animate();
  void HandleCharacterInput();
  void HandleListInput();
  void BuildMessages();
  void RefreshList(int32_t character);
  static void RenderMessageTexture(int n, const char* text);
  // The character of the icon last pointed at, -1 for none.
  int32_t SelectedCharacter() const;
  // The first-placed player's character: records 1 to 3 first, else the human's.
  static int32_t WinnerCharacter();

  int state = 1;
  int pointedIcon = 0;
  int selectedIcon = -1;
  int count = 0;
  std::array<int32_t, kMaxRewardCharacters> ids{};
  int32_t winnerLine = 0;
  std::array<char, kLineTextSize> winnerText{};
  std::array<int32_t, kMaxRewardCharacters> characterLines{};
  std::array<std::array<char, kLineTextSize>, kMaxRewardCharacters> characterTexts{};
  int upArrowHover = 0;
  int downArrowHover = 0;
  int listScroll = 0;
  int pointedRow = 0;
  int chosenPicture = 0;
  int pictureCount = -1;
  float transitionAlpha = 0;
  float iconFade = 1.0f;
  std::array<TextSize, kListRows> rowSizes{};
  std::array<int32_t, kMaxListedPictures> pictureStates{};
  std::vector<FadingPicture> fadingPortraits;
  // How many times the list was laid out (tests tell a rebuild by it).
  int listBuilds = 0;

 private:
  int ListedCount() const;
  void PointAtIcon(int i);
  void DrawIcons(float alpha);
  void DrawList(float alpha);
  void DrawPortraits();
  void DrawPicture(float alpha);
  void DrawExitButton(float alpha);
};

ShowcaseScreen* GetShowcaseScreen();
void DeleteShowcaseScreen();

}  // namespace zeq
