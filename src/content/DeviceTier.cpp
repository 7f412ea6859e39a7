/*
 * Adds a root object to the scene and returns the component placed on it.
 */
#include "content/DeviceTier.h"

#include "content/builders/Markers.h"
#include "monetization/VarnDeviceSettings.h"

namespace game::content {

VarnDeviceSettings& addDeviceTier(engine::Scene& scene) {
  return addRoot(scene, "VarnDeviceSettings").addComponent<VarnDeviceSettings>();
}

}  // namespace game::content
