#include <cstdio>

int main() {
  std::puts("ZEQ: the game is not playable yet; the data set and the test suites are built.");
  return 0;
}
