#pragma once
// The runner's eyes and finger on the widgets of the loaded scenes.
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Every widget on an active object, one line each: its path, its kind and what it shows.
std::vector<std::string> widgetLines();

// Taps the button at path the way a finger does: at the centre of its rectangle, so a
// panel lying over it takes the tap instead. Empty when the tap reached the button,
// otherwise why it did not.
std::string tap(std::string_view path);

}  // namespace sim
