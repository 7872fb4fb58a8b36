#include "tools/demo_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio.h"

namespace zeq::tools {
namespace {

// Every sound the game plays by name is in the demo data, is a WAV the player can decode, is
// audible and short.
TEST(DemoSoundsTest, EverySoundTheGamePlaysIsThereAndAudible) {
  DemoDataSet data;
  AddDemoSoundEffects(data);
  const char* names[] = {"zeq_wav01.wav", "zeq_wav02.wav", "zeq_wav03.wav", "zeq_wav04.wav", "zeq_wav05.wav",
                         "zeq_wav06.wav", "zeq_wav09.wav", "zeq_wav10.wav", "zeq_wav20.wav", "zeq_wav21.wav",
                         "zeq_wav22.wav", "zeq_wav30.wav", "zeq_wav31.wav", "zeq_wav32.wav", "zeq_wav34.wav",
                         "zeq_wav41.wav", "zeq_wav42.wav"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ASSERT_EQ(data.baseArchive.count(name), 1u);
    auto clip = platform::DecodeWav(data.baseArchive.at(name));
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->FrameCount(), 0u);
    EXPECT_LT(clip->FrameCount(), 2u * platform::kAudioRate);
    int peak = 0;
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);
    EXPECT_LE(std::abs(static_cast<int>(clip->samples.back())), 64);  // ends without a click
  }
}

}  // namespace
}  // namespace zeq::tools
