// Ogg Vorbis fixtures for the music tests: tones encoded by the game's own encoder, and the
// measurements the tests make on what was played.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/vorbis_encoder.h"
#include "tools/bytes.h"

namespace zeq::testing {

// `frames` frames of a sine at `hz` and `amplitude` (of full scale) in every channel.
std::vector<int16_t> SineFrames(size_t frames, double hz, double amplitude, int rate, int channels);
// The same tone encoded as Ogg Vorbis.
tools::Bytes SineOgg(size_t frames, double hz, double amplitude, int rate = 44100, int channels = 2,
                     const platform::OggVorbisSettings& settings = {});

// Sets the checksum of the Ogg page starting at `offset` to match its bytes, so a test can change
// a page's content and still have it read.
void RewriteOggPageChecksum(std::vector<uint8_t>& file, size_t offset);
// Offset of the first byte of the first packet on the first page (the identification header).
constexpr size_t kOggFirstPacketOffset = 28;

// Root mean square of channel `channel` of interleaved frames [first, first + count), as a
// fraction of full scale.
double ChannelRms(std::span<const int16_t> samples, int channels, int channel, size_t first, size_t count);
// Amplitude (fraction of full scale) of the component at `hz` in channel 0 of those frames
// (Goertzel), so two tones played together can be told apart.
double ToneLevel(std::span<const int16_t> samples, int channels, int rate, double hz, size_t first,
                 size_t count);

}  // namespace zeq::testing
