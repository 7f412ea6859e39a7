#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {

class BirdFlock;

enum class BirdState { Perched, TakingOff, Gliding };

// A bird that sits until told to fly, climbs away, then glides on with a gentle bob and
// a wandering heading until it is out of range, where it removes itself. Its hooks
// come from its own fields or, when those are empty, from the flock above it.
class Bird final : public Behaviour {
 public:
  float flightSpeed = 8.0f;       // units per second
  float climbRate = 3.0f;         // units per second while taking off
  float cruiseHeight = 15.0f;     // above the point it took off from
  float bobAmplitude = 0.4f;      // units
  float bobFrequency = 0.5f;      // cycles per second
  float wanderRate = 15.0f;       // most degrees per second the heading drifts
  float scatterDegrees = 30.0f;   // take-off heading spread about the bird's facing
  float removeDistance = 150.0f;  // from the take-off point

  std::function<bool()> takeOffWhen;
  std::function<void()> onRemoved;

  BirdState state() const { return state_; }
  void takeOff();

  void awake() override;
  void update() override;

 private:
  bool shouldTakeOff() const;
  void fly(float dt);
  void remove();

  Ref<BirdFlock> flock_;
  BirdState state_ = BirdState::Perched;
  glm::vec3 origin_{0.0f};
  float heading_ = 0;  // degrees about the up axis
  float wander_ = 0;   // degrees per second, drifting
  float glideTime_ = 0;
  bool removed_ = false;
};

}  // namespace engine
