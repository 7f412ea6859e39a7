/*
 * Lays out the objects the shake tests need and gives quick access to their state. A test starts
 * shakes through the manager, which takes processors from the pool, and then follows them with
 * result() and running(). Nothing has started until the world takes its first step, so names are
 * looked up and shakes added after that. The scene owns the objects; the rig only points at them
 * and must not be used once its World is gone.
 */
#pragma once
// A small scene for the shake system: a main camera carrying MyCameraScript, the shake
// manager with its clock and profiles, and the pool with its "Shake" entry.
#include <functional>
#include <string>
#include <vector>

#include "camera/Clock.h"
#include "camera/IPool.h"
#include "camera/MyCameraScript.h"
#include "camera/ShakeManager.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/testkit/world.h"

namespace camera_test {

using Tolvane::CameraShake::ShakeInfo;

// 1/64 s: frame times add up exactly, so "runs out after 1 s" is a frame count.
inline constexpr double kFrame = 1.0 / 64.0;

inline engine::Prefab shakePrefab() {
  return engine::Prefab("ShakeProcessor", [](engine::GameObject& root) {
    root.addComponent<Tolvane::CameraShake::ShakeProcessor>();
  });
}

// Shapes that keep every sample away from zero, so no frame redraws early.
inline void centredWeights(ShakeInfo& info) {
  for (auto* curve : {&info.ShakeRangeWeightX, &info.ShakeRangeWeightY, &info.ShakeRangeWeightZ}) {
    *curve = engine::AnimationCurve{{-1, -1}, {1, 1}};
  }
}

struct ShakeRig {
  struct Options {
    std::vector<std::string> profiles{"Bump"};
    // Called for each profile after centredWeights, so it may replace those curves too. Left
    // empty, the profiles keep their defaults.
    std::function<void(ShakeInfo&)> tune{};
    // The pool makes minNumber processors in advance and hands out no more than maxNumber at a
    // time.
    int minNumber = 2;
    int maxNumber = 4;
    glm::vec3 cameraAt{0.0f};
  };

  explicit ShakeRig(engine::testkit::World& w) : ShakeRig(w, Options{}) {}
  ShakeRig(engine::testkit::World& w, const Options& options) {
    engine::Engine::BuildScope scope(w.engine());
    engine::Scene& s = w.scene();
    engine::GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition(options.cameraAt);
    camera = &cam.addComponent<engine::Camera>();
    script = &cam.addComponent<game::MyCameraScript>();

    engine::GameObject& shakes = s.createObject("Shakes");
    clock = &shakes.addComponent<Tolvane::CameraShake::Clock>();
    manager = &shakes.addComponent<Tolvane::CameraShake::ShakeManager>();
    for (const std::string& name : options.profiles) {
      // The name of the child object is the profile's name, the one that AddShake takes.
      auto& info = s.createObject(name, &shakes.transform()).addComponent<ShakeInfo>();
      centredWeights(info);
      if (options.tune) options.tune(info);
      profiles.push_back(&info);
    }

    engine::GameObject& poolObject = s.createObject("Pool");
    pool = &poolObject.addComponent<Tolvane::CameraShake::IPool>();
    Tolvane::CameraShake::IPoolEntry entry;
    // The manager asks the pool for this very name, so it must stay "Shake".
    entry.Name = "Shake";
    entry.Object = shakePrefab();
    entry.MinNumber = options.minNumber;
    entry.MaxNumber = options.maxNumber;
    pool->entries.push_back(std::move(entry));
  }

  Tolvane::CameraShake::IPoolEntry& entry() { return pool->entries.front(); }
  const Tolvane::CameraShake::ShakeResult& result() const { return manager->ShakeResult; }
  // Adds up the per-profile lists. A list may stay behind empty after its shakes have ended, so
  // the number of lists would not do.
  std::size_t running() const {
    std::size_t n = 0;
    for (const auto& list : manager->ShakeProcessors) n += list.processors.size();
    return n;
  }

  engine::Camera* camera = nullptr;
  game::MyCameraScript* script = nullptr;
  Tolvane::CameraShake::Clock* clock = nullptr;
  Tolvane::CameraShake::ShakeManager* manager = nullptr;
  Tolvane::CameraShake::IPool* pool = nullptr;
  std::vector<ShakeInfo*> profiles;
};

}  // namespace camera_test
