#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/subsystem.h"

namespace engine {

// Lines drawn into the world as a development aid. The desktop build switches the
// facility on and draws what it holds each frame; everywhere else it is off, and
// drawing costs nothing and keeps nothing.
class DebugLines final : public Subsystem {
 public:
  struct Line {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 colour{1.0f};
    double until = 0;  // scaled game time it is kept until, at least to its frame's end
  };
  static inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
  static inline constexpr glm::vec4 kRed{1, 0, 0, 1};

  static DebugLines& get();  // the running engine's

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Shown for durationSeconds of game time, or for the frame it is drawn in when 0.
  static void drawLine(glm::vec3 from, glm::vec3 to, glm::vec4 colour = kWhite,
                       float durationSeconds = 0.0f);
  static void drawRay(glm::vec3 origin, glm::vec3 direction, glm::vec4 colour = kWhite,
                      float durationSeconds = 0.0f);

  // What to draw this frame.
  const std::vector<Line>& lines() const { return lines_; }

  void endFrame() override;  // lets go of the lines whose time is over

 private:
  std::vector<Line> lines_;
  bool enabled_ = false;
};

}  // namespace engine
