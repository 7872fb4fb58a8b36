/*
 * Throws the dice from seeded random numbers and checks what they report once settled.
 * ThrowAndSettle plays one throw to its end, and ExpectEveryFaceAndTotal repeats it over many
 * seeds, with and without a die model. Other tests drive a single Die by hand to pin down its
 * angles, its face reading and its use of random numbers. The last one draws a die with coloured
 * faces and compares the picture with the face the code read.
 */
#include "table/dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/model_cache.h"
#include "platform/random.h"
#include "tests/support/headless_device.h"
#include "tests/support/model_scene.h"
#include "tools/demo_models.h"
#include "tools/shape_builder.h"
#include "tools/x_writer.h"

namespace zeq {
namespace {

using platform::Mat4;
using platform::Vec3;

// Caps the wait for a throw. One that has not settled by then comes back with 1001 updates, which
// the callers' checks against this bound reject.
constexpr int kUpdateBound = 1000;

struct Roll {
  int firstFace = 0, secondFace = 0, total = 0;
  int updates = 0;          // until Step first returned 1
  int bothReadUpdate = -1;  // the update in which the later face was read
};

// One throw as the Table makes it, stepped until the dice report their total.
Roll ThrowAndSettle(Dice& dice, uint32_t seed) {
  // The seed comes first and the second die is thrown before the first, so a seed fixes both
  // throws; swapping the two would hand each die the other's random numbers.
  platform::SeedRandom(seed);
  dice.state = 0;
  dice.second.Throw();
  dice.first.Throw();
  Roll roll;
  for (int update = 1; update <= kUpdateBound; ++update) {
    const int result = dice.Step();
    // Keeps only the first update in which both faces are nonzero, so it relies on the faces being
    // 0 again after a new throw.
    if (roll.bothReadUpdate < 0 && dice.first.face != 0 && dice.second.face != 0)
      roll.bothReadUpdate = update;
    if (result == 1) {
      // The braces build a complete new Roll before the assignment, so reading roll.bothReadUpdate
      // here still gives the recorded value.
      roll = {dice.first.face, dice.second.face, dice.total, update, roll.bothReadUpdate};
      return roll;
    }
  }
  roll.updates = kUpdateBound + 1;
  return roll;
}

// One pair of dice serves all 3000 seeds, so this also covers throwing dice that have already
// settled. The sets must match exactly: a missing face fails, and so does a stray 0 or 7.
void ExpectEveryFaceAndTotal(const char* what) {
  Dice dice;
  std::set<int> faces, totals;
  int slowest = 0;
  for (uint32_t seed = 1; seed <= 3000; ++seed) {
    const Roll roll = ThrowAndSettle(dice, seed);
    ASSERT_LE(roll.updates, kUpdateBound) << what << " seed " << seed;
    // The total is reported one update after the later face is read: faces complete in update 120
    // mean that Step returns 1 in update 121.
    EXPECT_EQ(roll.updates, roll.bothReadUpdate + 1) << what << " seed " << seed;
    EXPECT_EQ(roll.total, roll.firstFace + roll.secondFace);
    faces.insert(roll.firstFace);
    faces.insert(roll.secondFace);
    totals.insert(roll.total);
    slowest = std::max(slowest, roll.updates);
  }
  EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6})) << what;
  EXPECT_EQ(totals, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << what;
  EXPECT_LT(slowest, 400) << what;
}

// Pitch stops at 85 degrees because at 90 yaw and roll turn about the same axis and cannot be told
// apart. Yaw and roll stay short of 180, where either sign describes the same rotation.
TEST(DiceTest, AnglesReadBackFromEveryRotation) {
  for (float pitch : {-80.0f, -30.0f, 0.0f, 45.0f, 85.0f}) {
    for (float yaw : {-170.0f, -90.0f, 0.0f, 60.0f, 179.0f}) {
      for (float roll : {-179.0f, -120.0f, -60.0f, 0.0f, 90.0f, 150.0f}) {
        const Mat4 m = platform::MatrixRotationYawPitchRoll(yaw * platform::kDegreesToRadians,
                                                            pitch * platform::kDegreesToRadians,
                                                            roll * platform::kDegreesToRadians);
        const Vec3 a = AnglesOfRotation(m);
        EXPECT_NEAR(a.x, pitch, 0.01f);
        EXPECT_NEAR(a.y, yaw, 0.01f);
        EXPECT_NEAR(a.z, roll, 0.01f) << pitch << " " << yaw;
      }
    }
  }
}

// The cache is dropped before and after, so neither a die model from an earlier test nor anything
// this run leaves there carries over.
TEST(DiceTest, WithoutAModelThePointDiceStillSettleShowingEveryTotal) {
  DeleteModelCache();
  ExpectEveryFaceAndTotal("no model");
  DeleteModelCache();
}

TEST(DiceTest, TheDemoDieSettlesShowingEveryTotal) {
  testing::ModelScene scene;
  if (!scene.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  scene.AddFile(kDieModel, tools::MakeDieModel());
  ExpectEveryFaceAndTotal("demo die");
}

TEST(DiceTest, AHugeOrBrokenBoxCountsAsNoModel) {
  testing::ModelScene scene;
  if (!scene.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  tools::ShapeBuilder shape;
  platform::XMaterial plain;
  const uint32_t m = shape.AddMaterial(plain);
  // Only the x extent is out of range; the other sides are ordinary. The zero boxMax.y expected
  // below therefore shows that the whole box is refused, not just its bad coordinate.
  shape.AddBox({-1e6f, -1, -1}, {1, 1, 1}, {m, m, m, m, m, m});
  tools::XWriter writer;
  writer.AddHeader();
  writer.AddMesh(shape.Finish("huge"));
  scene.AddFile(kDieModel, writer.Finish());
  Dice dice;
  const Roll roll = ThrowAndSettle(dice, 7);
  EXPECT_LE(roll.updates, kUpdateBound);
  EXPECT_FLOAT_EQ(dice.first.boxMin.x, 0);
  EXPECT_FLOAT_EQ(dice.first.boxMax.y, 0);
}

// The face may be read only once the spin has dropped. At speed 40 the loop turns the die in
// quarter turns, where it lies square each time, and face must still stay 0; at speed 10 slightly
// tilted angles are enough.
TEST(DiceTest, SpinningDieNeverReadsAndASnappedOneReadsAtOnce) {
  Die die;
  die.corners = {};
  die.position = {0, 5, 0};
  die.spinSpeed = 40;  // spinning, though the base orientation shows a face straight up
  die.baseRotation = Mat4::Identity();
  for (int i = 0; i < 20; ++i) {
    die.spinAngle = 90.0f * static_cast<float>(i);
    die.Collide();
    EXPECT_EQ(die.face, 0) << i;
  }
  // Within 5 degrees of right angles when the spin drops: the face is read in that update.
  die.spinSpeed = 10;
  die.angles = {3, 90, -2};
  die.Collide();
  EXPECT_EQ(die.face, 1);
  // Turned onto its side by the roll: face 3 (-x) comes up.
  die.angles = {0, 0, -90};
  // Clears the 1 read above, so that the 3 can only come from the next Collide. A roll of -90
  // degrees carries (-1, 0, 0) to (0, 1, 0).
  die.face = 0;
  die.Collide();
  EXPECT_EQ(die.face, 3);
}

TEST(DiceTest, ThrowTakesTenDrawsOfTheFifteenBitGeneratorAndStaysAxisAligned) {
  int draws = 0;
  platform::OverrideRandom([&] {
    ++draws;
    return 0x7FFFFFFF;  // masked to 32767, the largest value the generator gives
  });
  Die die;
  die.Throw();
  // Taken back before the checks because the lambda refers to the local draws and must not outlive
  // this test.
  platform::OverrideRandom(nullptr);
  DeleteModelCache();
  EXPECT_EQ(draws, 10);
  EXPECT_FLOAT_EQ(die.position.x, 27);
  EXPECT_FLOAT_EQ(die.spinSpeed, 73);
  for (const auto& row : die.baseRotation.m) {
    for (float v : row) {
      ASSERT_TRUE(std::isfinite(v));
      // An axis-aligned rotation has only entries of 0, 1 or -1, here within 0.01.
      EXPECT_TRUE(std::fabs(v) < 0.01f || std::fabs(std::fabs(v) - 1) < 0.01f) << v;
    }
  }
}

TEST(DiceTest, StepDoesNothingInAnUnknownState) {
  Dice dice;
  dice.state = 5;
  EXPECT_EQ(dice.Step(), 0);
  EXPECT_EQ(dice.total, 0);
}

// A die whose faces each show one solid colour, so a picture from above tells the face.
std::vector<uint8_t> ColouredDie() {
  tools::ShapeBuilder shape;
  const platform::XColor colours[6] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                       {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
  std::array<uint32_t, 6> faces{};
  for (int i = 0; i < 6; ++i) {
    platform::XMaterial m;
    // Black diffuse leaves only the emissive colour, so a face looks the same however the light
    // falls on it.
    m.diffuse = {0, 0, 0, 1};
    m.emissive = colours[i];
    faces[i] = shape.AddMaterial(m);
  }
  const float h = tools::kDieSize / 2;
  shape.AddBox({-h, -h, -h}, {h, h, h}, faces);  // +y, -y, +x, -x, +z, -z
  tools::XWriter writer;
  writer.AddHeader();
  writer.AddMesh(shape.Finish("die"));
  return writer.Finish();
}

// The face a colour from above belongs to: +y red 1, -y green 6, +x blue 4, -x yellow 3, +z cyan
// 2, -z magenta 5.
int FaceOfColour(uint32_t c) {
  // Each channel counts as on above half brightness, which tolerates small drawing differences.
  // Black and white both fall through to 0, which is no face of a die.
  const bool r = testing::Red(c) > 128, g = testing::Green(c) > 128, b = testing::Blue(c) > 128;
  if (r && !g && !b) return 1;
  if (!r && g && !b) return 6;
  if (!r && !g && b) return 4;
  if (r && g && !b) return 3;
  if (!r && g && b) return 2;
  if (r && !g && b) return 5;
  return 0;
}

TEST(DiceTest, SettledDieSeenFromAboveShowsTheFaceItRead) {
  testing::ModelScene scene;
  if (!scene.Ready()) ZEQ_END_WITHOUT_DEVICE("no drawing device");
  scene.AddFile(kDieModel, ColouredDie());
  Dice dice;
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    ThrowAndSettle(dice, seed);
    for (const Die* die : {&dice.first, &dice.second}) {
      // Looks straight down from 30 above the die. The sampled point is the middle of its top
      // side, half a die size above its centre.
      scene.LookAt(die->position + Vec3{0, 30, 0}, die->position);
      scene.BeginFrame(0xFF000000);
      dice.Draw();
      const platform::Image frame = scene.EndFrame();
      EXPECT_EQ(FaceOfColour(scene.PixelAt(frame, die->position + Vec3{0, tools::kDieSize / 2, 0})),
                die->face)
          << "seed " << seed;
      seen.insert(die->face);
    }
  }
  // Proves that the comparison has covered all six faces and not just a few common ones.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace zeq
