#pragma once
#include <string>

namespace engine {

// A sound, named by its asset id. A clip of unknown length plays until it is stopped.
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 when unknown

  bool empty() const { return name.empty(); }
};

}  // namespace engine
