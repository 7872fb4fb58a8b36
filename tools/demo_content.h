// The demo data set is assembled from pieces of content, one file each under tools/demo/.
// A piece registers itself with ZEQ_DEMO_CONTENT and adds files to the archives or loose files
// (character folders) of the game folder; zeq-data runs every piece in name order and writes
// the result.
#pragma once

#include <map>
#include <string>

#include "tools/bytes.h"

namespace zeq::tools {

enum class DemoArchive { kBase, kUpdate };  // "zeq1000.pr6" and "zeq1010.pr6"

struct DemoDataSet {
  // Adds (or replaces) an archive entry under its name as the game asks for it (CP932 bytes).
  void AddToArchive(DemoArchive archive, const std::string& name, Bytes bytes);
  // Adds a file below the game folder, e.g. "alice/alice.ce8".
  void AddLooseFile(const std::string& relativePath, Bytes bytes);

  std::map<std::string, Bytes> baseArchive;
  std::map<std::string, Bytes> updateArchive;
  std::map<std::string, Bytes> looseFiles;
};

using DemoContentFunction = void (*)(DemoDataSet& data);

struct DemoContentRegistrar {
  DemoContentRegistrar(const char* name, DemoContentFunction function);
};

// Every registered piece, by name.
const std::map<std::string, DemoContentFunction>& RegisteredDemoContent();

#define ZEQ_DEMO_CONTENT_CONCAT2(a, b) a##b
#define ZEQ_DEMO_CONTENT_CONCAT(a, b) ZEQ_DEMO_CONTENT_CONCAT2(a, b)
#define ZEQ_DEMO_CONTENT(name)                                                              \
  static void ZEQ_DEMO_CONTENT_CONCAT(DemoContent_, name)(::zeq::tools::DemoDataSet&);      \
  static ::zeq::tools::DemoContentRegistrar ZEQ_DEMO_CONTENT_CONCAT(gDemoRegistrar_, name)( \
      #name, &ZEQ_DEMO_CONTENT_CONCAT(DemoContent_, name));                                 \
  static void ZEQ_DEMO_CONTENT_CONCAT(DemoContent_, name)(::zeq::tools::DemoDataSet & data)

}  // namespace zeq::tools
