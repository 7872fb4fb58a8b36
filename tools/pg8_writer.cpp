/*
 * Builds picture scenes as bytes in file order: header with the step count, two texts, picture
 * number, resource table, packed data, steps. WritePg8 passes one ByteWriter through the two
 * shared writers, so the order of its calls is the layout. The Make functions only prepare steps
 * for a caller to put in a scene.
 */
#include "tools/pg8_writer.h"

#include <algorithm>
#include <memory>

#include "engine/lzss_codec.h"
#include "tools/byte_writer.h"

namespace zeq::tools {

void WritePg8Resources(ByteWriter& out, const std::vector<Pg8ResourceSource>& resources) {
  const size_t count = std::min(resources.size(), kPg8ResourceCount);
  auto codec = std::make_unique<LzssCodec>();
  std::vector<Bytes> packed(count);
  for (size_t i = 0; i < count; ++i) {
    const Pg8ResourceSource& resource = resources[i];
    const bool hasData = resource.kind == kPg8PictureResource || resource.kind == kPg8SoundResource;
    // Packed before its record is written, since the record holds the packed size; the data waits
    // in `packed` until the whole table is out. Other kinds keep their name and offsets but get 0
    // for both sizes.
    if (hasData) packed[i] = codec->Encode(resource.data);
    out.I32(resource.kind);
    out.FixedString(resource.name, kPg8ResourceNameSize);
    out.U32(hasData ? static_cast<uint32_t>(resource.data.size()) : 0);
    out.U32(static_cast<uint32_t>(packed[i].size()));
    out.I32(resource.offsetX);
    out.I32(resource.offsetY);
  }
  out.Zeros((kPg8ResourceCount - count) * kPg8ResourceSize);
  for (const Bytes& data : packed) out.Bytes(data);
}

void WritePg8Steps(ByteWriter& out, const std::vector<Pg8Step>& steps) {
  for (const Pg8Step& step : steps) {
    out.I32(step.kind);
    for (const Pg8Layer& layer : step.layers) {
      out.I32(layer.resource);
      out.F32(layer.x);
      out.F32(layer.y);
      out.I32(layer.scaleXPercent);
      out.I32(layer.scaleYPercent);
      out.Zeros(4);
      out.I32(layer.angle);
      out.I32(layer.opacity);
    }
    // Fills the space between the end of the layers (4 bytes of kind, then the layer block) and
    // the command's offset.
    out.Zeros(kPg8CommandOffset - (4 + kPg8LayerCount * kPg8LayerSize));
    out.I32(step.command);
    out.I32(step.a);
    out.Zeros(8);
    out.I32(step.b);
    out.FixedString(step.text, kPg8TextSize);
  }
}

Bytes WritePg8(const Pg8SceneSource& scene) {
  ByteWriter out;
  out.Zeros(kPg8StepCountOffset);
  out.U32(static_cast<uint32_t>(scene.steps.size()));
  out.Zeros(kPg8HeaderSize - kPg8StepCountOffset - 4);
  out.FixedString(scene.caption, kPg8TextSize);
  out.FixedString(scene.openingText, kPg8TextSize);
  out.I32(scene.pictureNumber);
  WritePg8Resources(out, scene.resources);
  WritePg8Steps(out, scene.steps);
  return out.Take();
}

Pg8Step MakePg8PictureStep(int32_t emptyEntry) {
  Pg8Step step;
  step.kind = kPg8PictureStep;
  for (Pg8Layer& layer : step.layers) layer.resource = emptyEntry;
  return step;
}

Pg8Step MakePg8CommandStep(int32_t code, int32_t a, int32_t b, std::string text, int32_t emptyEntry) {
  // Starting from a picture step points every layer at `emptyEntry`; the kind then has to be set
  // back to 0.
  Pg8Step step = MakePg8PictureStep(emptyEntry);
  step.kind = 0;
  step.command = code;
  step.a = a;
  step.b = b;
  step.text = std::move(text);
  return step;
}

}  // namespace zeq::tools
