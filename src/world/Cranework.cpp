/*
 * Moves a crane through a fixed chain of phases, at most one per frame, chosen by the flags tt1 to
 * tt5. A phase turns its part a little towards a target and, once there, clears its own flag and
 * passes control on. Between lower and swingBack there is a pause with no flag set, until the
 * delayed Deactive sets tt5. The object must sit below a CraneWorking, which supplies the crates
 * and is told of the end.
 */
#include "world/Cranework.h"

#include <cmath>
#include <string>

#include "platform/core/errors.h"
#include "platform/physics/rigidbody.h"
#include "world/CraneWorking.h"

namespace game {

namespace {

// Turned far enough: rounding must not keep a crane turning for ever.
constexpr float kReachedDegrees = 0.01f;
// About 0.57 degrees, applied per frame and not scaled by the frame time as the steps in
// turnTowards are.
constexpr float kAimRadiansPerFrame = 0.01f;

bool reached(float degrees, float targetDegrees) {
  // The difference is taken round the circle, so 359.995 against 0 is 0.005 degrees and counts as
  // reached.
  return std::abs(engine::deltaAngle(degrees, targetDegrees)) <= kReachedDegrees;
}

}  // namespace

void Cranework::start() {
  tt1 = true;
  tt2 = false;
}

void Cranework::update() {
  if (tt1) {
    pickUp();
  } else if (tt2) {
    lift();
  } else if (tt3) {
    swingOver();
  } else if (tt4) {
    lower();
  } else if (tt5) {
    swingBack();
  }
}

CraneWorking& Cranework::owner() {
  auto* crane = gameObject().getComponentInParent<CraneWorking>();
  if (!crane) engine::throwUsage("Cranework", "update", &gameObject(), "no CraneWorking above it");
  return *crane;
}

void Cranework::turnTowards(engine::GameObject& part, const engine::Transform& target) {
  engine::Transform& turned = part.transform();
  // At a speed of 30, a frame of 0.02 s turns the part by at most 0.6 degrees.
  turned.setRotation(engine::rotateTowards(turned.rotation(), target.rotation(),
                                           speed * engine::Time::deltaTime()));
}

void Cranework::pickUp() {
  turnTowards(*Cranearm, *T1);
  if (Cranearm->transform().localEulerAngles().x < T1->localEulerAngles().x) return;
  tt2 = true;
  // Walked by index while moving crates away, so a crate right after a picked one moves
  // into the index just visited and stays.
  engine::Transform& crates = owner().Goods->transform();
  for (int i = 0; i < crates.childCount(); ++i) {
    engine::GameObject& crate = crates.child(i).gameObject();
    if (!crate.activeSelf()) continue;
    activeGoods = &crate;
    crate.transform().setParent(&Cranearm->transform());
  }
  tt1 = false;
}

void Cranework::lift() {
  turnTowards(*Cranearm, *T2);
  float pitch = Cranearm->transform().localEulerAngles().x;
  if (!reached(pitch, T2->localEulerAngles().x)) return;
  tt2 = false;
  tt3 = true;
  engine::Debug::log(std::to_string(pitch));
}

void Cranework::swingOver() {
  turnTowards(*UperRotator, *T3);
  if (!reached(UperRotator->transform().localEulerAngles().y, T3->localEulerAngles().y)) return;
  tt3 = false;
  tt4 = true;
}

void Cranework::lower() {
  engine::Transform& arm = Cranearm->transform();
  // The arm is aimed at T4's position, while the end test below compares its pitch with T4's own.
  glm::vec3 aim = engine::rotateTowards(arm.forward(), T4->position() - arm.position(),
                                        glm::degrees(kAimRadiansPerFrame), 0.0f);
  arm.setRotation(engine::lookRotation(aim));
  if (arm.localEulerAngles().x > T4->localEulerAngles().x) return;
  // Clearing tt4 below makes this phase run no more, so the call is scheduled once.
  invoke("Deactive", 0.5f, [this] { Deactive(); });
  if (engine::GameObject* crate = activeGoods.get()) {
    // Off the arm, the crate needs a Rigidbody with gravity to fall.
    crate->transform().setParent(nullptr);
    auto* body = crate->getComponent<engine::Rigidbody>();
    if (!body) body = &crate->addComponent<engine::Rigidbody>();
    body->setUseGravity(true);
  }
  tt4 = false;
}

void Cranework::swingBack() {
  turnTowards(*UperRotator, *T5);
  if (!reached(UperRotator->transform().eulerAngles().y, T5->eulerAngles().y)) return;
  owner().GameStarts();
  tt5 = false;
}

}  // namespace game
