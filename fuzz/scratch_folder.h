// A temporary folder for fuzz targets whose parsers read files; removed when the run ends.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zeq::fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(const char* tag) {
    std::string pattern = "/tmp/zeq-fuzz-" + std::string(tag) + "-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }

  const std::filesystem::path& Path() const { return path_; }

  // A plain write: an atomic replace's fsync would slow every run down.
  bool Write(const std::filesystem::path& relative, const uint8_t* data, size_t size) const {
    std::ofstream out(path_ / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zeq::fuzz
