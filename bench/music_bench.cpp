// The music worker's decoding: a whole pass through the densest demo track ("play.ogg", 53 s),
// with a fade running so that the volume ramp is applied to every sample. The counter is
// seconds of music decoded per CPU second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ogg_stream_player.h"
#include "platform/vorbis_encoder.h"
#include "platform/wave_stream.h"
#include "tools/demo_music.h"

namespace {

class CountingStream final : public zeq::platform::WaveStream {
 public:
  CountingStream(DoneCallback done, size_t* frames) : done_(std::move(done)), frames_(frames) {}
  bool Write(std::span<const int16_t> samples) override {
    *frames_ += samples.size() / 2;
    done_();
    return true;
  }
  void Reset() override {}

 private:
  DoneCallback done_;
  size_t* frames_;
};

const zeq::tools::Bytes& PlayTrack() {
  static const zeq::tools::Bytes file = [] {
    const auto tracks = zeq::tools::DemoTracks();
    const auto& song = tracks.back().song;
    return zeq::platform::EncodeOggVorbis(zeq::tools::RenderSong(song), song.rate, 2,
                                          zeq::platform::OggVorbisSettings{zeq::tools::kDemoMusicQuality});
  }();
  return file;
}

void DecodeDemoTrackWithFade(benchmark::State& state) {
  const zeq::tools::Bytes& file = PlayTrack();
  size_t frames = 0;
  zeq::platform::SetWaveStreamOpener([&](int, int, zeq::platform::WaveStream::DoneCallback done) {
    return std::make_unique<CountingStream>(std::move(done), &frames);
  });
  size_t total = 0;
  for (auto _ : state) {
    frames = 0;
    zeq::OggStreamPlayer player(zeq::OggStreamPlayer::Worker::kManual);
    player.OpenImage(file);
    player.Start();
    player.FadeTo(60000, 0, 1);  // a ramp longer than the track: every sample scaled and stepped
    const int loops = player.loopCount();
    while (player.loopCount() > loops - 2 && player.RunPass()) {
    }
    total += frames;
  }
  zeq::platform::SetWaveStreamOpener({});
  state.counters["music_s_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(total) / 44100, benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeDemoTrackWithFade)->Unit(benchmark::kMillisecond);

}  // namespace
