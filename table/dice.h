// The two dice thrown onto the table at the start of every hand: small rigid bodies that fall,
// bounce off the table plane (y = 0) while spinning about a fixed axis, snap their angles to the
// nearest right angles once the spin has died down, and read the face that points up. The
// Table throws and steps them; the table frame draws them with their shadow.
#pragma once

#include <array>

#include "platform/math3d.h"

namespace zeq {

struct Die {
  platform::Vec3 position;
  platform::Vec3 velocity;
  platform::Vec3 angles;  // pitch, yaw, roll in degrees, read from the rotation
  platform::Vec3 previousAngles;
  platform::Vec3 angleChange;  // its signs give the direction the snapping turns
  float spinAngle = 0;         // degrees
  float spinSpeed = 0;         // degrees per update, halved at every floor contact
  platform::Vec3 spinAxis{-5, 2, 6};
  platform::Mat4 rotation;
  platform::Mat4 baseRotation;  // a right-angle orientation chosen at the throw
  std::array<platform::Vec3, 8> corners{};
  platform::Vec3 boxMax;
  platform::Vec3 boxMin;
  int face = 0;  // 1..6 once read, 0 while rolling
  int visible = 0;

  // Starts the die from a random point above the table with a random spin (ten draws of
  // the game's generator), its box from the die model.
  void Throw();
  // Floor contact, spin and snapping; reads the face once settled.
  void Collide();
  // The face whose normal points up; unchanged when none does.
  void ReadFace();
};

// Pitch, yaw and roll in degrees of a yaw-pitch-roll rotation.
platform::Vec3 AnglesOfRotation(const platform::Mat4& m);

class Dice {
 public:
  // One update of both dice (the second first). 1 from the update after both faces are read,
  // with the total set; else 0.
  int Step();
  // Each visible die with the die model and its shadow.
  void Draw();

  int state = 0;  // 0 rolling, 1 both settled
  int total = 0;  // the two faces, once settled
  Die first;
  Die second;
};

Dice* GetDice();
void DeleteDice();

// Largest half-extent a die model's box may have; anything past it, or not finite, is taken as
// no model, so a broken file cannot leave a die falling for ever.
inline constexpr float kMaxDieExtent = 100.0f;

}  // namespace zeq
