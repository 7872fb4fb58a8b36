// The peak resident size of the test process, for tests that show a reader refuses a size
// before allocating for it.
#pragma once

#include <sys/resource.h>

namespace zeq::testing {

// In MB. ctest runs each test in a process of its own, so a rise is this test's.
inline long PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace zeq::testing
