/*
 * Turns a builder's bad value into a thrown usage error that says which field is wrong and why. A
 * check returns silently on a good value and otherwise ends in fail, which throws, so the first
 * bad field stops the checks after it. The compound checks are built from the scalar ones and
 * lengthen the field name on the way down: a NaN height in a pose is reported as pose.position.y.
 */
#include "content/builders/DefCheck.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/core/errors.h"

namespace game::content {
namespace {

template <class T>
std::string shown(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Index must be 0 to 2: axis("size", 1) gives "size.y".
std::string axis(std::string_view field, int index) {
  return std::string(field) + "." + "xyz"[index];
}

}  // namespace

void DefCheck::fail(std::string_view field, std::string_view why) const {
  engine::throwUsage(type_, method_, where_, std::string(field) + " " + std::string(why));
}

void DefCheck::name(std::string_view field, std::string_view value) const {
  notEmpty(field, value);
  if (value.find('/') != std::string_view::npos)
    fail(field, "'" + std::string(value) + "' has a '/', which separates objects in paths");
}

void DefCheck::notEmpty(std::string_view field, std::string_view value) const {
  if (value.empty()) fail(field, "is empty");
}

void DefCheck::finite(std::string_view field, float value) const {
  if (!std::isfinite(value)) fail(field, "is " + shown(value) + ", must be finite");
}

void DefCheck::finite(std::string_view field, glm::vec3 value) const {
  for (int i = 0; i < 3; ++i) finite(axis(field, i), value[i]);
}

void DefCheck::above(std::string_view field, float value, float limit) const {
  // Written as a negation so that NaN, which compares false with everything, is refused too. The
  // limit itself is also refused.
  if (!(value > limit)) fail(field, "is " + shown(value) + ", must be above " + shown(limit));
}

void DefCheck::positive(std::string_view field, glm::vec3 value) const {
  // Infinity is above 0 and would pass the loop below, so it has to be caught here.
  finite(field, value);
  for (int i = 0; i < 3; ++i) above(axis(field, i), value[i], 0.0f);
}

void DefCheck::range(std::string_view field, float value, float min, float max) const {
  // Both ends are allowed; the negation refuses NaN here as well.
  if (!(value >= min && value <= max)) {
    fail(field, "is " + shown(value) + ", must be " + shown(min) + " to " + shown(max));
  }
}

void DefCheck::range(std::string_view field, int value, int min, int max) const {
  if (value < min || value > max) {
    fail(field, "is " + shown(value) + ", must be " + shown(min) + " to " + shown(max));
  }
}

void DefCheck::pose(std::string_view field, const Pose& value) const {
  finite(std::string(field) + ".position", value.position);
  finite(std::string(field) + ".euler", value.euler);
}

void DefCheck::rect(std::string_view field, engine::Rect value) const {
  const std::string prefix(field);
  finite(prefix + ".x", value.x);
  finite(prefix + ".y", value.y);
  finite(prefix + ".width", value.width);
  finite(prefix + ".height", value.height);
  // NaN < 0 is false, so this test relies on the finite checks above. A width of 0 passes.
  if (value.width < 0) fail(prefix + ".width", "is " + shown(value.width) + ", must be 0 or more");
  if (value.height < 0)
    fail(prefix + ".height", "is " + shown(value.height) + ", must be 0 or more");
}

}  // namespace game::content
