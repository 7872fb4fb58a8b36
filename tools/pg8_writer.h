// Writes .pg8 picture scenes (the layout is described with the reader, engine/pg8_file.h):
// every picture and sound is packed with the LZSS codec. The resource table and the steps are
// written by functions of their own, which the character file's writer shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/pg8_file.h"
#include "tools/bytes.h"

namespace zeq::tools {

class ByteWriter;

// One resource as its writer knows it: the unpacked picture or WAV file.
struct Pg8ResourceSource {
  int32_t kind = 0;  // kPg8PictureResource, kPg8SoundResource, other: an empty entry
  std::string name;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  Bytes data;
};

struct Pg8SceneSource {
  std::string caption;
  std::string openingText;
  int32_t pictureNumber = 0;
  // At most kPg8ResourceCount; the entries after the last one given are empty.
  std::vector<Pg8ResourceSource> resources;
  std::vector<Pg8Step> steps;
};

Bytes WritePg8(const Pg8SceneSource& scene);

// The 256 records followed by the packed data of every picture and sound.
void WritePg8Resources(ByteWriter& out, const std::vector<Pg8ResourceSource>& resources);
// Each step as its 696 bytes. Texts longer than 255 bytes are cut so the field keeps its NUL.
void WritePg8Steps(ByteWriter& out, const std::vector<Pg8Step>& steps);

// A picture step whose layers all point at `emptyEntry` (an entry the scene leaves empty).
Pg8Step MakePg8PictureStep(int32_t emptyEntry);
// A command step; its layers point at `emptyEntry` too.
Pg8Step MakePg8CommandStep(int32_t code, int32_t a, int32_t b, std::string text, int32_t emptyEntry);

}  // namespace zeq::tools
