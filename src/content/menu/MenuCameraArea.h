#pragma once
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/media/camera.h"

namespace game::content {

// The menu's main camera (MenuCamera), turned around the garage's vehicle by drags.
engine::Ref<engine::Camera> buildMenuCamera(engine::Scene& scene, engine::Transform& spot);

}  // namespace game::content
