#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace game {

class CraneWorking;

// The working crane's motion, one phase a frame: the arm swings down to the crate (T1)
// and picks it up, lifts it (T2), the turntable swings over the vehicle (T3), the arm
// lowers until the crate drops (T4), and the turntable swings back (T5), which ends the
// cut-scene through the CraneWorking above it.
class Cranework : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> UperRotator;  // the turntable
  engine::Ref<engine::GameObject> Cranearm;
  glm::quat ttt2{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> activeGoods;  // the crate being carried
  engine::Ref<engine::Transform> T1;
  engine::Ref<engine::Transform> T2;
  engine::Ref<engine::Transform> T3;
  engine::Ref<engine::Transform> T4;
  engine::Ref<engine::Transform> T5;
  bool tt1 = false;
  bool tt2 = false;
  bool tt3 = false;
  bool tt4 = false;
  bool tt5 = false;
  glm::quat T55{1.0f, 0.0f, 0.0f, 0.0f};
  float speed = 0.0f;  // degrees per second
  engine::Ref<engine::Transform> t;
  engine::Ref<engine::Transform> t2;

  void start() override;
  void update() override;

  void Deactive() { tt5 = true; }

 private:
  void pickUp();
  void lift();
  void swingOver();
  void lower();
  void swingBack();
  void turnTowards(engine::GameObject& part, const engine::Transform& target);
  CraneWorking& owner();
};

}  // namespace game
