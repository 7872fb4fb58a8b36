// A sanitizer report on purpose, built in every sanitizer preset. CI runs it and expects it to
// fail: if it exits cleanly, reports in the real programs would pass unseen.
#include <climits>
#include <cstdio>

int main(int argc, char** argv) {
  // A signed overflow for any argument count; the volatile keeps the compiler from folding it.
  volatile int largest = INT_MAX;
  const int sum = largest + argc;
  std::printf("%s: the overflow to %d was not reported as fatal\n", argv[0], sum);
  return 0;
}
