// .pa8 animations as the sprite manager loads and draws them, cel by cel, from a loose file or
// the base archive. The first byte picks the way in (bit 0: packed), the frame skip (bits 1-2)
// and the offset of the draws (bit 3). The rest is the file's 72-byte header, then its frames:
// the 134 KB image table between them (which the manager does not read) is spliced in as
// zeros, so that short inputs reach the frames.
#include "engine/sprite_animation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/pa8_file.h"
#include "engine/texture_cache.h"
#include "fuzz/offscreen_game.h"
#include "platform/image.h"

namespace {

zeq::fuzz::OffscreenGame* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static zeq::fuzz::OffscreenGame offscreen(argc, argv, "sprite_animation", 64);
  game = &offscreen;
  // The picture the seeds' cels name: larger than a texture, so cels cross tiles.
  game->Keep("zeq_cursor.png", zeq::platform::EncodePng(zeq::platform::Image(100, 70, 0xFF20A040u)));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 + zeq::kPa8HeaderSize) return 0;
  const uint8_t mode = data[0];
  std::vector<uint8_t> file(data + 1, data + 1 + zeq::kPa8HeaderSize);
  file.resize(zeq::kPa8FramesOffset, 0);
  file.insert(file.end(), data + 1 + zeq::kPa8HeaderSize, data + size);
  game->Serve("fuzz.pa8", file.data(), file.size(), (mode & 1) != 0);

  zeq::SpriteAnimationManager* animations = zeq::GetSpriteAnimationManager();
  const uint32_t skip = (mode >> 1) & 3;
  const int offset = (mode & 8) != 0 ? -37 : 0;
  game->Frame([&] {
    // The first call loads; then every frame once (at most 40) and the empty call after the last.
    animations->DrawStepAt("fuzz.pa8", offset, offset, skip);
    const size_t frames = std::min<size_t>(animations->Find("fuzz.pa8")->frames.size(), 40);
    for (size_t step = 0; step <= frames; ++step) animations->DrawStepAt("fuzz.pa8", offset, offset, skip);
    animations->Rewind("fuzz.pa8");
    animations->DrawStep("fuzz.pa8", 0);
  });
  // Animations stay for the run and their pictures until a purge: start afresh.
  zeq::DeleteSpriteAnimationManager();
  zeq::GetTextureCache()->Purge(0);
  return 0;
}
