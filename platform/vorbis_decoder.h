// Decoding of one Ogg Vorbis stream from bytes fed to it piece by piece (libogg framing and
// libvorbis synthesis behind our own names). The caller owns the file and decides what to feed
// when; the decoder turns what it was given into planar float PCM, keeps sound the caller could
// not take for the next call, and after the end of the stream starts over for a stream that
// begins again with its headers, so a track loops without reopening.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace zeq::platform {

class VorbisDecoder {
 public:
  enum class Headers { kNeedData, kComplete, kBroken };
  enum class Step {
    kNeedData,     // everything fed so far is decoded and taken
    kSinkFull,     // the sink took less than it was offered; the rest waits
    kEndOfStream,  // the last page's sound is all taken
  };
  // Offered `frames` frames of planar float samples (channels() pointers); returns how many
  // frames it took from the start (0..frames).
  using PcmSink = std::function<int(const float* const* channels, int frames)>;

  VorbisDecoder();
  ~VorbisDecoder();
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;

  // Appends bytes to what the framing layer reads from.
  void Feed(std::span<const uint8_t> bytes);

  // Reads pages and packets fed so far until the identification, comment and setup headers are
  // in; then the decoder is ready for Decode.
  Headers ReadHeaders();
  int channels() const;
  int rate() const;

  // Decodes what has been fed, handing the sound to `sink`. Damaged pages and packets are
  // skipped. Only after ReadHeaders gave kComplete.
  Step Decode(const PcmSink& sink);

  // After kEndOfStream: forgets every byte fed and restarts the synthesis, so that feeding the
  // stream again from its first page plays it again; its three header packets are skipped.
  void Restart();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zeq::platform
