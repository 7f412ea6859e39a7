#pragma once
// Runs the headless runner as its own process, the way a player or a script would, and
// keeps its exit status and everything it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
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

inline bool says(const SimRun& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

}  // namespace e2e
