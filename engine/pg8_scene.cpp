/*
 * Loads a picture scene from a file image, registers its pictures and sounds by name, and draws
 * its picture steps around the screen's centre. Parse takes one cache reference for each picture
 * it could register and notes the name in heldPictures_; ReleaseResources gives exactly those
 * back. Drawing looks the texture up by name each time, so no texture pointer is kept.
 * DrawAndAdvance draws the current step and then moves on to the next picture step, while
 * finalPicture_, found once in Parse, tells IsAtEnd and GetProgress where the pictures stop.
 */
#include "engine/pg8_scene.h"

#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/lzss.h"
#include "engine/message_band.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "platform/clock.h"

namespace zeq {
namespace {

constexpr float kCentreX = 400.0f;
constexpr float kCentreY = 300.0f;

// Decodes and registers one picture or sound; a name the cache already holds only gains a
// reference, so its stream is not decoded again. True when the scene now holds a reference to
// a picture, which it gives back on release.
bool RegisterResource(const Pg8Resource& resource) {
  if (resource.kind == kPg8PictureResource) {
    TextureCache* cache = GetTextureCache();
    if (cache->Find(resource.name) != nullptr)
      return cache->LoadFromMemory(resource.name, {}, kNamedTextureLevel) != 0;
    // A stream that fails to decode registers nothing and falls through to false, so the scene
    // does not later release a picture it never held.
    if (auto block = DecodeLzss(resource.packed, resource.unpackedSize))
      return cache->LoadFromMemory(resource.name, std::move(*block), kNamedTextureLevel) != 0;
  } else if (resource.kind == kPg8SoundResource) {
    SoundPlayer* sounds = GetSoundPlayer();
    if (sounds->Find(resource.name) != nullptr) return false;  // the first sound of a name stays
    if (auto block = DecodeLzss(resource.packed, resource.unpackedSize))
      sounds->LoadFromMemory(resource.name, *block);
  }
  return false;
}

}  // namespace

Pg8Scene::Pg8Scene() {
  for (Pg8MessageSlot& slot : slots_) slot.Reset();
}

int Pg8Scene::Parse(std::span<const uint8_t> image) {
  std::optional<Pg8File> file = ReadPg8File(image);
  // A malformed image is replaced by a default file, so the moves below can rely on a value and
  // need no separate failure path.
  if (!file) file.emplace();
  caption_ = std::move(file->caption);
  openingText_ = std::move(file->openingText);
  pictureNumber_ = file->pictureNumber;

  TextSurface& surface = GetGraphicsDevice()->textSurfaces[0];
  surface.Reset();
  const TextSize captionSize = surface.MeasureTextBlock(caption_, kCaptionPixelHeight);
  captionWidth_ = captionSize.width;
  captionHeight_ = captionSize.height;

  heldPictures_.clear();
  for (Pg8Resource& resource : file->resources) {
    if (RegisterResource(resource)) heldPictures_.push_back(resource.name);
    resource.packed = {};  // the image is the caller's; nothing may point into it afterwards
  }
  resources_ = std::move(file->resources);
  steps_ = std::move(file->steps);
  finalPicture_ = -1;
  for (int i = 0; i < stepCount(); ++i) {
    if (steps_[static_cast<size_t>(i)].IsPicture()) finalPicture_ = i;
  }
  Restart(0);
  return 0;
}

int Pg8Scene::ReadHeader(const std::filesystem::path& path, std::string& caption, std::string& openingText,
                         int& number) {
  std::optional<Pg8File> file;
  if (auto bytes = GetArchive()->LoadFromPath(path)) file = ReadPg8File(*bytes);
  currentStep_ = 0;
  steps_.clear();
  if (!file) {
    caption.clear();
    openingText.clear();
    number = 0;
    return -1;
  }
  caption = file->caption;
  openingText = file->openingText;
  number = file->pictureNumber + 1;
  return 0;
}

void Pg8Scene::Restart(int loopFlag) {
  loop_ = loopFlag;
  currentStep_ = 0;
  openingRunning_ = 1;
  countdownDone_ = 0;
  lastPicture_ = 0;
  lastTickTime_ = platform::NowMs();
  GraphicsDevice* graphics = GetGraphicsDevice();
  graphics->textSurfaces[0].Reset();
  graphics->textSurfaces[1].Reset();
}

void Pg8Scene::ReleaseResources() {
  TextureCache* cache = GetTextureCache();
  // A name listed twice stands for two references and is released twice.
  for (const std::string& name : heldPictures_) cache->Release(name);
  heldPictures_.clear();
  resources_.clear();
  steps_.clear();
  steps_.shrink_to_fit();
  finalPicture_ = -1;
  currentStep_ = 0;
}

void Pg8Scene::DrawPicture(int step, float alpha, const Pg8Offset* offset) {
  if (step < 0 || step >= stepCount() || !steps_[static_cast<size_t>(step)].IsPicture()) return;
  GraphicsDevice* graphics = GetGraphicsDevice();
  for (const Pg8Layer& layer : steps_[static_cast<size_t>(step)].layers) {
    // Layer indices come from the file; one outside the resource list skips that layer alone and
    // the rest still draw.
    if (layer.resource < 0 || static_cast<size_t>(layer.resource) >= resources_.size()) continue;
    const Pg8Resource& resource = resources_[static_cast<size_t>(layer.resource)];
    if (resource.kind == kPg8SoundResource) {
      GetSoundPlayer()->Play(resource.name);
      continue;
    }
    if (resource.kind != kPg8PictureResource) continue;
    const TextureEntry* picture = GetTextureCache()->Use(resource.name);
    if (picture == nullptr) continue;
    const auto w = static_cast<float>(picture->imageWidth), h = static_cast<float>(picture->imageHeight);
    float x = static_cast<float>(resource.offsetX) + layer.x;
    float y = static_cast<float>(resource.offsetY) + layer.y;
    if (offset != nullptr) {
      x += offset->x;
      y += offset->y;
    }
    // Offsets count from the screen's centre: a 200 by 100 picture with zero offsets fills (300,
    // 250) to (500, 350).
    const RectF destination{kCentreX - w / 2 + x, kCentreY - h / 2 + y, kCentreX + w / 2 + x,
                            kCentreY + h / 2 + y};
    // An opacity of 80 at alpha 0.5 gives 40 percent; any fraction is cut off.
    const auto alphaPercent = static_cast<int>(static_cast<float>(layer.opacity) * alpha);
    graphics->DrawSpritePercent(picture, {0, 0, w, h}, destination, alphaPercent, layer.angle,
                                layer.scaleXPercent, layer.scaleYPercent);
  }
}

void Pg8Scene::DrawAndAdvance() {
  DrawPicture(currentStep_, 1.0f, nullptr);
  Advance();
}

void Pg8Scene::Advance() {
  const int count = stepCount();
  int i = currentStep_ + 1;
  while (true) {
    if (i >= count) {
      // Looping goes to step 0 even if that is a command step, for which DrawPicture draws
      // nothing; without the loop flag the scene stays where it is.
      i = loop_ != 0 ? 0 : currentStep_;
      break;
    }
    if (steps_[static_cast<size_t>(i)].IsPicture()) break;
    ++i;
  }
  // An index the interpreter left at the count stays there.
  currentStep_ = std::min(i, count);
}

int Pg8Scene::IsAtEnd() const {
  // With no pictures finalPicture_ is -1, so any current step counts as the end; command steps
  // after the last picture count as the end too.
  return currentStep_ + 1 >= stepCount() || currentStep_ >= finalPicture_ ? 1 : 0;
}

float Pg8Scene::GetProgress() const {
  if (stepCount() < 2 || IsAtEnd() != 0) return 1.0f;
  // Reached only with 2 or more steps, so the divisor is at least 1: index 2 of 5 steps gives 2 /
  // 4 = 0.5.
  return static_cast<float>(currentStep_) / static_cast<float>(stepCount() - 1);
}

}  // namespace zeq
