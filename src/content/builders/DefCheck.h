#pragma once
// Checks of the values a builder hands over. A bad value is a builder's mistake, so it
// throws engine::UsageError naming the check, the object (when there is one), the field
// and why: "TriggerDef.check: size.y is 0, must be above 0".
#include <string_view>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "platform/ui/rect.h"

namespace engine {
class GameObject;
}

namespace game::content {

class DefCheck {
 public:
  explicit DefCheck(std::string_view type, std::string_view method = "check",
                    const engine::GameObject* where = nullptr)
      : type_(type), method_(method), where_(where) {}

  // Not empty and without '/', so the object stays reachable by its path.
  void name(std::string_view field, std::string_view value) const;
  void notEmpty(std::string_view field, std::string_view value) const;
  void finite(std::string_view field, float value) const;
  void finite(std::string_view field, glm::vec3 value) const;  // each axis
  void above(std::string_view field, float value, float limit) const;
  void positive(std::string_view field, glm::vec3 value) const;  // each axis above 0
  void range(std::string_view field, float value, float min, float max) const;
  void range(std::string_view field, int value, int min, int max) const;
  void layer(std::string_view field, int value) const { range(field, value, 0, 31); }
  void pose(std::string_view field, const Pose& value) const;
  // Finite, with no negative width or height.
  void rect(std::string_view field, engine::Rect value) const;

  [[noreturn]] void fail(std::string_view field, std::string_view why) const;

 private:
  std::string_view type_;
  std::string_view method_;
  const engine::GameObject* where_;
};

}  // namespace game::content
