// The character select: the player picks three opponents from the roster, then the seating and
// dice sequence seats the four and starts the match. Update reports 0 while it runs, 4 to start
// the match and 5 to go back to the title.
#pragma once

namespace zeq {

constexpr int kSelectRunning = 0;
constexpr int kSelectStartMatch = 4;
constexpr int kSelectBackToTitle = 5;

// Select states read by the screen machine: the outro into the match and the end.
constexpr int kSelectOutro = 4;
constexpr int kSelectDone = 7;

struct CharacterSelect {
  // Reads the special hands' headings and texts ("fan.txt") once at start-up.
  void LoadFanText();
  // Resets the screen on entry from the title.
  void Start();
  int Update();
  // The alpha at which the screen draws (0..1).
  float GetFade() const;
  void Draw(float alpha);

  int state = 1;
  int result = kSelectRunning;
  float fade = 0;
};

CharacterSelect* GetCharacterSelect();
void DeleteCharacterSelect();

}  // namespace zeq
