// zeq-fuzz-seeds CORPUS_ROOT: the demo data set's pictures, sounds, models and animations as
// seeds of the fuzz targets that read them, written to CORPUS_ROOT/fuzz_<target>/. Inputs that
// start with a mode byte get one that cycles through the ways in; .pa8 files lose their image
// table, which the targets splice in again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/pa8_file.h"
#include "platform/files.h"
#include "tools/demo_content.h"

namespace {

namespace fs = std::filesystem;
using zeq::tools::Bytes;

bool EndsWith(const std::string& name, const char* suffix) {
  const std::string s(suffix);
  return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

struct SeedWriter {
  fs::path root;
  size_t written = 0;

  // A seed that cannot be written ends the program with an error: a corpus missing its seeds
  // would let the fuzz run pass while it tried far less.
  void Write(const char* target, const std::string& name, const Bytes& bytes) {
    const fs::path folder = root / target;
    std::error_code error;
    fs::create_directories(folder, error);
    // Archive names may hold CP932 bytes and folder parts; the seed's name needs neither.
    std::string file = "demo_";
    for (char c : name) file += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' ? c : '_';
    if (error || !zeq::platform::ReplaceFile(folder / file, bytes)) {
      std::fprintf(stderr, "zeq-fuzz-seeds: cannot write %s\n", (folder / file).string().c_str());
      std::exit(1);
    }
    ++written;
  }
};

Bytes WithMode(uint8_t mode, const Bytes& bytes) {
  Bytes out{mode};
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zeq-fuzz-seeds CORPUS_ROOT\n");
    return 2;
  }
  zeq::tools::DemoDataSet data;
  for (const auto& [name, build] : zeq::tools::RegisteredDemoContent()) build(data);
  SeedWriter seeds{argv[1]};
  uint8_t mode = 0;
  const auto add = [&](const std::string& name, const Bytes& bytes) {
    ++mode;
    if (EndsWith(name, ".png") || EndsWith(name, ".bmp")) {
      seeds.Write("fuzz_image_decode", name, bytes);
      seeds.Write("fuzz_texture_picture", name, WithMode(mode & 15, bytes));
    } else if (EndsWith(name, ".wav")) {
      seeds.Write("fuzz_wav", name, bytes);
    } else if (EndsWith(name, ".x")) {
      seeds.Write("fuzz_xfile", name, bytes);
      seeds.Write("fuzz_x_model", name, WithMode(mode & 1, bytes));
    } else if (EndsWith(name, ".pa8") && bytes.size() >= zeq::kPa8FramesOffset) {
      // The first few frames are seed enough; long seeds slow every mutation down.
      const auto frames = static_cast<uint32_t>(
          std::min<size_t>((bytes.size() - zeq::kPa8FramesOffset) / zeq::kPa8FrameSize, 4));
      Bytes spliced(bytes.begin(), bytes.begin() + zeq::kPa8HeaderSize);
      std::memcpy(&spliced[zeq::kPa8HeaderSize - 4], &frames, 4);  // the frame count, little-endian
      const auto framesStart = bytes.begin() + zeq::kPa8FramesOffset;
      spliced.insert(spliced.end(), framesStart, framesStart + frames * zeq::kPa8FrameSize);
      seeds.Write("fuzz_pa8", name, spliced);
      seeds.Write("fuzz_sprite_animation", name, WithMode(mode & 15, spliced));
    }
  };
  for (const auto* files : {&data.baseArchive, &data.updateArchive, &data.looseFiles}) {
    for (const auto& [name, bytes] : *files) add(name, bytes);
  }
  std::printf("zeq-fuzz-seeds: %zu seeds written to %s\n", seeds.written, argv[1]);
  return 0;
}
