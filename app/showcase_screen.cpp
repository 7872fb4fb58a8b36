#include "app/showcase_screen.h"

#include <algorithm>
#include <memory>

namespace zeq {
namespace {

std::unique_ptr<ShowcaseScreen> gShowcaseScreen;

}  // namespace

void ShowcaseScreen::Enter(int characterCount, const int32_t* ids) {
  state = 1;
  count = std::clamp(characterCount, 0, 3);
  for (int i = 0; i < count; ++i) characterIds[i] = ids[i];
}

// Until the reward screen is built it ends at once.
int ShowcaseScreen::Update() { return kShowcaseEnded; }

void ShowcaseScreen::Draw(float /*alpha*/) {}

ShowcaseScreen* GetShowcaseScreen() {
  if (gShowcaseScreen == nullptr) gShowcaseScreen = std::make_unique<ShowcaseScreen>();
  return gShowcaseScreen.get();
}

void DeleteShowcaseScreen() { gShowcaseScreen.reset(); }

}  // namespace zeq
