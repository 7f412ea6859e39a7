#pragma once
// --headless: the same run without a window, by the headless runner beside this program.
#include <string>
#include <vector>

namespace desktop {

// The arguments for mudwhisker-sim: ours less the window's own options.
std::vector<std::string> headlessArguments(const std::vector<std::string>& arguments);

// Replaces this process with mudwhisker-sim from this program's folder, run directly (never
// through a shell). Returns only when it could not be started, with the reason.
std::string runHeadless(const std::vector<std::string>& arguments);

}  // namespace desktop
