/*
 * Stores the demo files in maps by name, where a repeated name replaces the earlier bytes, and
 * keeps the registry of content functions.
 */
#include "tools/demo_content.h"

#include <utility>

namespace zeq::tools {
namespace {

// A function-local static is created on first use, so registrars in other source files can run in
// any order during static initialization.
std::map<std::string, DemoContentFunction>& Registry() {
  static std::map<std::string, DemoContentFunction> registry;
  return registry;
}

}  // namespace

void DemoDataSet::AddToArchive(DemoArchive archive, const std::string& name, Bytes bytes) {
  auto& target = archive == DemoArchive::kBase ? baseArchive : updateArchive;
  target[name] = std::move(bytes);
}

void DemoDataSet::AddLooseFile(const std::string& relativePath, Bytes bytes) {
  looseFiles[relativePath] = std::move(bytes);
}

DemoContentRegistrar::DemoContentRegistrar(const char* name, DemoContentFunction function) {
  Registry()[name] = function;
}

const std::map<std::string, DemoContentFunction>& RegisteredDemoContent() { return Registry(); }

}  // namespace zeq::tools
