/*
 * Keeps the single miss observer in a function-local static, built on first use; a report made
 * while it is empty does nothing.
 */
#include "engine/lookup_misses.h"

#include <utility>

namespace zeq {
namespace {

LookupMissObserver& MissObserver() {
  static LookupMissObserver observer;
  return observer;
}

}  // namespace

void SetLookupMissObserver(LookupMissObserver observer) { MissObserver() = std::move(observer); }

void ReportLookupMiss(LookupKind kind, std::string_view name) {
  if (MissObserver()) MissObserver()(kind, name);
}

}  // namespace zeq
