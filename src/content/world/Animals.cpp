/*
 * Builds sets of sitting birds, gliding birds and deer, each with a trigger for the player's
 * vehicle. Each add function checks its definition first, then makes a marker under the parent,
 * puts the animals in it, adds the trigger beside them and returns references to the parts. The
 * gliding birds and the deer are handed to their trigger here, while the flock and its trigger are
 * returned without being joined.
 */
#include "content/world/Animals.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "platform/media/animation.h"
#include "platform/packages/birds/bird.h"
#include "platform/packages/pathfollow/path.h"

namespace game::content {
namespace {

constexpr glm::vec4 kBirdBlack{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kDeerBrown{0.55f, 0.35f, 0.2f, 1.0f};

std::string indexed(const char* field, std::size_t i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

// An empty list is refused, and a bad point is named by its index, so the third bird is reported
// as birds[2].
void checkPoints(const DefCheck& check, const char* field, const std::vector<glm::vec3>& points) {
  if (points.empty()) check.fail(field, "is empty");
  for (std::size_t i = 0; i < points.size(); ++i) check.finite(indexed(field, i), points[i]);
}

void addBirdModel(engine::GameObject& bird) {
  addModel(bird, "Model", {.size = {0.5f, 0.15f, 0.3f}, .colour = kBirdBlack});
}

// Needs a path with at least one point, which check(DeerDef) ensures, because the deer is placed
// at path.front(). The path object and the deer are both children of the set, so the points and
// the deer's place are in the same space.
DeerFollower& addOneDeer(engine::GameObject& set, std::size_t i, const DeerRunDef& run) {
  engine::GameObject& path = addChild(set, "Path" + std::to_string(i));
  auto& way = path.addComponent<engine::Path>(run.path, engine::PathShape::Smooth);
  engine::GameObject& deer =
      addMarker(set, "Deer" + std::to_string(i), {.position = run.path.front()});
  auto& animation = deer.addComponent<engine::Animation>();
  animation.setPlayAutomatically(false);  // it stands until it is startled
  animation.addClip({"Gallop", 0.8f, true, {}});
  addModel(deer, "Model",
           {.size = {0.5f, 1.2f, 1.6f}, .colour = kDeerBrown, .pose = {.position = {0, 0.9f, 0}}});
  auto& follower = deer.addComponent<DeerFollower>();
  follower.PathSource = &way;
  follower.speed = run.speed;
  return follower;
}

}  // namespace

void check(const BirdFlockDef& def) {
  checkPoints(DefCheck("BirdFlockDef"), "birds", def.birds);
  content::check(def.trigger);
}

BirdFlockRefs addBirdFlock(engine::GameObject& parent, std::string name, const Pose& pose,
                           const BirdFlockDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& flockObject = addChild(set, "Flock");
  auto& flock = flockObject.addComponent<engine::BirdFlock>();
  for (std::size_t i = 0; i < def.birds.size(); ++i) {
    engine::GameObject& bird =
        addMarker(flockObject, "Bird" + std::to_string(i), {.position = def.birds[i]});
    bird.addComponent<engine::Bird>();
    addBirdModel(bird);
  }
  auto& trigger = addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<Birdsfly>();
  return {&flock, &trigger};
}

void check(const GlidingBirdsDef& def) {
  DefCheck check("GlidingBirdsDef");
  checkPoints(check, "birds", def.birds);
  check.finite("horizontalSpeed", def.horizontalSpeed);
  check.finite("verticalSpeed", def.verticalSpeed);
  check.range("amplitude", def.amplitude, 0.0f, 1000.0f);
  // The local variable check hides the functions of that name here, so the call has to be
  // qualified.
  content::check(def.trigger);
}

GlidingBirdsRefs addGlidingBirds(engine::GameObject& parent, std::string name, const Pose& pose,
                                 const GlidingBirdsDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& birds = addChild(set, "Birds");
  GlidingBirdsRefs refs;
  for (std::size_t i = 0; i < def.birds.size(); ++i) {
    engine::GameObject& bird =
        addMarker(birds, "Bird" + std::to_string(i), {.position = def.birds[i]});
    auto& glider = bird.addComponent<MovingBird>();
    glider.horizontalSpeed = def.horizontalSpeed;
    glider.verticalSpeed = def.verticalSpeed;
    glider.amplitude = def.amplitude;
    addBirdModel(bird);
    refs.gliders.emplace_back(&glider);
  }
  // The trigger goes on the set rather than on this object, so it stays active while the birds are
  // hidden.
  birds.setActive(false);
  auto& trigger =
      addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<BirdsActivator>();
  trigger.Birds = &birds;
  refs.trigger = &trigger;
  refs.birds = &birds;
  return refs;
}

void check(const DeerDef& def) {
  DefCheck check("DeerDef");
  if (def.deer.empty()) check.fail("deer", "is empty");
  for (std::size_t i = 0; i < def.deer.size(); ++i) {
    std::string field = indexed("deer", i);
    const DeerRunDef& run = def.deer[i];
    if (run.path.size() < 2) check.fail(field + ".path", "has fewer than two points");
    for (std::size_t p = 0; p < run.path.size(); ++p) {
      // Points are named in full, so a bad second point of the first deer is reported as
      // deer[0].path[1].
      check.finite(field + ".path[" + std::to_string(p) + "]", run.path[p]);
    }
    // Both tests are needed: infinity is above 0, and only the finite test turns it away.
    check.finite(field + ".speed", run.speed);
    check.above(field + ".speed", run.speed, 0.0f);
  }
  content::check(def.trigger);
}

DeerRefs addDeer(engine::GameObject& parent, std::string name, const Pose& pose,
                 const DeerDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  DeerRefs refs;
  for (std::size_t i = 0; i < def.deer.size(); ++i) {
    refs.deer.emplace_back(&addOneDeer(set, i, def.deer[i]));
  }
  auto& trigger = addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<DeerTrigger>();
  // The trigger gets the deer's game objects, while the caller gets their followers; both lists
  // keep the order of def.deer, so index 1 is the same deer in each.
  for (const auto& deer : refs.deer) trigger.deer.emplace_back(&deer->gameObject());
  refs.trigger = &trigger;
  return refs;
}

}  // namespace game::content
