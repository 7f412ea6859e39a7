/*
 * Keeps a light's intensity and colour as plain values, while its on/off state goes through the
 * component's own enabled flag.
 */
#pragma once
#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {

// A light source: how bright, what colour, on or off.
class Light : public Component {
 public:
  explicit Light(float intensity = 1.0f) : intensity_(intensity) {}

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }
  float intensity() const { return intensity_; }
  // Negative input is stored as 0, so -0.5 gives an intensity of 0.
  void setIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
  glm::vec4 colour() const { return colour_; }
  void setColour(glm::vec4 colour) { colour_ = colour; }

 private:
  float intensity_;
  glm::vec4 colour_{1.0f};
};

}  // namespace engine
