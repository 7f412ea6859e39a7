#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/behaviour.h"

namespace engine {

// Turns a finger dragging on a region of the screen into the look axes, "Mouse X" and
// "Mouse Y" by default: each frame the drag's movement in pixels times sensitivity.
// Only a finger that went down inside the region drives them, so a thumb on a driving
// button elsewhere does not turn the view; the axes read 0 while no such finger moves.
class TouchLook final : public Behaviour {
 public:
  glm::vec2 regionMin{0.0f};    // screen pixels, bottom left
  glm::vec2 regionMax{1.0e9f};  // top right; the whole screen by default
  float sensitivity = 0.1f;     // axis units per pixel
  bool invertY = false;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";

  bool isDragging() const { return tracking_; }

  void update() override;
  void onDisable() override;

 private:
  bool inRegion(glm::vec2 position) const;
  void publish(glm::vec2 delta);

  bool tracking_ = false;
  int fingerId_ = 0;
};

}  // namespace engine
