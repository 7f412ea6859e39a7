#pragma once
// The help the F1 key shows: every binding of the keyboard, the mouse and the gamepad.
#include <string>
#include <vector>

namespace engine {

struct HelpSection {
  std::string title;
  std::vector<std::pair<std::string, std::string>> lines;  // the control, what it does
};

std::vector<HelpSection> helpSections();

}  // namespace engine
