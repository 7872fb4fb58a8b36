// libFuzzer reads its flags after LLVMFuzzerInitialize, which may add to them: a target sets its
// own defaults there, and a flag given on the command line still wins (the later one counts).
#pragma once

#include <initializer_list>
#include <vector>

namespace zeq::fuzz {

// Puts `flags` right after the program name. Call once; the new list lives for the whole run.
inline void AddDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags) {
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  for (const char* flag : flags) arguments.insert(arguments.begin() + 1, const_cast<char*>(flag));
  *argc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  *argv = arguments.data();
}

}  // namespace zeq::fuzz
