/*
 * Decodes a picture scene front to back with one shared reader. The step count comes from the
 * header but is used last, since the steps begin wherever the packed resource data ends.
 * ReadPg8Resources and ReadPg8Steps both move the caller's reader on, so they must run in that
 * order. Packed data is not copied, so the input bytes must outlive the resources.
 */
#include "engine/pg8_file.h"

#include <cmath>
#include <cstring>

#include "engine/lzss.h"
#include "platform/byte_reader.h"
#include "platform/files.h"

namespace zeq {
namespace {

// A NUL-terminated field: false (and the reader failed) when the field holds no NUL.
bool ReadTerminated(platform::ByteReader& in, size_t size, std::string& out) {
  const std::span<const uint8_t> field = in.Bytes(size);
  if (field.empty()) return false;
  const void* nul = std::memchr(field.data(), 0, field.size());
  if (nul == nullptr) {
    in.Fail();
    return false;
  }
  // Bytes after the first NUL are dropped, and a field that starts with NUL gives an empty string.
  out.assign(reinterpret_cast<const char*>(field.data()), static_cast<const uint8_t*>(nul) - field.data());
  return true;
}

Pg8Layer ReadLayer(platform::ByteReader& in) {
  Pg8Layer layer;
  layer.resource = in.I32();
  layer.x = in.F32();
  layer.y = in.F32();
  layer.scaleXPercent = in.I32();
  layer.scaleYPercent = in.I32();
  in.Skip(4);
  layer.angle = in.I32();
  layer.opacity = in.I32();
  const bool known = layer.resource >= 0 && static_cast<size_t>(layer.resource) < kPg8ResourceCount;
  // A bad layer is switched off instead of failing the whole read; its other fields keep the
  // values read.
  if (!known || !std::isfinite(layer.x) || !std::isfinite(layer.y)) layer.resource = kPg8NoResource;
  return layer;
}

}  // namespace

std::optional<std::vector<Pg8Resource>> ReadPg8Resources(platform::ByteReader& in) {
  if (!in.Has(kPg8ResourceTableSize)) return std::nullopt;
  std::vector<Pg8Resource> resources(kPg8ResourceCount);
  std::vector<uint32_t> packedSizes(kPg8ResourceCount);
  for (size_t i = 0; i < kPg8ResourceCount; ++i) {
    Pg8Resource& resource = resources[i];
    platform::ByteReader record = in.Sub(kPg8ResourceSize);
    resource.kind = record.I32();
    if (resource.HasData()) {
      if (!ReadTerminated(record, kPg8ResourceNameSize, resource.name)) return std::nullopt;
      resource.name = std::string(platform::BareFileName(resource.name));
    } else {
      // An empty entry's name is passed over unread, so a missing NUL there does not reject the
      // table.
      record.Skip(kPg8ResourceNameSize);
    }
    resource.unpackedSize = record.U32();
    packedSizes[i] = record.U32();
    resource.offsetX = record.I32();
    resource.offsetY = record.I32();
    if (!record.Ok()) return std::nullopt;
    if (resource.HasData() && resource.unpackedSize > MaxLzssUnpackedSize(packedSizes[i]))
      return std::nullopt;
  }
  // Empty entries have no data: the next resource's bytes follow directly.
  for (size_t i = 0; i < kPg8ResourceCount; ++i) {
    // A packed size recorded for an empty entry is ignored; consuming it would shift every later
    // stream and the steps.
    if (!resources[i].HasData()) continue;
    if (!in.Has(packedSizes[i])) return std::nullopt;
    resources[i].packed = in.Bytes(packedSizes[i]);
  }
  if (!in.Ok()) return std::nullopt;
  return resources;
}

std::optional<std::vector<Pg8Step>> ReadPg8Steps(platform::ByteReader& in, uint64_t count, Pg8StepText text) {
  // Checked before the vector is sized, so a count larger than the input can hold fails without
  // allocating for it.
  if (!in.Has(count * kPg8StepSize)) return std::nullopt;
  std::vector<Pg8Step> steps(static_cast<size_t>(count));
  for (Pg8Step& step : steps) {
    // A reader of its own for each step keeps the next one 696 bytes on, even when the text is
    // left unread.
    platform::ByteReader record = in.Sub(kPg8StepSize);
    step.kind = record.I32();
    for (Pg8Layer& layer : step.layers) layer = ReadLayer(record);
    // The layers end at 4 + 12 * 32 = 388, so this skips 32 bytes to reach the command at 420.
    record.Skip(kPg8CommandOffset - (4 + kPg8LayerCount * kPg8LayerSize));
    step.command = record.I32();
    step.a = record.I32();
    record.Skip(8);
    step.b = record.I32();
    if (text == Pg8StepText::kChecked && !ReadTerminated(record, kPg8TextSize, step.text))
      return std::nullopt;
    if (!record.Ok()) return std::nullopt;
  }
  return steps;
}

void NormalisePg8Opacities(std::vector<Pg8Step>& steps) {
  for (Pg8Step& step : steps) {
    for (Pg8Layer& layer : step.layers) {
      // The range test matters: 50 AND 100 would give 32, so valid values must stay untouched. The
      // AND can only keep bits of 100, so 150 becomes 4 and no result leaves 0..100.
      if (layer.opacity < 0 || layer.opacity > 100) layer.opacity &= 100;
    }
  }
}

std::optional<Pg8File> ReadPg8File(std::span<const uint8_t> image) {
  platform::ByteReader in(image);
  in.Skip(kPg8StepCountOffset);
  const uint32_t stepCount = in.U32();
  in.Skip(kPg8HeaderSize - kPg8StepCountOffset - 4);
  Pg8File file;
  if (!ReadTerminated(in, kPg8TextSize, file.caption) ||
      !ReadTerminated(in, kPg8TextSize, file.openingText)) {
    return std::nullopt;
  }
  file.pictureNumber = in.I32();
  std::optional<std::vector<Pg8Resource>> resources = ReadPg8Resources(in);
  if (!resources) return std::nullopt;
  std::optional<std::vector<Pg8Step>> steps = ReadPg8Steps(in, stepCount, Pg8StepText::kChecked);
  if (!steps) return std::nullopt;
  file.resources = std::move(*resources);
  file.steps = std::move(*steps);
  // Applied here and not in ReadLayer, so other callers of ReadPg8Steps get the opacities as
  // stored.
  NormalisePg8Opacities(file.steps);
  return file;
}

}  // namespace zeq
