/*
 * Treats a body's wheels as rays with a suspension force and tyre friction, and writes the outcome
 * into each wheel's state. solve() casts a ray per active wheel into a Frame, measures the loads,
 * pushes the body with them and adds motor torque to the spin, then iterates grip() and brake()
 * before reporting slips and hits. The order matters: the loads set the friction limits, and
 * grip() turns the spin left by the motor into thrust. Accumulated impulses start from zero on
 * each call, while spin persists in the wheel state. advance() separately turns spin into an
 * angle.
 */
#include "platform/physics/detail/wheel_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace engine::detail {

namespace {

// Even, so both sweep directions get the same number of rounds: four each.
constexpr int kIterations = 8;
constexpr float kMaxSpin = 400.0f;       // radians per second
constexpr float kAirSpinDamping = 0.5f;  // per second

// The nearest solid surface under a wheel: never a trigger, never its own body.
class WheelRay final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRay(const btVector3& from, const btVector3& to, const Rigidbody& own)
      : ClosestRayResultCallback(from, to), own_(own) {
    // The default convex ray test is unreliable on large boxes such as a ground plate.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    int tag = object->getUserIndex();
    if (tag == kTagNone || bodyOf(object) == &own_) return false;
    return tag != kTagCollider || !colliderOf(object, -1)->isTrigger();
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool worldNormal) override {
    // For a compound shape Bullet puts the child's index here, and colliderOf needs it to tell
    // which collider of a body was hit.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, worldNormal);
  }
  int child = -1;

 private:
  const Rigidbody& own_;
};

struct Frame {
  WheelCollider* wheel = nullptr;
  bool grounded = false;
  // Apart from up, these are set only when the ray hits. btVector3's default constructor leaves
  // its values undefined, so check grounded before reading them.
  btVector3 up, forward, side, normal, contact, arm;
  float compression = 0.0f;           // metres, may exceed the travel when bottomed out
  float across = 0.0f, along = 0.0f;  // where the wheel sits on the body, for the sweeps
  float inertia = 1.0f;
  float load = 0.0f;                                      // newtons
  float rolling = 0.0f, sideways = 0.0f, braking = 0.0f;  // accumulated impulses
  float rollingMass = 0.0f, sidewaysMass = 0.0f;          // inverse effective masses at the contact
  btRigidBody* ground = nullptr;                          // a dynamic body the wheel stands on
  Collider* collider = nullptr;
};

// Cars have four wheels and trucks six, so the lists of one step live on the stack and a
// driving step allocates nothing; a body with more wheels than that uses the heap.
constexpr std::size_t kInlineWheels = 8;

template <class T>
class StepList {
 public:
  explicit StepList(std::size_t size) : size_(size) {
    if (size > kInlineWheels) heap_.resize(size);
  }
  std::span<T> items() { return {heap_.empty() ? inline_.data() : heap_.data(), size_}; }

 private:
  std::array<T, kInlineWheels> inline_{};
  std::vector<T> heap_;
  std::size_t size_;
};

btVector3 pointVelocity(const btRigidBody& b, const btVector3& point) {
  return b.getVelocityInLocalPoint(point - b.getCenterOfMassPosition());
}

btVector3 relativeVelocity(const btRigidBody& body, const Frame& f, const btVector3& point) {
  btVector3 v = pointVelocity(body, point);
  return f.ground ? v - pointVelocity(*f.ground, point) : v;
}

float denominator(const btRigidBody& body, const Frame& f, const btVector3& point,
                  const btVector3& direction) {
  float d = body.computeImpulseDenominator(point, direction);
  return f.ground ? d + f.ground->computeImpulseDenominator(point, direction) : d;
}

void push(btRigidBody& body, Frame& f, const btVector3& impulse, const btVector3& point) {
  body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
  if (f.ground) f.ground->applyImpulse(-impulse, point - f.ground->getCenterOfMassPosition());
}

Frame castWheel(BulletWorld& world, const Rigidbody& body, WheelCollider& wheel) {
  float& centreOffset = wheel.state().centreOffset;
  float& compression = wheel.state().compression;
  const Transform& t = wheel.transform();
  Frame f;
  f.wheel = &wheel;
  // Half m r², the inertia of a solid disc: 20 kg at 0.3 m gives 0.9. The floor keeps later
  // divisions finite for a massless wheel.
  f.inertia = std::max(0.5f * wheel.wheelMass * wheel.radius * wheel.radius, 1e-3f);
  f.up = toBt(t.up());
  btVector3 mount = toBt(t.position());
  btVector3 onBody = body.state().body->getWorldTransform().invXform(mount);
  f.across = onBody.x();
  f.along = onBody.z();
  float travel = std::max(wheel.suspensionDistance, 0.0f);
  float reach = travel + wheel.radius;
  WheelRay ray(mount, mount - f.up * reach, body);
  world.world->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) {
    centreOffset = travel;
    compression = 0.0f;
    return f;
  }
  // Radius 0.3 and travel 0.2 give a reach of 0.5. A hit at 0.4 puts the centre 0.1 below the
  // mount with half the travel used; a hit at 0.25 leaves the offset at 0 and f.compression at
  // 0.25, which is 0.05 past the travel.
  float distance = ray.m_closestHitFraction * reach;
  centreOffset = std::clamp(distance - wheel.radius, 0.0f, travel);
  f.compression = reach - distance;
  compression = travel > 0.0f ? std::clamp(f.compression / travel, 0.0f, 1.0f) : 1.0f;
  f.grounded = true;
  f.contact = ray.m_hitPointWorld;
  f.normal = ray.m_hitNormalWorld.normalized();
  f.collider = colliderOf(ray.m_collisionObject, ray.child);
  auto* hitBody = btRigidBody::upcast(const_cast<btCollisionObject*>(ray.m_collisionObject));
  if (hitBody && !hitBody->isStaticOrKinematicObject()) f.ground = hitBody;
  btVector3 heading = toBt(t.rotation() * angleAxis(wheel.steerAngle, kUp) * kForward);
  btVector3 along = heading - f.normal * heading.dot(f.normal);
  // The heading runs along the normal, as on a wall met head-on, and has no direction left on the
  // surface; the wheel's right axis supplies one.
  if (along.length2() < 1e-8f) along = f.normal.cross(toBt(t.right()));
  f.forward = along.normalized();
  f.side = f.normal.cross(f.forward).normalized();
  f.arm = f.contact + f.up * wheel.forceAppPointDistance;
  return f;
}

// Loads come from the state before any wheel pushes, so no wheel sees another's push.
void measureLoad(const btRigidBody& body, Frame& f) {
  const WheelCollider& w = *f.wheel;
  float travel = std::max(w.suspensionDistance, 0.0f);
  float compressing = -relativeVelocity(body, f, f.contact).dot(f.up);
  float spring = w.spring * std::min(f.compression, travel);
  // Past the end of its travel the suspension meets a much stiffer bump stop.
  float bump = f.compression > travel ? 10.0f * w.spring * (f.compression - travel) : 0.0f;
  // Never below zero: on a fast rebound the damper term is negative, and the ground cannot pull
  // the wheel down. Spring 30000, travel 0.2 and compression 0.25 give 6000 plus 15000 from the
  // bump stop.
  f.load = std::max(0.0f, spring + bump + w.damper * compressing);
}

void clampToGrip(float& rolling, float& sideways, float rollingGrip, float sidewaysGrip) {
  if (rollingGrip <= 0.0f || sidewaysGrip <= 0.0f) {
    rolling = sideways = 0.0f;
    return;
  }
  float a = rolling / rollingGrip, b = sideways / sidewaysGrip;
  float usage = a * a + b * b;
  if (usage <= 1.0f) return;
  // Both parts shrink by the same factor, so they keep their proportion. With 60 and 80 against
  // grips of 50, usage is 1.44 + 2.56 = 4, the scale is 0.5 and the result is 30 and 40.
  float scale = 1.0f / std::sqrt(usage);
  rolling *= scale;
  sideways *= scale;
}

void grip(btRigidBody& body, Frame& f, float dt) {
  WheelCollider& w = *f.wheel;
  float r = w.radius;
  btVector3 v = relativeVelocity(body, f, f.arm);
  float slip = v.dot(f.forward) - w.angularVelocity() * r;
  // The running total is corrected and clamped, not the increment, so a later round can take back
  // impulse that an earlier one overdid.
  float rolling = f.rolling - slip / f.rollingMass;
  float sideways = f.sideways - v.dot(f.side) / f.sidewaysMass;
  float limit = w.friction * f.load * dt;
  clampToGrip(rolling, sideways, limit * w.forwardStiffness, limit * w.sidewaysStiffness);
  float dRolling = rolling - f.rolling, dSideways = sideways - f.sideways;
  f.rolling = rolling;
  f.sideways = sideways;
  push(body, f, f.forward * dRolling + f.side * dSideways, f.arm);
  // The reaction on the wheel: a forward push on the body slows the spin by the matching angular
  // impulse.
  f.wheel->state().spin -= dRolling * r / f.inertia;
}

void brake(Frame& f, float dt) {
  WheelCollider& w = *f.wheel;
  float limit = std::max(w.brakeTorque, 0.0f) * dt;
  if (limit <= 0.0f) return;
  float& spin = w.state().spin;
  // The impulse that would stop the wheel, capped by the brake's total for the step. Torque 1500
  // over 0.02 s allows 30; a spin of 50 at inertia 0.9 needs 45, so the brake takes off 33.3 and
  // leaves 16.7.
  float braking = std::clamp(f.braking - spin * f.inertia, -limit, limit);
  spin += (braking - f.braking) / f.inertia;
  f.braking = braking;
}

void report(const btRigidBody& body, const Frame& f) {
  WheelState& w = f.wheel->state();
  w.grounded = f.grounded;
  if (!f.grounded) {
    w.hit = {};
    return;
  }
  btVector3 v = relativeVelocity(body, f, f.contact);
  float along = v.dot(f.forward), across = v.dot(f.side);
  float surface = w.spin * f.wheel->radius;
  WheelHit& hit = w.hit;
  hit.point = toGlm(f.contact);
  hit.normal = toGlm(f.normal);
  hit.forwardDir = toGlm(f.forward);
  hit.sidewaysDir = toGlm(f.side);
  hit.force = f.load;
  // Relative to the larger speed, with a floor of 1 so that the ratio stays small near standstill.
  // Moving at 10 with the tread at 12 gives -2 / 12, about -0.17: negative when the wheel outruns
  // the ground.
  hit.forwardSlip = (along - surface) / std::max({std::abs(along), std::abs(surface), 1.0f});
  hit.sidewaysSlip = across / std::max(std::sqrt(along * along + across * across), 1.0f);
  hit.collider = f.collider;
}

}  // namespace

void WheelSolver::solve(BulletWorld& world, Rigidbody& body, float dt) {
  BodyState& s = body.state();
  btRigidBody& b = *s.body;
  if (s.kinematic || !s.world) return;
  if (!b.isActive()) {
    // A parked car sleeps until a wheel is driven or something wakes it.
    bool driven = std::any_of(s.wheels.begin(), s.wheels.end(),
                              [](const WheelCollider* w) { return w->motorTorque != 0.0f; });
    if (!driven) return;
    b.activate(true);
  }
  const auto active = static_cast<std::size_t>(
      std::count_if(s.wheels.begin(), s.wheels.end(),
                    [](const WheelCollider* w) { return w->isActiveAndEnabled(); }));
  StepList<Frame> frameList(active);
  std::span<Frame> frames = frameList.items();
  std::size_t next = 0;
  for (WheelCollider* wheel : s.wheels) {
    if (wheel->isActiveAndEnabled()) frames[next++] = castWheel(world, body, *wheel);
  }
  for (Frame& f : frames) {
    if (!f.grounded) continue;
    measureLoad(b, f);
    // Within one step the contact stays put, so its effective masses do too.
    float r = f.wheel->radius;
    // How much the slip changes per unit of impulse: the bodies' share plus the wheel's own, r² /
    // inertia, since the impulse also turns the wheel. For 0.3 m and inertia 0.9 that second share
    // is 0.1.
    f.rollingMass = denominator(b, f, f.arm, f.forward) + r * r / f.inertia;
    f.sidewaysMass = denominator(b, f, f.arm, f.side);
  }
  for (Frame& f : frames) {
    if (f.grounded) push(b, f, f.up * (f.load * dt), f.contact);
    f.wheel->state().spin += f.wheel->motorTorque * dt / f.inertia;
  }
  // Sequential impulses favour whoever goes first; sweeping left to right and then right
  // to left (axle by axle) keeps a straight car from pulling to one side.
  StepList<Frame*> leftToRight(frames.size()), rightToLeft(frames.size());
  auto sweep = [&](StepList<Frame*>& list, float side) {
    std::span<Frame*> order = list.items();
    for (std::size_t i = 0; i < frames.size(); ++i) order[i] = &frames[i];
    auto before = [side](const Frame* x, const Frame* y) {
      // Two wheels within 1 cm lengthwise count as one axle and are ordered across it. With axles
      // at -1.3 and 1.3 and wheels at -0.7 and 0.7, both sweeps start with the axle at -1.3; side
      // 1 takes its -0.7 wheel first, side -1 its 0.7 wheel.
      if (std::abs(x->along - y->along) > 0.01f) return x->along < y->along;
      return x->across * side < y->across * side;
    };
    // An insertion sort: stable like std::stable_sort, without its temporary buffer.
    for (std::size_t i = 1; i < order.size(); ++i) {
      for (std::size_t j = i; j > 0 && before(order[j], order[j - 1]); --j) {
        std::swap(order[j], order[j - 1]);
      }
    }
    return order;
  };
  const std::span<Frame*> sweeps[2] = {sweep(leftToRight, 1.0f), sweep(rightToLeft, -1.0f)};
  for (int round = 0; round < kIterations; ++round) {
    for (Frame* f : sweeps[round % 2]) {
      if (f->grounded) grip(b, *f, dt);
      brake(*f, dt);
    }
  }
  for (Frame& f : frames) {
    float& spin = f.wheel->state().spin;
    if (!f.grounded) spin *= std::max(0.0f, 1.0f - kAirSpinDamping * dt);
    spin = std::clamp(spin, -kMaxSpin, kMaxSpin);
    report(b, f);
  }
}

void WheelSolver::advance(Rigidbody& body, float dt) {
  for (WheelCollider* wheel : body.state().wheels) {
    WheelState& w = wheel->state();
    // fmod keeps the angle within one turn, with its sign, so it does not lose precision as the
    // wheel rolls on.
    w.spinAngle = std::fmod(w.spinAngle + w.spin * dt, glm::two_pi<float>());
  }
}

}  // namespace engine::detail
