/*
 * Builds the demo set's animated scenes as lists of steps and writes them into the base archive as
 * .pg8 files. A maker adds its pictures and sounds to a SceneBuilder, keeps the indices it gets
 * back, then begins a step and places resources with a pose, once per step. Motion comes from
 * turning the step number into an eased fraction and blending between two values. Positions are
 * offsets from the screen's centre with y pointing down, and the order of placing fills a step's
 * layers in turn.
 */
#include "tools/demo_scenes.h"

#include <algorithm>
#include <cmath>

#include "tools/demo_scene_pictures.h"
#include "tools/wav_synth.h"

namespace zeq::tools {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kIntroSteps = 30;
constexpr int kOutroSteps = 30;
constexpr int kCreditSteps = 130;  // about 4 s at one step per 30 ms frame
constexpr int kLoadingSteps = 24;
constexpr int kExitSteps = 20;
// The header's centre when its top edge meets the top of the screen.
constexpr float kHeaderRestY = kSceneHeaderHeight / 2.0f - 300.0f;

// 0 before `from`, 1 after `to`, eased in between.
float Phase(int step, int from, int to) {
  // `to` must be greater than `from`, as their distance is the divisor. Phase(12, 6, 24) has t =
  // 1/3 and gives about 0.26; halfway gives 0.5.
  const float t = std::clamp(static_cast<float>(step - from) / static_cast<float>(to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// The defaults show a picture centred, at full size and opaque, so callers name only what differs.
// Scale and opacity are percentages, the angle is in degrees.
struct LayerPose {
  float x = 0;
  float y = 0;
  float scaleX = 100;
  float scaleY = 100;
  float angle = 0;
  float opacity = 100;
};

// A scene being put together: resources named after the scene, and picture steps whose
// unused layers point at the empty last entry.
class SceneBuilder {
 public:
  explicit SceneBuilder(std::string prefix) : prefix_(std::move(prefix)) {}

  // The returned index is what Place takes. Pictures and sounds share one list, hence one
  // numbering.
  int AddPicture(const std::string& part, Bytes png) {
    source_.resources.push_back({kPg8PictureResource, prefix_ + "_" + part + ".png", 0, 0, std::move(png)});
    return static_cast<int>(source_.resources.size()) - 1;
  }
  int AddSound(const std::string& part, Bytes wav) {
    source_.resources.push_back({kPg8SoundResource, prefix_ + "_" + part + ".wav", 0, 0, std::move(wav)});
    return static_cast<int>(source_.resources.size()) - 1;
  }
  void BeginStep() { source_.steps.push_back(MakePg8PictureStep(kDemoSceneEmptyEntry)); }
  // The next free layer of the step begun last; a layer faded out entirely stays unused.
  void Place(int resource, const LayerPose& pose) {
    // Half a percent is where rounding would start to give 1 instead of 0, so a layer isn't spent
    // on something invisible.
    if (pose.opacity < 0.5f) return;
    // Needs an earlier BeginStep, since back() on an empty list is undefined.
    Pg8Step& step = source_.steps.back();
    auto free = std::find_if(step.layers.begin(), step.layers.end(),
                             [](const Pg8Layer& layer) { return layer.resource == kDemoSceneEmptyEntry; });
    // When all layers of the step are taken, the resource is dropped without notice.
    if (free == step.layers.end()) return;
    free->resource = resource;
    free->x = std::round(pose.x);
    free->y = std::round(pose.y);
    free->scaleXPercent = static_cast<int32_t>(std::lround(pose.scaleX));
    free->scaleYPercent = static_cast<int32_t>(std::lround(pose.scaleY));
    free->angle = static_cast<int32_t>(std::lround(pose.angle));
    free->opacity = static_cast<int32_t>(std::lround(std::clamp(pose.opacity, 0.0f, 100.0f)));
  }
  // Moves the collected scene out, so the builder is finished after this.
  DemoScene Finish(const std::string& name) { return {name, std::move(source_)}; }

 private:
  std::string prefix_;
  Pg8SceneSource source_;
};

// Cuts at the first dot; a name without one is kept whole.
std::string Stem(const std::string& name) { return name.substr(0, name.find('.')); }

struct ScreenLook {
  const char* title;
  uint32_t accent;
};

// Black clears while the header slides in, then a spark runs along the header's rule. The last
// step shows just the header at rest, where MakeOutro picks it up.
DemoScene MakeIntro(const std::string& name, const ScreenLook& look) {
  SceneBuilder scene(Stem(name));
  const int black = scene.AddPicture("black", PaintBlackScreen());
  const int header = scene.AddPicture("header", PaintSceneHeader(look.title, look.accent));
  const int spark = scene.AddPicture("spark", PaintSpark(48, look.accent));
  for (int i = 0; i < kIntroSteps; ++i) {
    scene.BeginStep();
    // Opacity is 100 at step 0, 50 at step 9 and 0 from step 18, after which Place gives black no
    // layer.
    scene.Place(black, {.opacity = 100 * (1 - Phase(i, 0, 18))});
    const float slide = Phase(i, 6, 24);
    // Slides down from above the screen to its rest at y = -268. At step 15 slide is 0.5: y is
    // -324, the width 110 percent and the opacity 50.
    scene.Place(
        header,
        {.y = Mix(-380, kHeaderRestY, slide), .scaleX = Mix(120, 100, slide), .opacity = 100 * slide});
    if (i >= 12 && i < kIntroSteps - 1) {
      const float run = Phase(i, 12, kIntroSteps - 2);
      // Half a sine wave, zero at both ends of the run, so the spark grows from nothing and
      // vanishes again. It peaks at step 20 with a scale of 150.
      const float swell = std::sin(run * kPi);
      scene.Place(spark, {.x = Mix(-380, 380, run),
                          .y = kHeaderRestY + 26,
                          .scaleX = 60 + 90 * swell,
                          .scaleY = 60 + 90 * swell,
                          .angle = static_cast<float>(i * 12),
                          .opacity = 100 * swell});
    }
  }
  return scene.Finish(name);
}

DemoScene MakeOutro(const std::string& name, const ScreenLook& look) {
  SceneBuilder scene(Stem(name));
  const int header = scene.AddPicture("header", PaintSceneHeader(look.title, look.accent));
  const int curtain = scene.AddPicture("curtain", PaintCurtain(look.accent));
  const int black = scene.AddPicture("black", PaintBlackScreen());
  // Distances of a curtain's centre from the screen's. At 150 a 300-high curtain covers exactly
  // one half of the 600-high screen; at 450 it is just outside.
  const float closed = kSceneCurtainHeight / 2.0f, open = closed + kSceneCurtainHeight;
  for (int i = 0; i < kOutroSteps; ++i) {
    scene.BeginStep();
    const float leave = Phase(i, 0, 14);
    scene.Place(header, {.y = Mix(kHeaderRestY, kHeaderRestY - 60, leave),
                         .scaleY = Mix(100, 40, leave),
                         .opacity = 100 * (1 - leave)});
    const float close = Phase(i, 4, 24);
    // Full opacity is reached when the curtain is a third of the way in.
    scene.Place(curtain, {.y = -Mix(open, closed, close), .opacity = 100 * std::min(1.0f, close * 3)});
    // The same picture turned upside down, so its rule also faces the middle.
    scene.Place(curtain,
                {.y = Mix(open, closed, close), .angle = 180, .opacity = 100 * std::min(1.0f, close * 3)});
    // Placed last, over the curtains. It is fully black at the final step, which matches the first
    // step of an intro.
    scene.Place(black, {.opacity = 100 * Phase(i, 20, kOutroSteps - 1)});
  }
  return scene.Finish(name);
}

Bytes MakeCreditChime() {
  SynthBuffer buffer(22050, 1.6);
  // C5, E5 and G5, a rising C major chord, with the bells 0.18 apart.
  buffer.AddBell(0.00, 523.25, 0.6, 0.9);
  buffer.AddBell(0.18, 659.25, 0.5, 0.9);
  buffer.AddBell(0.36, 783.99, 0.5, 1.1);
  return EncodeWav(buffer.Finish(0.6), buffer.rate(), 1);
}

DemoScene MakeCredit() {
  SceneBuilder scene("zeq_credit");
  const int glow = scene.AddPicture("glow", PaintGlow(320, 0xFFE0B050u));
  const int title = scene.AddPicture("title", PaintCreditTitle());
  const int note = scene.AddPicture("note", PaintCreditNote());
  const int chime = scene.AddSound("chime", MakeCreditChime());
  for (int i = 0; i < kCreditSteps; ++i) {
    scene.BeginStep();
    // The sound starts on the first step only: each drawn step plays its sound layers.
    if (i == 0) scene.Place(chime, {});
    // Stays 1 until step 105 and reaches 0 at the last step. As a factor in each opacity below it
    // fades everything together; the fade-ins are over by step 70, so the two don't mix.
    const float out = 1 - Phase(i, kCreditSteps - 25, kCreditSteps - 1);
    const float glowIn = Phase(i, 0, 30);
    // Placed before the title so that it lies behind it, turning 2 degrees per step.
    scene.Place(glow, {.y = -40,
                       .scaleX = Mix(70, 120, glowIn),
                       .scaleY = Mix(70, 120, glowIn),
                       .angle = static_cast<float>(i * 2),
                       .opacity = 55 * glowIn * out});
    const float titleIn = Phase(i, 10, 40);
    scene.Place(title, {.y = Mix(-10, -40, titleIn),
                        .scaleX = Mix(90, 100, titleIn),
                        .scaleY = Mix(90, 100, titleIn),
                        .opacity = 100 * titleIn * out});
    // Starts only after the title has settled at step 40.
    const float noteIn = Phase(i, 45, 70);
    scene.Place(note, {.y = Mix(150, 130, noteIn), .opacity = 100 * noteIn * out});
  }
  return scene.Finish("credit.pg8");
}

// Eight dots round a circle with a bright head running round once per pass; the pass ends
// where it began, so looping it shows no jump.
DemoScene MakeLoading() {
  SceneBuilder scene("zeq_nowload");
  const int dot = scene.AddPicture("dot", PaintLoadingDot());
  const int label = scene.AddPicture("label", PaintLoadingLabel());
  const float centreX = 300, centreY = 230, radius = 34;
  for (int i = 0; i < kLoadingSteps; ++i) {
    scene.BeginStep();
    // Moves a third of a dot per step, from 0 to 7 2/3. The next step would be 8, which is dot 0
    // again.
    const float head = static_cast<float>(i) * 8 / kLoadingSteps;
    for (int k = 0; k < 8; ++k) {
      // How many dots the head is past dot k. Adding 8 keeps the value positive for fmod: head 1
      // and dot 7 give 2, so lit is 2/3 and the opacity 75. Dots six or more behind stay at the
      // dim 25.
      const float behind = std::fmod(head - static_cast<float>(k) + 8, 8.0f);
      const float lit = std::max(0.0f, 1 - behind / 6);
      // The quarter turn back puts dot 0 at the top, and with y pointing down the head runs
      // clockwise.
      const float angle = static_cast<float>(k) * kPi / 4 - kPi / 2;
      scene.Place(dot, {.x = centreX + std::cos(angle) * radius,
                        .y = centreY + std::sin(angle) * radius,
                        .scaleX = 60 + 50 * lit,
                        .scaleY = 60 + 50 * lit,
                        .opacity = 25 + 75 * lit});
    }
    const float breath = 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(i) / kLoadingSteps);
    // The eight dots and this label need nine layers in a step. The label is 240 wide, so it ends
    // 50 left of the ring's centre, clear of the dots.
    scene.Place(label, {.x = centreX - 170, .y = centreY, .opacity = 60 + 40 * breath});
  }
  return scene.Finish("nowload.pg8");
}

// The button breathes: a glow behind it swells and fades once per pass and the button grows a
// little with it.
DemoScene MakeExitButton() {
  SceneBuilder scene("zeq_exit");
  const int glow = scene.AddPicture("glow", PaintGlow(128, 0xFFE8C36Au));
  const int button = scene.AddPicture("button", PaintExitButton());
  for (int i = 0; i < kExitSteps; ++i) {
    scene.BeginStep();
    const float pulse = 0.5f - 0.5f * std::cos(2 * kPi * static_cast<float>(i) / kExitSteps);
    // The glow turns about 90 degrees in a pass. Its petals repeat every 45, so the loop closes
    // without a jump. The integer division drops half degrees: step 1 gives 4, step 2 gives 9.
    scene.Place(glow, {.scaleX = 90 + 20 * pulse,
                       .scaleY = 90 + 20 * pulse,
                       .angle = static_cast<float>(i * 360 / kExitSteps / 4),
                       .opacity = 20 + 60 * pulse});
    scene.Place(button, {.scaleX = 100 + 6 * pulse, .scaleY = 100 + 6 * pulse});
  }
  return scene.Finish("zeq_exit.pg8");
}

}  // namespace

std::vector<DemoScene> MakeDemoScenes() {
  // Matched to kDemoScreenScenes by position, so both must keep the same order, and each entry
  // there needs a look here.
  const ScreenLook looks[] = {{"キャラクター選択", 0xFFE8C36Au},
                              {"ギャラリー", 0xFF7FC8E8u},
                              {"対局結果", 0xFFE89A6Au},
                              {"ごほうび", 0xFFE87FB4u}};
  std::vector<DemoScene> scenes;
  scenes.push_back(MakeCredit());
  scenes.push_back(MakeLoading());
  for (size_t i = 0; i < std::size(kDemoScreenScenes); ++i) {
    scenes.push_back(MakeIntro(kDemoScreenScenes[i].intro, looks[i]));
    scenes.push_back(MakeOutro(kDemoScreenScenes[i].outro, looks[i]));
  }
  scenes.push_back(MakeExitButton());
  return scenes;
}

void AddDemoScenes(DemoDataSet& data) {
  // The temporary vector lives until the loop ends, so the references into it stay valid.
  for (DemoScene& scene : MakeDemoScenes())
    data.AddToArchive(DemoArchive::kBase, scene.name, WritePg8(scene.source));
}

}  // namespace zeq::tools
