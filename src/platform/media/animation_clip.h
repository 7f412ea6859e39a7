#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A prepared animation: a name, a length, and the moments at which it calls back into
// the game (key-frame events).
struct AnimationClip {
  struct Event {
    float time = 0.0f;  // seconds from the clip's start
    std::function<void()> callback;
    // Or the name of a method the clip's object answers (clip_event_receiver.h).
    std::string function{};
  };

  std::string name;
  float length = 0.0f;  // seconds; 0 plays until stopped
  bool loop = false;
  std::vector<Event> events;
};

}  // namespace engine
