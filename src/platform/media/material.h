#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How a surface (or the sky) looks: a colour and a texture, shifted and tiled.
struct Material {
  std::string name;
  glm::vec4 colour{1.0f};
  std::string mainTexture;  // texture asset id; empty for none
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};
};

}  // namespace engine
