/*
 * Copies the command line without the window's options and the seed, then execs the runner that
 * sits beside the running binary. A successful exec never comes back, so whatever string is
 * returned is the reason it failed.
 */
#include "headless.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace desktop {

std::vector<std::string> headlessArguments(const std::vector<std::string>& arguments) {
  static const std::set<std::string> kWindowOnly{"--headless", "--windowed", "--fullscreen"};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (kWindowOnly.contains(argument)) continue;
    // The runner plays the same content with the engine's own seed.
    if (argument == "--seed") {
      // The value is a word of its own and goes too: "--seed 7 --mode FREE" leaves "--mode FREE".
      ++i;
      continue;
    }
    if (argument.starts_with("--seed=")) continue;
    out.push_back(argument);
  }
  return out;
}

std::string runHeadless(const std::vector<std::string>& arguments) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "can't find this program's folder: " + error.message();
  const std::string runner = (self.parent_path() / "mudwhisker-sim").string();
  std::vector<std::string> words{runner};
  for (const std::string& argument : headlessArguments(arguments)) words.push_back(argument);
  std::vector<char*> argv;
  // These pointers reach into the strings of `words`, so it must be complete by now: growing it
  // later could move them. execv needs the closing null.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(runner.c_str(), argv.data());
  return runner + ": " + std::strerror(errno);
}

}  // namespace desktop
