// For fuzz targets of the readers that need a drawing device: the game's graphics device on
// SDL's offscreen driver, made once (in LLVMFuzzerInitialize), with a small largest texture so
// that pictures take the tiled path; and each input handed to the game the two ways a data
// file reaches it, as a loose file in the working folder or packed in the base archive of the
// program's folder.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/teardown.h"
#include "engine/archive.h"
#include "engine/graphics_device.h"
#include "fuzz/fuzzer_flags.h"
#include "fuzz/scratch_folder.h"
#include "platform/draw_device.h"
#include "platform/files.h"
#include "platform/window.h"
#include "tools/byte_writer.h"
#include "tools/bytes.h"

namespace zeq::fuzz {

// An archive of one entry whose stream holds only literals (a flag byte of ones before every
// eight bytes): the encoder's match search would take most of each run under the fuzzer's
// instrumentation, and the reader does not mind how well a stream packs.
inline tools::Bytes OneEntryArchive(const std::string& name, const uint8_t* data, size_t size) {
  tools::ByteWriter out;
  out.U32(1);  // header: the entry count
  out.Zeros(kArchiveHeaderSize - 4);
  out.FixedString(name, kArchiveEntryNameSize);  // the directory entry
  out.U32(static_cast<uint32_t>(kArchiveHeaderSize + kArchiveDirectoryEntrySize));
  out.Zeros(8);
  out.Zeros(16);  // the record: unpacked and packed sizes at 16 and 20
  out.U32(static_cast<uint32_t>(size));
  out.U32(static_cast<uint32_t>(size + (size + 7) / 8));
  out.Zeros(kArchiveEntryRecordSize - 24);
  for (size_t at = 0; at < size; at += 8) {
    out.U8(0xFF);
    out.Bytes({data + at, std::min<size_t>(8, size - at)});
  }
  return out.Take();
}

class OffscreenGame {
 public:
  // Call from LLVMFuzzerInitialize: the working folder changes, so libFuzzer's paths are
  // made absolute first.
  OffscreenGame(int* argc, char*** argv, const char* tag, int maxTextureSize) : folder_(tag) {
    MakePathsAbsolute(argc, argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One rendering thread per target: CI runs every target at once.
    setenv("LP_NUM_THREADS", "1", 0);
    if (chdir(folder_.Path().c_str()) != 0) abort();
    platform::OverrideProgramFolder(folder_.Path());
    window_ = platform::Window::Create("zeq fuzz");
    if (!window_) abort();
    GraphicsDevice* graphics = GetGraphicsDevice();
    graphics->SetDeviceFactory([maxTextureSize](platform::Window& w, platform::DrawDevice::Kind) {
      auto device = platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
      if (device) device->OverrideCaps({maxTextureSize, maxTextureSize});
      return device;
    });
    graphics->SetDesktopBytesPerPixel([] { return 4; });
    if (graphics->CreateDevice(window_.get(), 1) != 0) abort();
  }
  // The game's own teardown, while the window is still there.
  ~OffscreenGame() { DeleteSingletons(); }
  OffscreenGame(const OffscreenGame&) = delete;
  OffscreenGame& operator=(const OffscreenGame&) = delete;

  // Makes the bytes the game's file `name`, and nothing else: the loose file, or (`packed`)
  // the only entry of the base archive, whose directory is then read afresh.
  void Serve(const std::string& name, const uint8_t* data, size_t size, bool packed) {
    std::error_code error;
    std::filesystem::remove(folder_.Path() / name, error);
    std::filesystem::remove(folder_.Path() / kBaseArchiveName, error);
    DeleteArchive();
    if (!packed) {
      folder_.Write(name, data, size);
      return;
    }
    const tools::Bytes archive = OneEntryArchive(name, data, size);
    folder_.Write(kBaseArchiveName, archive.data(), archive.size());
  }

  // A loose file that stays for the whole run (a picture the fuzzed file refers to).
  void Keep(const std::string& name, const tools::Bytes& bytes) {
    folder_.Write(name, bytes.data(), bytes.size());
  }

  // Drawing between BeginScene and EndScene, as the game's frame does.
  template <typename Draw>
  void Frame(Draw&& draw) {
    platform::DrawDevice* device = GetDrawDevice();
    device->BeginScene();
    draw();
    device->EndScene();
  }

 private:
  ScratchFolder folder_;
  std::unique_ptr<platform::Window> window_;
};

}  // namespace zeq::fuzz
