/*
 * Gives scene tests a dummy audio driver, a manual clock and an offscreen device, and builds,
 * parses and steps scenes on them. A test makes a source, hands it to Parse, which replaces
 * scene_, and then calls Step, where click, update, drawing and clock follow in a fixed order. The
 * wait variables and the managers are global, so they are reset or deleted around each test.
 */
#include "tests/engine/pg8_fixture.h"

#include "engine/input_state.h"
#include "engine/scene_manager.h"
#include "engine/sound_player.h"
#include "engine/sprite_animation.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"
#include "tools/wav_synth.h"

namespace zeq::testing {

void Pg8Fixture::SetUp() {
  // Chosen before the sound player is initialised below, so that Init meets the dummy driver.
  UseDummyAudioDriver();
  platform::UseManualClock(1000);
  graphics_ = StartTestGraphics();
  ASSERT_NE(graphics_, nullptr);
  GetSoundPlayer()->Init();
  // These are globals and would otherwise carry a wait from one test into the next.
  Pg8WaitFlag = 0;
  Pg8WaitingStep = 0;
  ClearFrame();
}

void Pg8Fixture::TearDown() {
  // The scene goes first, while the managers and the device it was used with still exist.
  scene_.reset();
  DeleteSceneManager();
  DeleteSpriteAnimationManager();
  DeleteInputState();
  DeleteSoundPlayer();
  StopTestGraphics();
  platform::UseSystemClock();
}

tools::Pg8ResourceSource Pg8Fixture::SolidPicture(const std::string& name, int w, int h, uint32_t argb) {
  return {kPg8PictureResource, name, 0, 0, platform::EncodePng(platform::Image(w, h, argb))};
}

tools::Pg8ResourceSource Pg8Fixture::ShortSound(const std::string& name) {
  return {kPg8SoundResource, name, 0, 0,
          tools::EncodeWav(std::vector<int16_t>(200, 1000), platform::kAudioRate, 1)};
}

Pg8Layer Pg8Fixture::LayerOf(int32_t resource, float x, float y, int32_t opacity) {
  Pg8Layer layer;
  layer.resource = resource;
  layer.x = x;
  layer.y = y;
  layer.opacity = opacity;
  return layer;
}

Pg8Step Pg8Fixture::PictureWith(const Pg8Layer& layer) {
  Pg8Step step = tools::MakePg8PictureStep(kEmptyEntry);
  step.layers[0] = layer;
  return step;
}

Pg8Step Pg8Fixture::Command(int32_t code, int32_t a, int32_t b, std::string text) {
  return tools::MakePg8CommandStep(code, a, b, std::move(text), kEmptyEntry);
}

tools::Pg8SceneSource Pg8Fixture::SceneOf(std::vector<Pg8Step> steps) {
  tools::Pg8SceneSource source;
  source.resources.push_back(SolidPicture("pg8_fixture_white.png", 4, 4, 0xFFFFFFFFu));
  source.steps = std::move(steps);
  return source;
}

Pg8Scene& Pg8Fixture::Parse(const tools::Pg8SceneSource& source) {
  // The old scene is destroyed only after the new one has been constructed, and references from an
  // earlier Parse dangle from here on.
  scene_ = std::make_unique<Pg8Scene>();
  scene_->Parse(tools::WritePg8(source));
  return *scene_;
}

void Pg8Fixture::WriteScene(const std::string& name, const tools::Pg8SceneSource& source) {
  WriteTestFile(folder_ / name, tools::WritePg8(source));
}

void Pg8Fixture::Step(bool click, bool draw) {
  InputState* input = GetInputState();
  input->leftClicked = click ? 1 : 0;
  scene_->Update();
  if (draw) scene_->DrawMessageWindow(1.0f);
  input->EndStep();
  // Time moves after the update, so two successive updates see clocks 30 ms apart.
  platform::AdvanceManualClock(30);
}

void Pg8Fixture::PassOpening() {
  // The limit turns an opening text that does not end into a failed assertion instead of a hang.
  // That assertion leaves only this function; the calling test goes on.
  for (int i = 0; i < 1000 && scene_->openingTextRunning() != 0; ++i) Step(true);
  ASSERT_EQ(scene_->openingTextRunning(), 0);
}

void Pg8Fixture::ClearFrame(uint32_t colour) {
  graphics_->device->Clear(platform::kClearTarget | platform::kClearDepth, colour, 1.0f);
}

platform::Image Pg8Fixture::ReadFrame() { return graphics_->device->ReadTarget(); }

}  // namespace zeq::testing
