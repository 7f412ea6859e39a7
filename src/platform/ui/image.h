#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/ui/widget.h"

namespace engine {

// Which part a fill amount below 1 keeps: from the left edge, from the bottom edge, or a
// sweep clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture, named by its sprite id, optionally drawn only in part (fill amount).
class Image : public Widget {
 public:
  explicit Image(std::string sprite = {}, Rect rect = {})
      : Widget(rect), sprite_(std::move(sprite)) {}

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { sprite_ = std::move(sprite); }

  // The drawn part, clamped to [0, 1]; NaN leaves it unchanged.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }

  glm::vec4 colour() const { return colour_; }
  void setColour(glm::vec4 colour) { colour_ = colour; }

 private:
  std::string sprite_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  glm::vec4 colour_{1.0f};
};

}  // namespace engine
