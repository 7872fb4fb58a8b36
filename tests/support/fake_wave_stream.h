// Music streams for tests: while a FakeWaveStreams is alive, every stream the game opens is a
// fake that keeps its queued buffers until the test plays them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/wave_stream.h"

namespace zeq::testing {

// What the game did with one stream; it outlives the stream the game closed.
class FakeWaveStream {
 public:
  FakeWaveStream(int rate, int channels, platform::WaveStream::DoneCallback done);

  // Plays the oldest queued buffer (its samples go to played()) and reports it done; false
  // when nothing is queued.
  bool PlayNext();
  void PlayAll();
  size_t QueuedCount() const { return queue.size(); }

  int rate;
  int channels;
  platform::WaveStream::DoneCallback done;
  std::deque<std::vector<int16_t>> queue;
  std::vector<int16_t> played;
  int resets = 0;
  bool closed = false;
};

// Installs the fake opener for its lifetime and lists every stream opened meanwhile.
class FakeWaveStreams {
 public:
  FakeWaveStreams();
  ~FakeWaveStreams();
  FakeWaveStreams(const FakeWaveStreams&) = delete;
  FakeWaveStreams& operator=(const FakeWaveStreams&) = delete;

  size_t size() const { return streams_.size(); }
  FakeWaveStream& operator[](size_t i) { return *streams_[i]; }
  FakeWaveStream& back() { return *streams_.back(); }

 private:
  std::vector<std::shared_ptr<FakeWaveStream>> streams_;
};

}  // namespace zeq::testing
