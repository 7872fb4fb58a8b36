// What the WAV decoder and the music streams share about SDL's format converter.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace zeq::platform {

// The resampler loses samples when it is handed a long buffer at once, so sound goes in at
// most 256 frames at a time (fewer for low rates, so that no piece grows into a huge output).
inline int ConversionPieceFrames(int rate) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{256} * rate / kAudioRate, 1, 256));
}

// Everything the converter has ready, appended to `out`; false when it fails.
inline bool DrainConverter(SDL_AudioStream* stream, std::vector<int16_t>* out) {
  int16_t piece[4096];
  for (;;) {
    const int got = SDL_AudioStreamGet(stream, piece, static_cast<int>(sizeof piece));
    if (got < 0) return false;
    if (got == 0) return true;
    out->insert(out->end(), piece, piece + got / 2);
  }
}

}  // namespace zeq::platform
