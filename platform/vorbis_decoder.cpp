/*
 * Bytes go into libogg's sync state, come out as pages, pass through the stream state as packets
 * and reach libvorbis, whose PCM Decode offers to the sink. ReadHeaders must finish first, because
 * it sets up the stream state from the first page and the synthesis from the three headers. Both
 * functions drain what is already buffered before they pull another page, so they can stop for
 * lack of bytes and resume at the next call.
 */
#include "platform/vorbis_decoder.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

namespace zeq::platform {

struct VorbisDecoder::State {
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  ogg_page page{};
  ogg_packet packet{};
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  bool streamOpen = false;     // stream state, info and comment initialised
  bool synthesisOpen = false;  // dsp state and block initialised
  bool broken = false;
  int headersRead = 0;
  int headersToSkip = 0;
  bool lastPageIn = false;  // the page marked end-of-stream has gone into the stream state

  // The next page from the bytes fed, past any damaged stretch; false when more bytes are needed.
  bool NextPage() {
    for (;;) {
      // A negative result means bytes were skipped to regain sync, so the search goes on; only
      // zero asks for more input.
      const int result = ogg_sync_pageout(&sync, &page);
      if (result > 0) return true;
      if (result == 0) return false;
    }
  }
};

VorbisDecoder::VorbisDecoder() : state_(std::make_unique<State>()) { ogg_sync_init(&state_->sync); }

VorbisDecoder::~VorbisDecoder() {
  State& s = *state_;
  // Teardown follows how far ReadHeaders got, and the info outlives the dsp state, which points to
  // it.
  if (s.synthesisOpen) {
    vorbis_block_clear(&s.block);
    vorbis_dsp_clear(&s.dsp);
  }
  if (s.streamOpen) {
    ogg_stream_clear(&s.stream);
    vorbis_comment_clear(&s.comment);
    vorbis_info_clear(&s.info);
  }
  ogg_sync_clear(&s.sync);
}

void VorbisDecoder::Feed(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  char* buffer = ogg_sync_buffer(&state_->sync, static_cast<long>(bytes.size()));
  if (buffer == nullptr) return;
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&state_->sync, static_cast<long>(bytes.size()));
}

VorbisDecoder::Headers VorbisDecoder::ReadHeaders() {
  State& s = *state_;
  if (s.broken) return Headers::kBroken;
  if (s.synthesisOpen) return Headers::kComplete;
  for (;;) {
    while (s.streamOpen && s.headersRead < 3) {
      const int result = ogg_stream_packetout(&s.stream, &s.packet);
      if (result == 0) break;
      if (result < 0 || vorbis_synthesis_headerin(&s.info, &s.comment, &s.packet) != 0) {
        s.broken = true;
        return Headers::kBroken;
      }
      ++s.headersRead;
    }
    if (s.headersRead == 3) {
      if (vorbis_synthesis_init(&s.dsp, &s.info) != 0) {
        s.broken = true;
        return Headers::kBroken;
      }
      vorbis_block_init(&s.dsp, &s.block);
      s.synthesisOpen = true;
      return Headers::kComplete;
    }
    if (!s.NextPage()) return Headers::kNeedData;
    if (!s.streamOpen) {
      // The first page's serial number picks the logical stream that all later pages must match.
      ogg_stream_init(&s.stream, ogg_page_serialno(&s.page));
      vorbis_info_init(&s.info);
      vorbis_comment_init(&s.comment);
      s.streamOpen = true;
    }
    ogg_stream_pagein(&s.stream, &s.page);  // a page of another stream is refused and skipped
  }
}

int VorbisDecoder::channels() const { return state_->synthesisOpen ? state_->info.channels : 0; }
int VorbisDecoder::rate() const { return state_->synthesisOpen ? static_cast<int>(state_->info.rate) : 0; }

VorbisDecoder::Step VorbisDecoder::Decode(const PcmSink& sink) {
  State& s = *state_;
  if (!s.synthesisOpen) return Step::kNeedData;
  for (;;) {
    float** pcm = nullptr;
    for (int frames; (frames = vorbis_synthesis_pcmout(&s.dsp, &pcm)) > 0;) {
      // A sink that takes 300 of 1024 frames leaves 724 in the synthesis, and the next call offers
      // those before it decodes another packet.
      const int took = std::clamp(sink(pcm, frames), 0, frames);
      vorbis_synthesis_read(&s.dsp, took);
      if (took < frames) return Step::kSinkFull;
    }
    const int result = ogg_stream_packetout(&s.stream, &s.packet);
    if (result > 0) {
      if (s.headersToSkip > 0) {
        --s.headersToSkip;
      } else if (vorbis_synthesis(&s.block, &s.packet) == 0) {
        vorbis_synthesis_blockin(&s.dsp, &s.block);
      }
      continue;
    }
    if (result < 0) continue;  // a gap in the packets: go on after it
    // Tested only once the stream state has no packet left, so the last page's own packets are
    // decoded first.
    if (s.lastPageIn) return Step::kEndOfStream;
    if (!s.NextPage()) return Step::kNeedData;
    if (ogg_stream_pagein(&s.stream, &s.page) == 0 && ogg_page_eos(&s.page)) s.lastPageIn = true;
  }
}

void VorbisDecoder::Restart() {
  State& s = *state_;
  ogg_sync_reset(&s.sync);
  // The reset keeps the serial number, so the replayed stream must carry the same one for its
  // pages to be accepted.
  if (s.streamOpen) ogg_stream_reset(&s.stream);
  if (s.synthesisOpen) vorbis_synthesis_restart(&s.dsp);
  s.headersToSkip = 3;
  s.lastPageIn = false;
}

}  // namespace zeq::platform
