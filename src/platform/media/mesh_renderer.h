#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/media/material.h"

namespace engine {

// Draws its object's mesh with the object's own copy of a material, so changing it
// (a texture scroll, a tint) touches no other object.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(std::string mesh = {}, Material material = {})
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  const std::string& mesh() const { return mesh_; }  // mesh asset id, e.g. "cube"
  void setMesh(std::string mesh) { mesh_ = std::move(mesh); }
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(Material material) { material_ = std::move(material); }

 private:
  std::string mesh_;
  Material material_;
};

}  // namespace engine
