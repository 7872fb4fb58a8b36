/*
 * Turns each character plan into finished game files without any art or sound on disk.
 * AddDemoCharacters walks the cast, has MakeDemoCharacter and MakeDemoPicture build the sources,
 * and passes them to the writers. Pictures are painted and encoded as PNG, chimes are synthesized
 * as WAV, and UTF-8 texts bound for the sources' text fields become CP932 on the way. Animation
 * layers name their picture or sound by its position in the resource list, so the order of the
 * push_back calls is part of the data.
 */
#include "tools/demo_characters.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/cp932.h"
#include "platform/image.h"
#include "tools/painter.h"
#include "tools/text_painter.h"
#include "tools/wav_synth.h"

namespace zeq::tools {
namespace {

// Every step is created with this value, and then only the layers in use are overwritten.
constexpr int32_t kEmptyEntry = 255;
constexpr int kFaceSize = 96;
constexpr int kPortraitWidth = 320, kPortraitHeight = 480;
// Doubles as the position of the portrait in both the resource and the animation list, because the
// faces take 0..3 in each.
constexpr int kFaceCount = 4;
constexpr int kPortraitFrames = 8;
constexpr float kPi = 3.14159265f;

// The values match the face numbers in the plans' lines and the order in which the face resources
// are pushed; change them only together.
enum Face { kCalm = 0, kGlad = 1, kSurprised = 2, kVexed = 3 };

std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8); }
Bytes Png(const Painter& p) { return platform::EncodePng(p.ToImage()); }
std::string Name(const DemoCharacterPlan& s, const char* what) { return std::string(s.folder) + "_" + what; }

uint32_t Mix(uint32_t a, uint32_t b, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float x = static_cast<float>((a >> shift) & 0xFF), y = static_cast<float>((b >> shift) & 0xFF);
    out |= static_cast<uint32_t>(std::lround(x + (y - x) * t)) << shift;
  }
  return out;
}

// A face of radius r around c with one of the four expressions.
void PaintFace(Painter& p, const DemoCharacterPlan& s, int face, Point c, float r) {
  // Painted back to front: the skin covers the middle of the hair disc and leaves a rim, then the
  // second hair ellipse covers the forehead as a fringe.
  p.FillDisc({c.x, c.y - r * 0.08f}, r * 1.02f, s.hair);
  p.FillEllipse(c, r * 0.86f, r * 0.92f, s.skin);
  p.FillEllipse({c.x, c.y - r * 0.66f}, r * 0.86f, r * 0.34f, s.hair);
  const float eyeY = c.y - r * 0.02f, eyeDx = r * 0.34f, line = r * 0.07f;
  const uint32_t ink = 0xFF3A2A2A;
  for (float side : {-1.0f, 1.0f}) {
    const Point eye{c.x + side * eyeDx, eyeY};
    switch (face) {
      case kGlad:
        p.Stroke({{eye.x - r * 0.14f, eye.y + r * 0.04f},
                  {eye.x, eye.y - r * 0.08f},
                  {eye.x + r * 0.14f, eye.y + r * 0.04f}},
                 line, ink);
        p.FillDisc({eye.x + side * r * 0.1f, eye.y + r * 0.26f}, r * 0.1f, 0x80FF7080);
        break;
      case kSurprised:
        p.FillDisc(eye, r * 0.17f, 0xFFFFFFFF);
        p.FillDisc(eye, r * 0.1f, s.eyes);
        break;
      case kVexed:
        p.FillDisc(eye, r * 0.1f, s.eyes);
        p.Stroke(
            {{eye.x - side * r * 0.16f, eye.y - r * 0.26f}, {eye.x + side * r * 0.12f, eye.y - r * 0.16f}},
            line, ink);
        break;
      default: p.FillDisc(eye, r * 0.11f, s.eyes); break;
    }
  }
  const float mouthY = c.y + r * 0.42f;
  switch (face) {
    case kGlad: {
      std::vector<Point> smile;
      // Nine points from 0.15 pi to 0.85 pi, where the sine is positive. As y grows downwards, the
      // middle (i = 4) lies 0.04 r below mouthY and the corners about 0.05 r above it, which makes
      // a smile.
      for (int i = 0; i <= 8; ++i) {
        const float a = kPi * (0.15f + 0.7f * static_cast<float>(i) / 8);
        smile.push_back({c.x + std::cos(a) * r * 0.28f, mouthY - r * 0.12f + std::sin(a) * r * 0.16f});
      }
      p.Stroke(smile, line, ink);
      break;
    }
    case kSurprised: p.FillRing({c.x, mouthY}, r * 0.06f, r * 0.13f, ink); break;
    case kVexed: {
      std::vector<Point> frown;
      // The same arc half a turn on, where the sine is negative: the middle rises to mouthY and
      // the corners hang about 0.05 r below it.
      for (int i = 0; i <= 8; ++i) {
        const float a = kPi * (1.15f + 0.7f * static_cast<float>(i) / 8);
        frown.push_back({c.x + std::cos(a) * r * 0.24f, mouthY + r * 0.1f + std::sin(a) * r * 0.1f});
      }
      p.Stroke(frown, line, ink);
      break;
    }
    default: p.Stroke({{c.x - r * 0.16f, mouthY}, {c.x + r * 0.16f, mouthY}}, line, ink); break;
  }
}

Bytes FacePicture(const DemoCharacterPlan& s, int face) {
  Painter p(kFaceSize, kFaceSize, kFaceSize, kFaceSize, 0);
  PaintFace(p, s, face, {48, 50}, 42);
  return Png(p);
}

Bytes PortraitPicture(const DemoCharacterPlan& s) {
  Painter p(kPortraitWidth, kPortraitHeight, kPortraitWidth, kPortraitHeight, 0);
  // The body reaches y = 500 on a canvas 480 high, so its rounded lower corners fall outside the
  // picture.
  p.FillRoundBox({50, 300}, {270, 500}, 60, s.clothes);
  p.FillRoundBox({135, 250}, {185, 320}, 12, s.skin);
  p.FillPolygon({{120, 300}, {160, 360}, {200, 300}}, Mix(s.clothes, 0xFFFFFFFF, 0.6f));
  PaintFace(p, s, kCalm, {160, 180}, 96);
  p.FillRoundBox({30, 408}, {290, 460}, 14, 0xC0202030);
  PaintTextCentred(p, {30, 408, 290, 460}, s.displayName, {24, 0xFFFFFFFF, true});
  return Png(p);
}

// Each seed step raises both tones by 55: seed 0 gives 660 and 990, seed 4 gives 880 and 1210.
Bytes Chime(int seed) {
  SynthBuffer buffer(platform::kAudioRate, 0.4);
  buffer.AddBell(0, 660 + 55 * seed, 0.6, 0.15);
  buffer.AddBell(0.08, 990 + 55 * seed, 0.4, 0.12);
  return EncodeWav(buffer.Finish(), platform::kAudioRate, 1);
}

Bytes Backdrop(const DemoPicturePlan& pic, const char* caption) {
  constexpr int w = 400, h = 300;
  Painter p(w, h, w, h, 0xFF000000);
  for (int y = 0; y < h; ++y) {
    // The sky pales downwards to just under half white at y = 199, and the ground starts at 200.
    // The hills drawn afterwards cover that edge.
    const uint32_t colour = y < 200 ? Mix(pic.sky, 0xFFFFFFFF, static_cast<float>(y) / 400) : pic.ground;
    for (int x = 0; x < w; ++x) p.PixelAt(x, y) = colour;
  }
  p.FillDisc({320, 60}, 28, 0xFFFFF0B0);
  p.FillPolygon({{0, 220}, {120, 150}, {230, 215}, {330, 170}, {400, 210}, {400, 300}, {0, 300}},
                Mix(pic.ground, 0xFF000000, 0.25f));
  PaintText(p, 12, 10, caption, {16, 0xE0FFFFFF, true});
  return Png(p);
}

Bytes Emblem(const DemoCharacterPlan& s) {
  Painter p(128, 128, 128, 128, 0);
  p.FillDisc({64, 64}, 60, Mix(s.clothes, 0xFFFFFFFF, 0.3f));
  PaintFace(p, s, kGlad, {64, 66}, 46);
  return Png(p);
}

// One picture step at t (0..1) of the scene's movement: the backdrop at double size, the emblem
// crossing the screen while it grows, turns and fades in, a spark that fades out.
Pg8Step Frame(float t, bool withSound) {
  Pg8Step step = MakePg8PictureStep(kEmptyEntry);
  step.layers[0] = {0, 0, 0, 200, 200, 0, 100};
  // The resource numbers 0, 1, 3 and 2 in this function follow the push order in MakeDemoPicture.
  // At t = 0.5 the emblem is at x 0, y -40, at 100 percent size, turned 180 degrees, with opacity
  // 60; at t = 1 the remainder brings its angle back to 0.
  step.layers[1] = {1,
                    -260 + 520 * t,
                    -40 + 60 * std::sin(2 * kPi * t),
                    static_cast<int32_t>(50 + 100 * t),
                    static_cast<int32_t>(50 + 100 * t),
                    static_cast<int32_t>(360 * t) % 360,
                    static_cast<int32_t>(20 + 80 * t)};
  step.layers[2] = {3,
                    180 - 120 * t,
                    120,
                    100,
                    100,
                    static_cast<int32_t>(720 * t) % 360,
                    static_cast<int32_t>(100 - 100 * t)};
  if (withSound) step.layers[11] = {2, 0, 0, 100, 100, 0, 100};
  return step;
}

Bytes Spark(uint32_t colour) {
  Painter p(48, 48, 48, 48, 0);
  p.FillPolygon({{24, 0}, {30, 18}, {48, 24}, {30, 30}, {24, 48}, {18, 30}, {0, 24}, {18, 18}}, colour);
  return Png(p);
}

}  // namespace

Ce8CharacterSource MakeDemoCharacter(const DemoCharacterPlan& plan) {
  Ce8CharacterSource c;
  c.displayName = Cp932(plan.displayName);
  c.latinName = plan.latinName;
  c.profileText = Cp932(plan.profile);
  c.specialIds = plan.specialIds;
  c.defaultAnimation = 0;
  c.currentAnimation = kFaceCount;
  for (int face = 0; face < kFaceCount; ++face) {
    // Faces go in first so that resource number, animation number and face value are all the same;
    // the portrait must follow directly to get number 4.
    c.resources.push_back({kPg8PictureResource, Name(plan, "face") + std::to_string(face) + ".png", 0, 0,
                           FacePicture(plan, face)});
    Pg8Step frame = MakePg8PictureStep(kEmptyEntry);
    frame.layers[0] = {face, 0, 0, 100, 100, 0, 100};
    c.animations.push_back({frame});
  }
  c.resources.push_back({kPg8PictureResource, Name(plan, "portrait.png"), 0, 0, PortraitPicture(plan)});
  c.resources.push_back({kPg8SoundResource, Name(plan, "voice.wav"), 0, 0, Chime(0)});
  // The portrait fades in over its frames and then holds its last one.
  std::vector<Pg8Step> portrait;
  // Counting from 1 makes the first frame already visible and the last fully opaque: integer
  // division gives 12, 25, 37, 50, 62, 75, 87, 100.
  for (int i = 1; i <= kPortraitFrames; ++i) {
    Pg8Step frame = MakePg8PictureStep(kEmptyEntry);
    frame.layers[0] = {kFaceCount, 0, 0, 100, 100, 0, 100 * i / kPortraitFrames};
    portrait.push_back(frame);
  }
  c.animations.push_back(portrait);
  for (const DemoEventLines& e : plan.lines) {
    // The usual line fills slots 0 and 2 and the rare one slot 3, with slot 1 left blank. Events
    // missing from the plan keep the source's defaults.
    auto& lines = c.events[static_cast<size_t>(e.event)];
    lines[0] = {e.usual.face, Cp932(e.usual.text), 3};
    lines[1] = {0, "", 0};
    lines[2] = {e.usual.face, Cp932(e.usual.text), 2};
    lines[3] = {e.rare.face, Cp932(e.rare.text), 1};
  }
  return c;
}

Pg8SceneSource MakeDemoPicture(const DemoCharacterPlan& plan, size_t index) {
  const DemoPicturePlan& pic = plan.pictures.at(index);
  // Pads to two digits, so index 8 gives "09" and index 9 gives "10". AddDemoCharacters numbers
  // the .pg8 files by the same rule, which keeps a scene's file and resource names in step.
  const std::string tag = (index + 1 < 10 ? "0" : "") + std::to_string(index + 1);
  Pg8SceneSource scene;
  scene.caption = Cp932(pic.caption);
  scene.openingText = Cp932(pic.opening);
  scene.pictureNumber = pic.number;
  // Push order fixes the numbers Frame uses: 0 backdrop, 1 emblem, 2 chime, 3 spark.
  scene.resources.push_back(
      {kPg8PictureResource, Name(plan, "scene") + tag + "_back.png", 0, 0, Backdrop(pic, pic.caption)});
  scene.resources.push_back(
      {kPg8PictureResource, Name(plan, "scene") + tag + "_emblem.png", 0, 0, Emblem(plan)});
  scene.resources.push_back({kPg8SoundResource, Name(plan, "scene") + tag + "_chime.wav", 0, 0,
                             Chime(static_cast<int>(index % 5))});
  scene.resources.push_back(
      {kPg8PictureResource, Name(plan, "scene") + tag + "_spark.png", 0, 0, Spark(plan.eyes)});

  std::vector<Pg8Step>& steps = scene.steps;
  // Kept outside the lambda so that the movement resumes after a command step where the last run
  // of pictures stopped.
  float t = 0;
  // Appends count steps from the current t up to, but not including, the target, which the next
  // run starts with: pictures(12, 0.3f) from 0 ends at 0.275. Only the scene's very first step
  // finds the list empty and so carries the chime.
  const auto pictures = [&](int count, float to) {
    const float from = t;
    for (int i = 0; i < count; ++i) {
      steps.push_back(
          Frame(from + (to - from) * static_cast<float>(i) / static_cast<float>(count), steps.empty()));
    }
    t = to;
  };
  const auto command = [&](int32_t code, int32_t a, int32_t b, const char* text = "") {
    steps.push_back(MakePg8CommandStep(code, a, b, Cp932(text), kEmptyEntry));
  };
  switch (pic.script) {
    case DemoScript::kMessages:
      pictures(12, 0.3f);
      command(1, 0, 0, pic.message);  // at the bottom
      pictures(12, 0.6f);
      command(2, 1, 40, "……");  // at the top for 40 updates
      pictures(12, 0.9f);
      command(3, 0, 0);
      break;
    case DemoScript::kLoopBehindMessage:
      pictures(16, 0.5f);
      command(9, 0, 2);               // pictures 2.. replay while the message waits
      command(1, 1, 0, pic.message);  // at the top
      pictures(12, 0.9f);
      break;
    case DemoScript::kGauges:
      pictures(8, 0.25f);
      command(4, 0, 300);  // a block of at most 300 updates
      command(6, 0, 20);   // click to fill
      pictures(8, 0.45f);
      command(5, 0, 0);
      command(7, 1, 0);  // clicks drive the pictures on; idle, they walk back
      pictures(16, 0.8f);
      command(8, 0, 0);
      command(10, 0, 20);
      command(1, 0, 0, pic.message);
      break;
  }
  // Every script shares this ending. Since a run stops short of its target, the extra step is what
  // reaches t = 1, with the emblem opaque and the spark gone.
  pictures(4, 1.0f);
  steps.push_back(Frame(1.0f, false));
  return scene;
}

void AddDemoCharacters(DemoDataSet& data) {
  for (const DemoCharacterPlan& plan : DemoCharacters()) {
    const std::string folder = plan.folder;
    data.AddLooseFile(folder + "/" + folder + ".ce8", WriteCe8(MakeDemoCharacter(plan)));
    for (size_t i = 0; i < plan.pictures.size(); ++i) {
      const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
      data.AddLooseFile(folder + "/" + folder + "_" + number + ".pg8", WritePg8(MakeDemoPicture(plan, i)));
    }
  }
}

}  // namespace zeq::tools
