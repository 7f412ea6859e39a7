#pragma once
#include <string>

#include "platform/media/material.h"

namespace game::content {

// A material of the scenery's own, by name, tint and texture.
inline engine::Material paint(std::string name, glm::vec4 colour = glm::vec4(1.0f),
                              std::string texture = {}) {
  engine::Material material;
  material.name = std::move(name);
  material.colour = colour;
  material.mainTexture = std::move(texture);
  return material;
}

}  // namespace game::content
