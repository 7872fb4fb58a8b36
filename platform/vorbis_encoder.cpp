/*
 * Encodes interleaved samples in memory: headers first, then the sound in pieces through analysis,
 * bitrate management and Ogg paging into one byte vector. The writePages step runs after each
 * piece and once more after the end mark, so finished blocks leave the encoder as they become
 * ready. A final flush writes out whatever page is still being filled.
 */
#include "platform/vorbis_encoder.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace zeq::platform {
namespace {

void AppendPage(const ogg_page& page, std::vector<uint8_t>* out) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(std::span<const int16_t> samples, int rate, int channels,
                                     const OggVorbisSettings& settings) {
  std::vector<uint8_t> out;
  if (channels < 1 || rate < 1) return out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, settings.quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, static_cast<int>(settings.serial));

  ogg_packet id, commentPacket, setup;
  vorbis_analysis_headerout(&dsp, &comment, &id, &commentPacket, &setup);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &setup);
  ogg_page page;
  // The headers stand on pages of their own, so the sound starts on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, &out);

  const auto writePages = [&] {
    ogg_packet packet;
    // One piece may complete several blocks or none, so each level is drained until it reports
    // nothing more.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        for (;;) {
          const int got = settings.pageBytes > 0 ? ogg_stream_pageout_fill(&stream, &page, settings.pageBytes)
                                                 : ogg_stream_pageout(&stream, &page);
          if (got == 0) break;
          AppendPage(page, &out);
        }
      }
    }
  };

  // Integer division drops a trailing partial frame: 5 stereo samples make 2 frames.
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  constexpr size_t kPieceFrames = 1024;
  for (size_t at = 0; at < frames; at += kPieceFrames) {
    // 2500 frames go in as 1024, 1024 and 452.
    const size_t count = std::min(kPieceFrames, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
      for (int c = 0; c < channels; ++c) {
        // Dividing by 32768 maps -32768 to -1.0 and keeps 32767 just below 1.0.
        buffer[c][i] = samples[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    writePages();
  }
  // A count of zero tells libvorbis that the input is over; the drain after it yields the
  // remaining blocks.
  vorbis_analysis_wrote(&dsp, 0);  // end of stream
  writePages();
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, &out);

  // The info is cleared last because the dsp state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace zeq::platform
