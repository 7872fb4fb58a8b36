// A character's decoded .ce8 file: its resources (registered with the texture cache and the
// sound player when the file is parsed), profile, message table and animations, with the
// choice of a line for a game event and the playing and drawing of the animations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/draw_types.h"
#include "table/ce8_file.h"

namespace zeq {

// The failure result of LoadCe8File.
constexpr int kCe8LoadFailed = static_cast<int>(0x80004005u);

// An offset in pixels added to an animation's layers, or the factors its pictures' sizes are
// multiplied by.
struct AnimationPair {
  float x = 0;
  float y = 0;
};

class CharacterData {
 public:
  struct Animation {
    std::vector<Pg8Step> frames;
    int currentFrame = 0;
  };

  // Chooses the line of `event` (0..29; other events choose nothing) by its lines' chances:
  // its number into `lineNumber` and its text into `text`. Lines tried with chance 0 empty the
  // text and set the number to -1; when no line is taken both keep what they hold then.
  void ChooseEventLine(int event, int32_t& lineNumber, std::string& text) const;

  // Draws one frame of animation `index` (one outside the animations plays the default) and
  // advances it; 1 when it wrapped to frame 0. An animation that ends on a drawn frame holds it.
  int PlayAnimation(int index, const AnimationPair* offset, float alpha, const AnimationPair* scale);
  // The same for the profile's current animation, which keeps only the playing frame index.
  int PlayCurrentAnimation(const AnimationPair* offset, float alpha, const AnimationPair* scale);
  // Draws the playing frame of animation `index`; nothing for an index or frame out of range.
  void DrawAnimationFrame(int index, const AnimationPair* offset, float alpha, const AnimationPair* scale);

  std::vector<Pg8Resource> resources;  // kinds, names and offsets; the packed bytes are gone
  Ce8Profile profile;
  std::array<Ce8EventLines, kCe8EventCount> events;
  std::vector<Animation> animations;
  int playingFrameCount = 0;
  int playingFrame = 0;

 private:
  // Step 5 of playing: from the frame just shown on to the next drawn frame; true when the
  // animation ran off its end instead.
  bool SeekDrawnFrame(const std::vector<Pg8Step>& frames, int* stored);
};

// Reads the file at `path` whole and parses it into `data`: 0, or kCe8LoadFailed when the
// file does not read, is empty or fails a check (then `data` is left as it was).
int LoadCe8File(const std::filesystem::path& path, CharacterData& data);
// Registers the file's pictures (purge level 2) and sounds and fills `data`; false, with
// nothing registered and `data` untouched, when the image fails a check.
bool ParseCe8(CharacterData& data, std::span<const uint8_t> image);

// Where an animation layer's picture of w x h pixels lands: centred one pixel above the screen
// centre, scaled by `scale`, moved by the resource's, the layer's and `offset`'s offsets
// (truncated). nullopt when a value is not a finite number or lies far off any screen.
std::optional<platform::RectI> AnimationLayerRect(int w, int h, const Pg8Resource& resource,
                                                  const Pg8Layer& layer, const AnimationPair* offset,
                                                  const AnimationPair* scale);

}  // namespace zeq
