/*
 * Plays frame animations whose only clock is the draw call. DrawStepAt loads an unknown name;
 * otherwise it draws the cels of the current frame through DrawCel, which takes each picture from
 * the texture cache and passes it to the graphics device, and then moves the frame index on. The
 * position is kept per name, so two callers drawing the same name share it and the animation runs
 * faster.
 */
#include "engine/sprite_animation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "engine/quad_drawer.h"
#include "engine/texture_cache.h"

namespace zeq {
namespace {

std::unique_ptr<SpriteAnimationManager> gSpriteAnimationManager;

// .pa8 cels are placed relative to the screen centre.
constexpr int kCentreX = 400;
constexpr int kCentreY = 300;

void DrawCel(const Pa8Cel& cel, int dx, int dy) {
  // The texture cache binds the picture; one that cannot be had draws nothing.
  const TextureEntry* picture = GetTextureCache()->Use(cel.texture);
  if (picture == nullptr) return;
  CelQuadParams params;
  params.source = {cel.source.left, cel.source.top, cel.source.right, cel.source.bottom};
  // 64-bit sums: positions from the file may sit anywhere in the int32 range.
  const auto place = [](int32_t edge, int centre, int offset) {
    // An edge of -50 with centre 400 and offset 10 lands at 360; an edge of 2147483647 stays there
    // instead of overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{edge} + centre + offset, INT32_MIN, INT32_MAX));
  };
  params.destination = {place(cel.destination.left, kCentreX, dx), place(cel.destination.top, kCentreY, dy),
                        place(cel.destination.right, kCentreX, dx),
                        place(cel.destination.bottom, kCentreY, dy)};
  params.alphaPercent = cel.alphaPercent;
  params.angle = cel.angle;
  params.scale = cel.scale;
  GetGraphicsDevice()->DrawAnimationCel(picture, params);
}

}  // namespace

int SpriteAnimationManager::Load(std::string_view name) {
  if (animations_.find(name) != animations_.end()) return 1;
  SpriteAnimation& animation = animations_[std::string(name)];
  animation.name = std::string(name);
  animation.playing = 1;
  std::optional<Pa8File> file;
  if (auto bytes = GetArchive()->LoadFile(name)) file = ParsePa8(*bytes);
  if (!file) return 0;
  animation.imageCount = static_cast<uint32_t>(file->images.size());
  animation.frames = std::move(file->frames);
  return 1;
}

int SpriteAnimationManager::DrawStepAt(std::string_view name, int dx, int dy, uint32_t skip) {
  auto found = animations_.find(name);
  if (found == animations_.end()) {
    Load(name);
    return 0;
  }
  SpriteAnimation& animation = found->second;
  // playing is 0 just after the last frame was drawn: this is the blank call, and it only puts the
  // animation back to frame 0.
  if (animation.playing == 0) {
    animation.playing = 1;
    animation.currentFrame = 0;
    return 0;
  }
  const uint64_t frameCount = animation.frames.size();
  if (animation.currentFrame < frameCount) {
    for (const Pa8Cel& cel : animation.frames[animation.currentFrame].cels) {
      if (!cel.texture.empty()) DrawCel(cel, dx, dy);
    }
  }
  // With 3 frames and skip 1 the calls draw frames 0 and 2; next is then 4 and the end is
  // reported. The 64-bit sum keeps a skip of 4294967295 from wrapping back to frame 0. An
  // animation without frames reaches the end here as well.
  const uint64_t next = uint64_t{animation.currentFrame} + 1 + skip;
  if (next < frameCount) {
    animation.currentFrame = static_cast<uint32_t>(next);
    return 0;
  }
  animation.currentFrame = 0;
  animation.playing = 0;
  return 1;
}

// playing is left alone, so straight after the end the blank call still comes before frame 0.
int SpriteAnimationManager::Rewind(std::string_view name) {
  auto found = animations_.find(name);
  if (found == animations_.end()) return 0;
  found->second.currentFrame = 0;
  return 1;
}

const SpriteAnimation* SpriteAnimationManager::Find(std::string_view name) const {
  auto found = animations_.find(name);
  return found != animations_.end() ? &found->second : nullptr;
}

SpriteAnimationManager* GetSpriteAnimationManager() {
  if (gSpriteAnimationManager == nullptr)
    gSpriteAnimationManager = std::make_unique<SpriteAnimationManager>();
  return gSpriteAnimationManager.get();
}

void DeleteSpriteAnimationManager() { gSpriteAnimationManager.reset(); }

}  // namespace zeq
