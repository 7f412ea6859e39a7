#pragma once
#include "platform/core/component.h"

namespace engine {

// Marks the root of a widget tree. Widgets lay out on a fixed reference canvas that the
// desktop build scales to its window; a canvas with a higher sort order draws on top.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}

  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

 private:
  int sortOrder_;
};

}  // namespace engine
