#pragma once
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/media/material.h"
#include "platform/physics/triangle_mesh.h"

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
  // Triangles built by the scene (terrain, a road ribbon), drawn instead of the named
  // mesh; shared, so the copies of a prefab hold one set of triangles.
  const std::shared_ptr<const TriangleMesh>& customMesh() const { return customMesh_; }
  void setCustomMesh(std::shared_ptr<const TriangleMesh> mesh) { customMesh_ = std::move(mesh); }
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setMaterial(Material material) { material_ = std::move(material); }

 private:
  std::string mesh_;
  std::shared_ptr<const TriangleMesh> customMesh_;
  Material material_;
};

}  // namespace engine
