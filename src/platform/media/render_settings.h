/*
 * Declares one set of sky, ambient and fog values per engine, reached through static calls so that
 * callers need no instance.
 */
#pragma once
#include <glm/vec4.hpp>

#include "platform/core/subsystem.h"
#include "platform/media/material.h"

namespace engine {

// Scene-wide look: the sky, the ambient light and the fog.
class RenderSettings final : public Subsystem {
 public:
  static const Material& skybox();
  static void setSkybox(Material sky);
  static glm::vec4 ambientLight();  // colour, components 0 to 1
  static void setAmbientLight(glm::vec4 colour);
  static bool fog();
  static void setFog(bool on);
  static glm::vec4 fogColour();
  static void setFogColour(glm::vec4 colour);
  static float fogDensity();
  static void setFogDensity(float density);

 private:
  static RenderSettings& self();

  Material skybox_;
  glm::vec4 ambientLight_{0.212f, 0.227f, 0.259f, 1.0f};
  // Fog starts off, but its colour and density already hold defaults, so setFog(true) needs no
  // other call before it.
  bool fog_ = false;
  glm::vec4 fogColour_{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity_ = 0.01f;
};

}  // namespace engine
