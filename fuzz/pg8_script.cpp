// The picture scenes' command interpreter over arbitrary scripts: the input becomes a scene of
// picture and command steps (any code, parameters and texts) and the clicks of a bounded number
// of updates, drawing skipped. Every update must keep the index within the steps and return.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input_state.h"
#include "engine/pg8_scene.h"
#include "platform/clock.h"
#include "tools/pg8_writer.h"

namespace {

constexpr size_t kBytesPerStep = 6;
constexpr int kUpdates = 400;

// Small parameters, and the extremes of the field.
int32_t Parameter(uint8_t byte) {
  if (byte == 0x80) return INT32_MIN;
  if (byte == 0x7F) return INT32_MAX;
  return static_cast<int8_t>(byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t clickBytes = size / 4;
  const uint8_t* clicks = data;
  const uint8_t* script = data + clickBytes;
  const size_t scriptSize = size - clickBytes;

  zeq::tools::Pg8SceneSource source;
  for (size_t at = 0; at + kBytesPerStep <= scriptSize && source.steps.size() < 64; at += kBytesPerStep) {
    const uint8_t* s = script + at;
    zeq::Pg8Step step = zeq::tools::MakePg8CommandStep(s[1] % 12, Parameter(s[2]), Parameter(s[3]), {}, 255);
    if (s[0] % 3 == 0) step.kind = zeq::kPg8PictureStep;
    // Short texts of any bytes, lead bytes without their trail byte among them.
    for (int i = 0; i < s[4] % 4; ++i) step.text.push_back(static_cast<char>(s[5] + 0x41 * i));
    source.steps.push_back(step);
  }
  if (scriptSize % 2 == 1) source.openingText = "ab";

  zeq::platform::UseManualClock(0);
  zeq::Pg8Scene scene;
  scene.Parse(zeq::tools::WritePg8(source));
  zeq::InputState* input = zeq::GetInputState();
  for (int update = 0; update < kUpdates; ++update) {
    const size_t bit = static_cast<size_t>(update) % (clickBytes * 8 + 1);
    input->leftClicked = bit < clickBytes * 8 ? (clicks[bit / 8] >> (bit % 8)) & 1 : 1;
    scene.Update();
    if (scene.currentStep() < 0 || scene.currentStep() > scene.stepCount()) std::abort();
    input->EndStep();
    zeq::platform::AdvanceManualClock(30);
    if (update == kUpdates / 2 && (size & 1) != 0) scene.Restart(1);
  }
  return 0;
}
