#include "app/gallery_screen.h"

#include <memory>

namespace zeq {
namespace {

std::unique_ptr<GalleryScreen> gGalleryScreen;

}  // namespace

// Until the gallery is built the player leaves it at once.
void GalleryScreen::Enter() {
  state = 1;
  fade = 0;
}

int GalleryScreen::Update() { return kGalleryLeft; }

float GalleryScreen::GetFade() { return fade; }

void GalleryScreen::Draw(float /*alpha*/) {}

GalleryScreen* GetGalleryScreen() {
  if (gGalleryScreen == nullptr) gGalleryScreen = std::make_unique<GalleryScreen>();
  return gGalleryScreen.get();
}

void DeleteGalleryScreen() { gGalleryScreen.reset(); }

}  // namespace zeq
