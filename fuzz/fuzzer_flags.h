// libFuzzer reads its arguments after LLVMFuzzerInitialize, which may change them: a target
// adds its own default flags there (one given on the command line still wins, the later one
// counts), and a target that changes the working folder first makes every path absolute.
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zeq::fuzz {

namespace detail {

// The lists and strings handed to libFuzzer live for the whole run.
inline char** KeepArguments(std::vector<char*> arguments) {
  static std::deque<std::vector<char*>> lists;
  arguments.push_back(nullptr);
  return lists.emplace_back(std::move(arguments)).data();
}

inline char* KeepString(std::string text) {
  static std::deque<std::string> strings;
  return strings.emplace_back(std::move(text)).data();
}

}  // namespace detail

// Puts `flags` right after the program name.
inline void AddDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags) {
  std::vector<char*> arguments(*argv, *argv + *argc);
  for (const char* flag : flags) arguments.insert(arguments.begin() + 1, const_cast<char*>(flag));
  *argc = static_cast<int>(arguments.size());
  *argv = detail::KeepArguments(std::move(arguments));
}

// Corpus folders, input files and the flags that name files, made absolute.
inline void MakePathsAbsolute(int* argc, char*** argv) {
  constexpr std::string_view kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                             "-features_dir=",    "-merge_control_file=",  "-seed_inputs="};
  std::vector<char*> arguments(*argv, *argv + *argc);
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view flag;
    if (argument.starts_with('-')) {
      for (std::string_view candidate : kPathFlags) {
        if (argument.starts_with(candidate)) flag = candidate;
      }
      if (flag.empty()) continue;
    }
    const std::string_view path = argument.substr(flag.size());
    if (path.empty() || path.starts_with('/')) continue;
    arguments[i] = detail::KeepString(std::string(flag) + std::filesystem::absolute(path).string());
  }
  *argv = detail::KeepArguments(std::move(arguments));
}

}  // namespace zeq::fuzz
