#pragma once
#include "platform/core/subsystem.h"

namespace engine {

// The master volume every audio source is heard through.
class AudioListener final : public Subsystem {
 public:
  static float volume();
  static void setVolume(float volume);  // clamped to [0, 1]

 private:
  float volume_ = 1.0f;
};

}  // namespace engine
