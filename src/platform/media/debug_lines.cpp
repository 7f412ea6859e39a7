#include "platform/media/debug_lines.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

DebugLines& DebugLines::get() { return Engine::require().system<DebugLines>(); }

void DebugLines::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_) lines_.clear();
}

void DebugLines::drawLine(glm::vec3 from, glm::vec3 to, glm::vec4 colour, float durationSeconds) {
  DebugLines& lines = get();
  if (!lines.enabled_) return;
  double now = Time::time();
  lines.lines_.push_back({from, to, colour, now + std::max(durationSeconds, 0.0f)});
}

void DebugLines::drawRay(glm::vec3 origin, glm::vec3 direction, glm::vec4 colour,
                         float durationSeconds) {
  drawLine(origin, origin + direction, colour, durationSeconds);
}

void DebugLines::endFrame() {
  // Runs after the frame is drawn, so even a line of no duration was seen once.
  double now = Time::time();
  std::erase_if(lines_, [&](const Line& line) { return line.until <= now; });
}

}  // namespace engine
