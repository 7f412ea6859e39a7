#pragma once
#include <array>
#include <cstdint>

#include "platform/core/component.h"

namespace engine {

// A view into the scene. Per-layer cull distances shorten the draw distance of single
// layers; 0 means the layer is drawn out to the far plane.
class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;
  using LayerDistances = std::array<float, kLayerCount>;

  // The enabled camera tagged "MainCamera" on an active object, or null.
  static Camera* main();

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float degrees);                 // clamped to [1, 179]
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float distance) { far_ = distance; }
  float depth() const { return depth_; }  // higher draws later, on top
  void setDepth(float depth) { depth_ = depth; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

  const LayerDistances& layerCullDistances() const { return layerCullDistances_; }
  void setLayerCullDistances(const LayerDistances& distances) { layerCullDistances_ = distances; }
  // Whether an object on `layer` at `distance` from the camera is drawn.
  bool draws(int layer, float distance) const;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = ~0u;
  LayerDistances layerCullDistances_{};
};

}  // namespace engine
