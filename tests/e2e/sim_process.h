#pragma once
// Runs the headless runner as its own process, the way a player or a script would, and
// keeps its exit status and everything it printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

struct SimRun {
  int status;
  std::string output;
};

inline SimRun runSim(const std::string& arguments) {
  std::string command = std::string(MW_SIM_PATH) + " " + arguments + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  int status = pclose(pipe.release());
  return {WEXITSTATUS(status), output};
}

// An empty data directory of this test process's own: runs of the suite side by side on
// one machine never share one.
inline std::filesystem::path freshDataDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

inline bool says(const SimRun& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

}  // namespace e2e
