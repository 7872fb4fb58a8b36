// Ogg Vorbis files for the demo music tracks and the tests' fixtures, made with libvorbisenc.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zeq::platform {

struct OggVorbisSettings {
  // libvorbisenc's VBR quality, -0.1..1; 0.4 is about 128 kbps for 44.1 kHz stereo.
  float quality = 0.4f;
  uint32_t serial = 0x5A4551;
  // Pages are flushed once they hold this many bytes (0: libogg's own choice, about 4 KB).
  // Tests use a large value for pages that hold more than one wave buffer of sound.
  int pageBytes = 0;
};

// Interleaved 16-bit frames at `rate` with `channels` channels; an empty result when
// libvorbisenc refuses the format. The last page's granule position is the frame count.
std::vector<uint8_t> EncodeOggVorbis(std::span<const int16_t> samples, int rate, int channels,
                                     const OggVorbisSettings& settings = {});

}  // namespace zeq::platform
