/*
 * Makes pictures whose colours encode their own coordinates, and reads the source point and alpha
 * back from a drawn frame. HudScene joins the offscreen scene to the shared round state, art hooks
 * and input that the HUD code reads, and undoes this when destroyed.
 */
#include "tests/table/hud_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/input_state.h"
#include "mahjong/round_state.h"
#include "tests/support/headless_device.h"

namespace zeq::testing {

platform::Image SourceCoordinatePicture(int width, int height) {
  platform::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) =
          0xFF000000u | static_cast<uint32_t>(x / 2) << 16 | static_cast<uint32_t>(y) << 8 | 200u;
    }
  }
  return image;
}

Sample SampleAt(const platform::Image& frame, int x, int y) {
  const uint32_t c = frame.At(x, y);
  Sample s;
  // Holds only over black. Source (100, 40) at half alpha arrives as red 25, green 20, blue 100:
  // alpha 0.5, x = 2 * 25 / 0.5 = 100, y = 20 / 0.5 = 40.
  s.alpha = static_cast<float>(Blue(c)) / 200.0f;
  s.drawn = Blue(c) > 4;
  if (s.drawn) {
    s.x = 2.0f * static_cast<float>(Red(c)) / s.alpha;
    s.y = static_cast<float>(Green(c)) / s.alpha;
  }
  return s;
}

LatinName MakeLatinName(const std::string& text) {
  LatinName name{};
  // Text that fills the field is cut there and leaves no terminating zero.
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

HudScene::HudScene() {
  ResetRoundState();
  for (int i = 0; i < 4; ++i) {
    players[i].screenSeat = i;
    players[i].characterId = i;
    GetRoundState().players[i] = &players[i];
  }
  SetTableArtHooks(&art);
  GetInputState()->x = 0;
  GetInputState()->y = 0;
}

// Runs before the members are destroyed, so the shared state never points at dead players or art.
HudScene::~HudScene() {
  SetTableArtHooks(nullptr);
  DeleteInputState();
  ResetRoundState();
}

void HudScene::AddPicture(const std::string& name, const platform::Image& image) {
  scene_.AddFile(name, platform::EncodePng(image));
}

void HudScene::Begin() { scene_.BeginFrame(0xFF000000); }

platform::Image HudScene::End() { return scene_.EndFrame(); }

}  // namespace zeq::testing
