// The .ce8 reader on arbitrary bytes: as a whole file, and with the fixed 72 KB resource table
// taken from the input's first bytes and spliced after the header, so that short inputs reach
// the profile, the message table and the animations too. A file that reads is then played:
// every event's line choice and every animation's frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "table/ce8_file.h"
#include "table/character_data.h"

namespace {

void Play(const std::optional<zeq::Ce8File>& file) {
  if (!file) return;
  zeq::CharacterData data;
  data.profile = file->profile;
  data.events = file->events;
  for (const auto& frames : file->animations) data.animations.push_back({frames, 0});
  int32_t number = 0;
  std::string text;
  for (int event = -1; event <= 30; ++event) data.ChooseEventLine(event, number, text);
  const int count = static_cast<int>(data.animations.size());
  for (int index = -1; index <= count && index < 8; ++index) {
    for (int call = 0; call < 4; ++call) data.PlayAnimation(index, nullptr, 1.0f, nullptr);
  }
  data.PlayCurrentAnimation(nullptr, 1.0f, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zeq::platform::SeedRandom(static_cast<uint32_t>(size));
  Play(zeq::ReadCe8File({data, size}));
  // The first 4 bytes give the animation count; the next 284 bytes are copied into every record
  // of the table; the rest is the packed data, the profile, the messages and the animations.
  constexpr size_t kCount = 4, kRecord = zeq::kPg8ResourceSize;
  if (size < kCount + kRecord) return 0;
  std::vector<uint8_t> spliced(zeq::kCe8DataOffset, 0);
  std::copy_n(data, kCount, spliced.begin() + zeq::kCe8AnimationCountOffset);
  for (size_t i = 0; i < zeq::kPg8ResourceCount; ++i)
    std::copy_n(data + kCount, kRecord, spliced.begin() + zeq::kCe8ResourceTableOffset + i * kRecord);
  spliced.insert(spliced.end(), data + kCount + kRecord, data + size);
  Play(zeq::ReadCe8File(spliced));
  return 0;
}
