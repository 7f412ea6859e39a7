#include "world/wavepoints.h"

#include <glm/geometric.hpp>

#include "mission/SceneObjects.h"

namespace game {

namespace {
constexpr float kStanding = 1e-4f;
}

void wavepoints::start() { counter = 0; }

void wavepoints::update() {
  engine::Transform& worker = Worker->transform();
  glm::vec3 point =
      entryAt(Movementpoints, counter, *this, "update", "Movementpoints")->transform().position();
  glm::vec3 before = worker.position();
  glm::vec3 next = engine::moveTowards(before, point, speed);
  worker.setPosition(next);
  worker.lookAt(point);
  // Compared as set, not as read back, which a parent's transform may round.
  if (next == point) arrived(glm::distance(before, point) > kStanding);
}

void wavepoints::arrived(bool justNow) {
  if (counter + 1 < static_cast<int>(Movementpoints.size())) {
    ++counter;
    return;
  }
  // The end is told once each time the worker gets there, not every frame it stands.
  if (justNow) toldEnd_ = false;
  if (!toldEnd_) engine::Debug::log(returable ? "ended2" : "ended");
  toldEnd_ = true;
  if (returable) counter = 0;
}

}  // namespace game
