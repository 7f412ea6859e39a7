/*
 * Reads Bullet's contact manifolds, sorts their points into one entry per pair of colliders and
 * compares that list with the previous step's to decide which pairs began, lasted or ended.
 * gather() does this work and fills events_; dispatch() then runs the behaviours' callbacks from
 * it. Between the two calls points_ has to stay as gather() left it, since a collision event only
 * holds a range into it. Pairs are keyed by creation serial, lower first, so the same two
 * colliders give the same key whichever way round Bullet lists them.
 */
#include "platform/physics/detail/contact_tracker.h"

#include <algorithm>
#include <array>

#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/detail/body_state.h"
#include "platform/physics/detail/bullet.h"
#include "platform/physics/detail/collider_state.h"
#include "platform/physics/rigidbody.h"

namespace engine::detail {

namespace {

bool live(const Collider& collider) {
  return collider.state().world && collider.state().link != ColliderState::Link::None &&
         collider.isActiveAndEnabled();
}

bool dynamicBody(const Collider& collider) {
  const Rigidbody* body = collider.state().body;
  return body && !body->isKinematic();
}

// Triggers report when either side has a body, kinematic or not; solid contacts only
// when a dynamic body takes part.
bool reportable(const Collider& a, const Collider& b, bool trigger) {
  if (trigger) return a.state().body || b.state().body;
  return dynamicBody(a) || dynamicBody(b);
}

// Two pairs are the same when neither is less; group() and compare() both rely on that.
bool keyLess(const auto& x, const auto& y) {
  return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
}

// How fast it came into the step: contacts have already stopped it by the time we report.
glm::vec3 velocityOf(const Collider& collider) {
  const Rigidbody* body = collider.state().body;
  return body ? body->state().impactVelocity : glm::vec3(0.0f);
}

// The collider's own object, and the object of its body when that is another one.
std::array<GameObject*, 2> receiversOf(const Collider& collider) {
  GameObject* own = &collider.gameObject();
  const Rigidbody* body = collider.state().body;
  // Null when the collider sits on the body's own object, so that object does not get the same
  // callback twice.
  GameObject* ofBody = body && &body->gameObject() != own ? &body->gameObject() : nullptr;
  return {own, ofBody};
}

template <class Call>
void deliver(const Collider& self, const Collider& other, const char* callback, Call&& call) {
  for (GameObject* target : receiversOf(self)) {
    // A callback before this one may have taken either collider out of the world.
    if (!target || !live(self) || !live(other)) continue;
    if (target->isDestroyRequested() || !target->activeInHierarchy()) continue;
    for (Behaviour* behaviour : target->getComponents<Behaviour>()) {
      // Checked right before each call, because the behaviour called just before may have disabled
      // this one.
      if (!behaviour->isActiveAndEnabled()) continue;
      runGuarded(*behaviour, callback, [&] { call(*behaviour); });
    }
  }
}

}  // namespace

void ContactTracker::gather(btDispatcher& dispatcher) {
  collect(dispatcher);
  group();
  compare();
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  found_.clear();
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = colliderOf(m->getBody0(), p.m_index0);
      Collider* c1 = colliderOf(m->getBody1(), p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger() || c1->isTrigger();
      // Triggers count real overlap; solid contacts count while the manifold keeps them.
      if (trigger && p.getDistance() >= 0.0f) continue;
      if (!reportable(*c0, *c1, trigger)) continue;
      bool flip = c1->serial() < c0->serial();
      Collider* a = flip ? c1 : c0;
      Collider* b = flip ? c0 : c1;
      // Bullet's normal points from body 1 to body 0. When c1 has the lower serial it becomes a,
      // so the sign turns to keep the normal running from b to a: with serials 7 and 3, (0, 1, 0)
      // becomes (0, -1, 0).
      glm::vec3 normal = toGlm(p.m_normalWorldOnB) * (flip ? -1.0f : 1.0f);
      glm::vec3 position = toGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      Found f;
      f.pair.keyA = a->serial();
      f.pair.keyB = b->serial();
      f.pair.a = a;
      f.pair.b = b;
      f.pair.trigger = trigger;
      f.point = {position, normal, p.getDistance(), p.getAppliedImpulse()};
      found_.push_back(f);
    }
  }
}

void ContactTracker::group() {
  // Stable, so the points of one pair keep the order in which the manifolds gave them.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const Found& x, const Found& y) { return keyLess(x.pair, y.pair); });
  current_.clear();
  points_.clear();
  for (const Found& f : found_) {
    // found_ is sorted, so a pair is new exactly when its key is greater than the last one. Keys
    // (1,2), (1,2), (1,3) give two pairs: first 0 with count 2, then first 2 with count 1.
    if (current_.empty() || keyLess(current_.back(), f.pair)) {
      current_.push_back(f.pair);
      current_.back().first = static_cast<std::uint32_t>(points_.size());
      current_.back().count = 0;
    }
    points_.push_back(f.point);
    ++current_.back().count;
  }
}

void ContactTracker::compare() {
  events_.clear();
  auto ended = [&](Pair pair) {
    if (!pair.a || !pair.b) return;
    pair.phase = Phase::Exit;
    // The range refers to the previous step's points, which group() has already replaced, so an
    // exit carries no contacts.
    pair.count = 0;
    events_.push_back(pair);
  };
  auto began = [&](Pair pair, Phase phase) {
    pair.phase = phase;
    events_.push_back(pair);
  };
  // A merge of two lists sorted by key, each without duplicates. With (1,2), (1,3) before and
  // (1,3), (2,4) now, it yields Exit for (1,2), Stay for (1,3) and Enter for (2,4).
  std::size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && keyLess(previous_[i], current_[j]))) {
      ended(previous_[i++]);
    } else if (i == previous_.size() || keyLess(current_[j], previous_[i])) {
      began(current_[j++], Phase::Enter);
    } else if (previous_[i].trigger != current_[j].trigger) {
      // The pair changed kind (a trigger flag flipped): the old kind ends, the new begins.
      ended(previous_[i++]);
      began(current_[j++], Phase::Enter);
    } else {
      ++i;
      began(current_[j++], Phase::Stay);
    }
  }
  previous_ = current_;
}

void ContactTracker::forget(const Collider& collider) {
  std::uint64_t key = collider.serial();
  // With the pair gone from previous_, compare() has nothing to end and a later contact counts as
  // Enter. events_ is left alone, so this can run from a callback while dispatch() walks that
  // list.
  std::erase_if(previous_, [key](const Pair& p) { return p.keyA == key || p.keyB == key; });
}

void ContactTracker::dispatch() {
  for (const Pair& event : events_) {
    Collider* a = event.a.get();
    Collider* b = event.b.get();
    if (!a || !b) continue;
    if (event.trigger) {
      deliverTrigger(event.phase, *a, *b);
      deliverTrigger(event.phase, *b, *a);
    } else {
      deliverCollision(event.phase, event, true);
      deliverCollision(event.phase, event, false);
    }
  }
  events_.clear();
}

void ContactTracker::deliverTrigger(Phase phase, Collider& self, Collider& other) {
  switch (phase) {
    case Phase::Enter:
      deliver(self, other, "onTriggerEnter", [&](Behaviour& b) { b.onTriggerEnter(other); });
      break;
    case Phase::Stay:
      deliver(self, other, "onTriggerStay", [&](Behaviour& b) { b.onTriggerStay(other); });
      break;
    case Phase::Exit:
      deliver(self, other, "onTriggerExit", [&](Behaviour& b) { b.onTriggerExit(other); });
      break;
  }
}

void ContactTracker::deliverCollision(Phase phase, const Pair& pair, bool sideA) {
  Collider* self = sideA ? pair.a.get() : pair.b.get();
  Collider* other = sideA ? pair.b.get() : pair.a.get();
  if (!self || !other) return;
  Collision collision;
  collision.collider = other;
  collision.gameObject = &other->gameObject();
  collision.rigidbody = other->state().body;
  // Seen from self: with other at rest and self falling at (0, -5, 0), this is (0, 5, 0).
  collision.relativeVelocity = velocityOf(*other) - velocityOf(*self);
  for (std::uint32_t k = 0; k < pair.count; ++k) {
    const Point& p = points_[pair.first + k];
    // Stored normals run from b to a, so they already point towards self for side a and are
    // negated for side b. The impulse summed below is therefore the one self received.
    glm::vec3 normal = sideA ? p.normal : -p.normal;
    collision.contacts.push_back({p.position, normal, p.separation, self, other});
    collision.impulse += normal * p.impulse;
  }
  switch (phase) {
    case Phase::Enter:
      deliver(*self, *other, "onCollisionEnter",
              [&](Behaviour& b) { b.onCollisionEnter(collision); });
      break;
    case Phase::Stay:
      deliver(*self, *other, "onCollisionStay",
              [&](Behaviour& b) { b.onCollisionStay(collision); });
      break;
    case Phase::Exit:
      deliver(*self, *other, "onCollisionExit",
              [&](Behaviour& b) { b.onCollisionExit(collision); });
      break;
  }
}

}  // namespace engine::detail
