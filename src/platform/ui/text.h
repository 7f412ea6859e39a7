#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "platform/ui/widget.h"

namespace engine {

// Where the lines sit in the label's rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A text label.
class Text : public Widget {
 public:
  explicit Text(std::string text = {}, Rect rect = {}) : Widget(rect), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  glm::vec4 colour() const { return colour_; }
  void setColour(glm::vec4 colour) { colour_ = colour; }

  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }

  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor anchor) { alignment_ = anchor; }

 private:
  std::string text_;
  glm::vec4 colour_{0.2f, 0.2f, 0.2f, 1.0f};
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;  // how the scenes' labels are laid out
};

}  // namespace engine
