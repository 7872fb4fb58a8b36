/*
 * Turns a .ce8 image into a character's data, chooses the text for a game event and plays the
 * animations frame by frame. LoadCe8File reads the bytes and ParseCe8 checks them, hands the
 * unpacked pictures and sounds to the caches under their resource names and fills the members. The
 * two play methods share playingFrame: they draw through DrawAnimationFrame, step on, and let
 * SeekDrawnFrame pass over frames without a picture. AnimationLayerRect does the placement for
 * each layer drawn.
 */
#include "table/character_data.h"

#include <cmath>

#include "engine/graphics_device.h"
#include "engine/lzss.h"
#include "engine/sound_player.h"
#include "engine/texture_cache.h"
#include "platform/files.h"
#include "platform/random.h"

namespace zeq {
namespace {

// Both ends are inclusive, so events 10 to 27 can end without any line when the chances fail.
constexpr int kEventsWithoutFallbackFirst = 10;
constexpr int kEventsWithoutFallbackLast = 27;

// Truncated towards zero into `out`; false for a value no screen coordinate can be.
bool TruncatePixel(double value, int& out) {
  // The range test must come before the cast, since converting a double that does not fit an int
  // is undefined. The limit of 2^24 also leaves ample room to add several results without
  // overflowing.
  constexpr double kFarOff = 1 << 24;
  if (!std::isfinite(value) || value > kFarOff || value < -kFarOff) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

void CharacterData::ChooseEventLine(int event, int32_t& lineNumber, std::string& text) const {
  if (event < 0 || event >= static_cast<int>(kCe8EventCount)) return;
  const Ce8EventLines& lines = events[static_cast<size_t>(event)];
  const auto take = [&](const Ce8Line& line) {
    text = line.text;
    lineNumber = line.number;
  };
  // True when the line is taken.
  const auto tryLine = [&](const Ce8Line& line) {
    // The random number is drawn before the text is tested, so an empty line with a one in ten or
    // one in two chance still uses one up. A line with kAlways is taken even when its text is
    // empty.
    switch (static_cast<LineChance>(line.chance)) {
      case LineChance::kNever:
        text.clear();
        lineNumber = -1;
        return false;
      case LineChance::kOneInTen:
        if (platform::NextRandom() % 10 != 0 || line.text.empty()) return false;
        break;
      case LineChance::kOneInTwo:
        if (platform::NextRandom() % 10 >= 5 || line.text.empty()) return false;
        break;
      case LineChance::kAlways: break;
      default: return false;
    }
    take(line);
    return true;
  };
  for (size_t i = kCe8LinesPerEvent; i-- > 1;) {
    if (tryLine(lines[i])) return;
  }
  if (event < kEventsWithoutFallbackFirst || event > kEventsWithoutFallbackLast) {
    // The other events always speak when they have any text at all.
    for (const Ce8Line& line : lines) {
      if (!line.text.empty()) {
        take(line);
        return;
      }
    }
  }
  tryLine(lines[0]);
}

// Does not move when playingFrame is already on a picture, so callers step past the shown frame
// first. `stored` follows each step but never receives the end index: with 3 frames and no picture
// from 1 on, it stops at 2 while playingFrame reaches 3 and the result is true.
bool CharacterData::SeekDrawnFrame(const std::vector<Pg8Step>& frames, int* stored) {
  const int count = static_cast<int>(frames.size());
  while (playingFrame < count && !frames[static_cast<size_t>(playingFrame)].IsPicture()) {
    ++playingFrame;
    if (stored && playingFrame < count) *stored = playingFrame;
  }
  return playingFrame >= count;
}

// Each animation resumes from its own currentFrame. With frames picture, picture, no picture and
// currentFrame 1, the call draws frame 1, steps to 2, runs off the end at 3, resets both indices
// to 0 and returns 1.
int CharacterData::PlayAnimation(int index, const AnimationPair* offset, float alpha,
                                 const AnimationPair* scale) {
  const int count = static_cast<int>(animations.size());
  if (index < 0 || index >= count) index = profile.defaultAnimation;
  if (index < 0 || index >= count) return 0;
  Animation& animation = animations[static_cast<size_t>(index)];
  const std::vector<Pg8Step>& frames = animation.frames;
  playingFrameCount = static_cast<int>(frames.size());
  if (frames.empty()) return 0;
  playingFrame = animation.currentFrame < playingFrameCount ? animation.currentFrame : 0;
  if (frames[static_cast<size_t>(playingFrame)].IsPicture()) DrawAnimationFrame(index, offset, alpha, scale);
  // The last frame is not stepped past here. If it is a picture, SeekDrawnFrame stays on it, so it
  // is drawn again on each call and the result stays 0.
  if (playingFrame < playingFrameCount - 1) ++playingFrame;
  animation.currentFrame = playingFrame;
  if (!SeekDrawnFrame(frames, &animation.currentFrame)) return 0;
  playingFrame = 0;
  animation.currentFrame = 0;
  return 1;
}

// The position lives in playingFrame alone, which PlayAnimation and ParseCe8 also set; the
// animation's currentFrame is neither read nor changed.
int CharacterData::PlayCurrentAnimation(const AnimationPair* offset, float alpha,
                                        const AnimationPair* scale) {
  const int index = profile.currentAnimation;
  if (index < 0 || index >= static_cast<int>(animations.size())) return 0;
  const std::vector<Pg8Step>& frames = animations[static_cast<size_t>(index)].frames;
  playingFrameCount = static_cast<int>(frames.size());
  if (frames.empty()) return 0;
  if (playingFrame < 0 || playingFrame >= playingFrameCount) playingFrame = 0;
  if (frames[static_cast<size_t>(playingFrame)].IsPicture()) DrawAnimationFrame(index, offset, alpha, scale);
  if (playingFrame < playingFrameCount - 1) ++playingFrame;
  // Running off the end leaves the index there, so the next call starts from frame 0.
  return SeekDrawnFrame(frames, nullptr) ? 1 : 0;
}

// A 200 x 100 picture without scale or offsets gives left 300, right 500, top -1 - (50 - 300) =
// 249 and bottom 350 - 1 = 349.
std::optional<platform::RectI> AnimationLayerRect(int w, int h, const Pg8Resource& resource,
                                                  const Pg8Layer& layer, const AnimationPair* offset,
                                                  const AnimationPair* scale) {
  const double width = scale ? static_cast<double>(w) * scale->x : w;
  const double height = scale ? static_cast<double>(h) * scale->y : h;
  int left = 0, right = 0, top = 0, bottom = 0, layerX = 0, layerY = 0, moveX = 0, moveY = 0;
  if (!TruncatePixel(400 - width / 2, left) || !TruncatePixel(400 + width / 2, right) ||
      !TruncatePixel(height / 2 - 300, top) || !TruncatePixel(height / 2 + 300, bottom) ||
      !TruncatePixel(layer.x, layerX) || !TruncatePixel(layer.y, layerY) ||
      (offset && (!TruncatePixel(offset->x, moveX) || !TruncatePixel(offset->y, moveY)))) {
    return std::nullopt;
  }
  // One pixel above a centred placement.
  top = -1 - top;
  bottom -= 1;
  // Each offset was truncated by itself before the sum, so an `offset` of 10.9 moves the picture
  // by 10 whatever the fractions of the others.
  const int dx = resource.offsetX + layerX + moveX;
  const int dy = resource.offsetY + layerY + moveY;
  return platform::RectI{left + dx, top + dy, right + dx, bottom + dy};
}

void CharacterData::DrawAnimationFrame(int index, const AnimationPair* offset, float alpha,
                                       const AnimationPair* scale) {
  if (index < 0 || index >= static_cast<int>(animations.size())) return;
  const std::vector<Pg8Step>& frames = animations[static_cast<size_t>(index)].frames;
  playingFrameCount = static_cast<int>(frames.size());
  if (playingFrame < 0 || playingFrame >= playingFrameCount) return;
  for (const Pg8Layer& layer : frames[static_cast<size_t>(playingFrame)].layers) {
    // A layer that cannot be drawn is passed over by itself, and the remaining layers still appear
    // in their stored order.
    if (layer.resource < 0 || static_cast<size_t>(layer.resource) >= resources.size()) continue;
    const Pg8Resource& resource = resources[static_cast<size_t>(layer.resource)];
    if (resource.kind != kPg8PictureResource) continue;
    const TextureEntry* picture = GetTextureCache()->Use(resource.name);
    if (picture == nullptr) continue;
    const int w = picture->imageWidth, h = picture->imageHeight;
    const std::optional<platform::RectI> destination =
        AnimationLayerRect(w, h, resource, layer, offset, scale);
    int alphaPercent = 0;
    // An opacity of 80 at alpha 0.5 gives 40.
    if (!destination || !TruncatePixel(static_cast<double>(layer.opacity) * alpha, alphaPercent)) continue;
    // `scale` is already worked into the destination, while the layer's own angle and scale
    // percentages are passed on separately.
    GetGraphicsDevice()->DrawQuad(
        picture,
        QuadParams{
            {0, 0, w, h}, *destination, alphaPercent, layer.angle, layer.scaleXPercent, layer.scaleYPercent});
  }
}

bool ParseCe8(CharacterData& data, std::span<const uint8_t> image) {
  std::optional<Ce8File> file = ReadCe8File(image);
  if (!file) return false;
  for (Pg8Resource& resource : file->resources) {
    if (resource.HasData()) {
      // A resource that does not unpack is left unregistered without failing the parse;
      // DrawAnimationFrame then skips its layers if the cache has no picture of that name.
      std::optional<std::vector<uint8_t>> block = DecodeLzss(resource.packed, resource.unpackedSize);
      if (block && resource.kind == kPg8PictureResource) {
        GetTextureCache()->LoadFromMemory(resource.name, std::move(*block), kNamedTextureLevel);
      } else if (block) {
        GetSoundPlayer()->LoadFromMemory(resource.name, *block);
      }
    }
    resource.packed = {};
  }
  data.resources = std::move(file->resources);
  data.profile = std::move(file->profile);
  data.events = std::move(file->events);
  data.animations.clear();
  for (std::vector<Pg8Step>& frames : file->animations) data.animations.push_back({std::move(frames), 0});
  // An index left from earlier animations must not carry over into the new ones.
  data.playingFrameCount = 0;
  data.playingFrame = 0;
  return true;
}

int LoadCe8File(const std::filesystem::path& path, CharacterData& data) {
  std::optional<std::vector<uint8_t>> image = platform::ReadWholeFile(path);
  if (!image || image->empty() || !ParseCe8(data, *image)) return kCe8LoadFailed;
  return 0;
}

}  // namespace zeq
