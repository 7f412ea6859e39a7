#pragma once

namespace engine {

// An engine-wide service with hooks into the frame (physics, input, audio...). The
// engine owns one of each kind, made on first use.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void beginFrame() {}             // before the updates: input edges
  virtual void fixedStep(float /*dt*/) {}  // inside each fixed step, after fixedUpdate
  virtual void afterFixedStep() {}         // trigger and collision callbacks
  virtual void endFrame() {}               // after deferred destroys
};

}  // namespace engine
