#pragma once
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/mesh_renderer.h"

namespace engine::vehicle {
class VehicleCamera;
}

namespace game {

// In the vehicle camera's first-person mode the body is hidden and the hood view shown.
class HoodCameraManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> VehicleMain;  // the body
  std::vector<engine::Ref<engine::GameObject>> hoodCameraEntities;
  engine::Ref<engine::vehicle::VehicleCamera> mainCamera;  // found at start

  void start() override;
  // After the per-frame updates, so a switch made by any of them shows in the same frame.
  void lateUpdate() override;

 private:
  void showHoodView(bool hood);
};

}  // namespace game
