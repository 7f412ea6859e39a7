/*
 * Runs the frame loop and carries objects from creation to deletion. step advances the clocks,
 * then runs fixed steps, starts, updates, queued work, late updates, the render hook, destroys and
 * at last a due scene load. Activation goes through activate and makeLive, or waits in
 * pendingAwakes_ while a BuildScope is open; starts wait in pendingStarts_. Destruction is queued
 * as handles and carried out by processDestroys, so a callback can destroy an object that is still
 * in use. Component callbacks run through runGuarded.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/callback_guard.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::string firstSceneName) {
  if (current_) throwUsage("Engine", "Engine", nullptr, "only one engine may run at a time");
  current_ = this;
  ProcessReset::runAll();
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  active_ = std::make_unique<Scene>(std::move(firstSceneName), -1);
}

Engine::~Engine() {
  // Scenes are torn down while current_, the subsystems and the dispatch lists still exist,
  // because onDisable and onDestroy callbacks may reach for them.
  unload(*active_);
  unload(*persistent_);
  processDestroys();
  active_.reset();
  persistent_.reset();
  systems_.clear();
  current_ = nullptr;
}

Engine& Engine::require() {
  if (!current_) throwUsage("Engine", "require", nullptr, "no engine is running");
  return *current_;
}

// ---------------------------------------------------------------------------- frame

template <class Fn>
void Engine::forEachSystem(Fn&& fn) {
  // By index: a callback inside a hook may make the first subsystem of its kind.
  for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].second);
}

void Engine::step(double realSeconds) {
  Clock& c = clock_;
  // The negated test catches NaN too, since NaN >= 0 is false.
  if (!(realSeconds >= 0) || !std::isfinite(realSeconds)) realSeconds = 0;
  // realtime takes the whole duration, but the frame's deltas are capped, so after a long stall
  // time falls behind realtime instead of jumping.
  c.realtime += realSeconds;
  c.unscaledDeltaTime = std::min(static_cast<float>(realSeconds), Clock::kMaxFrameSeconds);
  c.deltaTime = c.unscaledDeltaTime * c.timeScale;
  c.time += c.deltaTime;
  ++c.frameCount;
  inFrame_ = true;

  runFixedSteps();

  forEachSystem([&](Subsystem& system) { system.beginFrame(); });

  flushStarts();
  updates_.forEach([](Behaviour& b) {
    // A behaviour enabled for the first time during this pass is live but not started, so its
    // first update waits until flushStarts has run start.
    if (b.live_ && b.started_) runGuarded(b, "update", [&] { b.update(); });
  });

  MainThreadQueue::drain();
  routines_.resume(RoutineScheduler::Pass::Frame);
  invokes_.runDue();

  lateUpdates_.forEach([](Behaviour& b) {
    if (b.live_ && b.started_) runGuarded(b, "lateUpdate", [&] { b.lateUpdate(); });
  });
  if (renderHook_) renderHook_();
  routines_.resume(RoutineScheduler::Pass::EndOfFrame);

  processDestroys();
  forEachSystem([&](Subsystem& system) { system.endFrame(); });
  // Compared with >= because a request made while the new scene is being built still carries this
  // frame's number; it is met at the end of the next frame.
  if (pendingLoad_ && c.frameCount >= pendingLoad_->completeFrame) completeSceneLoad();
  inFrame_ = false;
}

// Spends scaled time in equal steps and carries the remainder to the next frame. With a step of
// 0.02 and 0.05 accumulated, below the cap, two steps run and 0.01 stays.
void Engine::runFixedSteps() {
  Clock& c = clock_;
  c.accumulator += c.deltaTime;
  int steps = 0;
  while (c.accumulator >= c.fixedDeltaTime && steps < Clock::kMaxFixedStepsPerFrame) {
    c.accumulator -= c.fixedDeltaTime;
    ++steps;
    ++c.fixedSteps;
    c.fixedTime += c.fixedDeltaTime;
    flushStarts();
    c.inFixedStep = true;
    fixedUpdates_.forEach([](Behaviour& b) {
      if (b.live_ && b.started_) runGuarded(b, "fixedUpdate", [&] { b.fixedUpdate(); });
    });
    forEachSystem([&](Subsystem& system) { system.fixedStep(c.fixedDeltaTime); });
    forEachSystem([&](Subsystem& system) { system.afterFixedStep(); });
    routines_.resume(RoutineScheduler::Pass::FixedStep);
    c.inFixedStep = false;
  }
  // A frame that needs more than the cap drops the rest instead of spiralling.
  if (steps == Clock::kMaxFixedStepsPerFrame) c.accumulator = std::min(c.accumulator, 0.0);
}

// ------------------------------------------------------------------------ lifecycle

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() { engine_.endBuild(); }

void Engine::endBuild() {
  // Only the outermost scope reaches zero, so nested builds wake together at its end.
  if (--buildDepth_ == 0) flushAwakes();
}

void Engine::componentAttached(Component& component) {
  if (component.gameObject().activeInHierarchy()) activate(component);
}

void Engine::activate(Component& c) {
  if (c.stage_ == LifeStage::TornDown) return;
  if (buildDepth_ > 0) {
    // Awake waits for the end of the build, and so does the onEnable of one already awake.
    if (c.stage_ != LifeStage::AwaitingAwake) pendingAwakes_.push_back(c.handle());
    if (c.stage_ == LifeStage::Created) c.moveTo(LifeStage::AwaitingAwake);
    return;
  }
  if (c.stage_ != LifeStage::Awake) {
    // The stage moves first so that an awake which switches its own object off and on cannot run
    // awake twice.
    c.moveTo(LifeStage::Awake);
    // Membership lasts until teardown; disabled behaviours stay listed and are passed over by the
    // live_ test in each pass.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      if (b->callbacks_ & kUpdateBit) updates_.add(b);
      if (b->callbacks_ & kFixedUpdateBit) fixedUpdates_.add(b);
      if (b->callbacks_ & kLateUpdateBit) lateUpdates_.add(b);
    }
    runGuarded(c, "awake", [&] { c.awake(); });
  }
  makeLive(c);
}

// Calls onEnable on a transition only: the component must be awake, enabled, on an object active
// in the hierarchy and not live already. Repeated calls therefore do nothing.
void Engine::makeLive(Component& c) {
  if (c.live_ || !c.enabled_ || c.stage_ != LifeStage::Awake) return;
  if (!c.gameObject().activeInHierarchy()) return;
  c.live_ = true;
  runGuarded(c, "onEnable", [&] { c.onEnable(); });
  if (!c.started_ && dynamic_cast<Behaviour*>(&c)) pendingStarts_.push_back(c.handle());
}

// Switching the object off also stops the behaviour's routines, whereas enabledChanged leaves them
// alone when just the component is disabled.
void Engine::deactivate(Component& c) {
  if (c.live_) {
    c.live_ = false;
    runGuarded(c, "onDisable", [&] { c.onDisable(); });
  }
  if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_.stopAll(*b);
}

void Engine::enabledChanged(Component& c) {
  if (c.enabled_) {
    makeLive(c);
  } else if (c.live_) {
    c.live_ = false;
    runGuarded(c, "onDisable", [&] { c.onDisable(); });
  }
}

// Recomputes the flag down a subtree, an object's own components before its children. A child with
// activeSelf_ false stays inactive under an active parent, and a child already in the wanted state
// ends the walk on its branch.
void Engine::propagateActive(GameObject& object, bool active) {
  object.activeInHierarchy_ = active;
  auto& components = object.components_;
  // Index 0 is the Transform, which takes no part in activation. Indexing also survives a callback
  // that adds a component and makes the vector reallocate.
  for (std::size_t i = 1; i < components.size(); ++i) {
    if (object.activeInHierarchy_ != active) return;  // a callback flipped it back
    Component& c = *components[i];
    if (active) {
      activate(c);
    } else {
      deactivate(c);
    }
  }
  // The callbacks may move, destroy or switch children: walk the children as they were,
  // passing over any that left or already follow.
  for (ObjectHandle handle : childHandles(object)) {
    if (object.activeInHierarchy_ != active) return;
    auto* child = static_cast<GameObject*>(handles_.find(handle));
    if (!child || child->transform().parent() != &object.transform()) continue;
    bool childActive = active && child->activeSelf_;
    if (child->activeInHierarchy_ != childActive) propagateActive(*child, childActive);
  }
}

// A snapshot of handles instead of pointers, so callers can look each child up again after
// callbacks have run and notice when it is gone.
std::vector<ObjectHandle> Engine::childHandles(const GameObject& object) {
  const Transform& t = object.transform();
  std::vector<ObjectHandle> handles;
  handles.reserve(static_cast<std::size_t>(t.childCount()));
  for (int i = 0; i < t.childCount(); ++i) handles.push_back(t.child(i).gameObject().handle());
  return handles;
}

void Engine::flushAwakes() {
  // Awake in creation order; an awake that instantiates builds and wakes its own batch.
  std::vector<ObjectHandle> batch;
  // Swapped out first because an awake that opens its own BuildScope re-enters this method, which
  // must then find only the newly queued handles.
  batch.swap(pendingAwakes_);
  for (ObjectHandle handle : batch) {
    auto* c = static_cast<Component*>(handles_.find(handle));
    if (!c) continue;
    // Back to Created, so a component whose object is inactive now can be queued again or woken by
    // a later activate.
    if (c->stage_ == LifeStage::AwaitingAwake) c->moveTo(LifeStage::Created);
    if (c->gameObject().activeInHierarchy()) activate(*c);
  }
}

// Runs at most 16 rounds, which bounds a chain of starts that keep enabling new behaviours; what
// is left stays queued for the next flush.
void Engine::flushStarts() {
  // Starts that enable more behaviours let those start in the same flush.
  for (int round = 0; round < 16 && !pendingStarts_.empty(); ++round) {
    startBatch_.clear();
    startBatch_.swap(pendingStarts_);
    for (ObjectHandle handle : startBatch_) {
      auto* b = static_cast<Behaviour*>(static_cast<Component*>(handles_.find(handle)));
      if (!b || b->started_ || !b->live_) continue;
      // Set before the call, so a start that disables and re-enables itself does not queue
      // another.
      b->started_ = true;
      runGuarded(*b, "start", [&] { b->start(); });
    }
  }
}

// --------------------------------------------------------------------- destruction

void Engine::destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.push_back(object.handle());
}

void Engine::destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    throwUsage("Engine", "destroy", &component.gameObject(),
               "can't destroy a Transform; destroy the object instead");
  }
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  destroyQueue_.push_back(component.handle());
}

// Order matters: onDisable runs first if the component was live, then the behaviour leaves the
// queues and lists, then comes onDestroy. A component that never awoke gets no onDestroy.
void Engine::teardown(Component& c) {
  if (c.stage_ == LifeStage::TornDown) return;
  deactivate(c);
  bool wasAwake = c.stage_ == LifeStage::Awake;
  c.moveTo(LifeStage::TornDown);
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    invokes_.cancelAll(*b);
    updates_.remove(b);
    fixedUpdates_.remove(b);
    lateUpdates_.remove(b);
  }
  if (!wasAwake) return;
  runGuarded(c, "onDestroy", [&] { c.onDestroy(); });
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    // Whatever onDestroy scheduled or started goes with it.
    invokes_.cancelAll(*b);
    routines_.stopAll(*b);
  }
}

// Children go before the object's own components. No object is deleted here; that waits until the
// whole batch has been torn down, so callbacks can still reach neighbouring objects.
void Engine::teardown(GameObject& object) {
  if (object.tornDown()) return;
  // From here on its place in the hierarchy is fixed (Transform::setParent refuses it),
  // so no child can leave half torn down or join too late.
  moveStage(object.stage_, LifeStage::TornDown, object, &object);
  object.destroyRequested_ = true;
  for (ObjectHandle handle : childHandles(object)) {
    auto* child = static_cast<GameObject*>(handles_.find(handle));
    if (child && child->transform().parent() == &object.transform()) teardown(*child);
  }
  for (std::size_t i = 1; i < object.components_.size(); ++i) teardown(*object.components_[i]);
  object.activeInHierarchy_ = false;
}

void Engine::release(GameObject& root) {
  if (Transform* parent = root.transform().parent_) parent->detachChild(&root.transform());
  root.transform().parent_ = nullptr;
}

void Engine::deleteReleased(Scene& scene) {
  // Links inside a torn-down subtree are cut first so no destructor reaches a deleted
  // neighbour.
  for (auto& object : scene.objects_) {
    if (!object->tornDown()) continue;
    object->transform_->parent_ = nullptr;
    object->transform_->children_.clear();
  }
  std::erase_if(scene.objects_, [](const auto& object) { return object->tornDown(); });
}

void Engine::processDestroys() {
  // onDestroy may destroy more, so batches are taken until the queue stays empty.
  while (!destroyQueue_.empty()) {
    destroyBatch_.clear();
    destroyBatch_.swap(destroyQueue_);
    bool objectsGone = false;
    for (ObjectHandle handle : destroyBatch_) {
      Object* target = handles_.find(handle);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        if (object->tornDown()) continue;  // went with an ancestor in this batch
        teardown(*object);
        release(*object);
        objectsGone = true;
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        teardown(*component);
        std::erase_if(component->owner_->components_,
                      [&](const auto& owned) { return owned.get() == component; });
      }
    }
    if (objectsGone) {
      deleteReleased(*active_);
      deleteReleased(*persistent_);
    }
  }
}

// Moves the whole tree from its root, because a parent and its children must share a scene; asked
// of a grandchild, it keeps the topmost ancestor too.
void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (&root.scene() != persistent_.get()) moveSubtree(root, *persistent_);
}

void Engine::moveSubtree(GameObject& root, Scene& target) {
  Scene& source = root.scene();
  if (&source == &target) return;
  if (auto owned = source.extract(root)) target.adopt(std::move(owned));
  Transform& t = root.transform();
  for (int i = 0; i < t.childCount(); ++i) moveSubtree(t.child(i).gameObject(), target);
}

GameObject* Engine::findObject(std::string_view path) const {
  if (GameObject* found = active_->find(path)) return found;
  return persistent_->find(path);
}

// --------------------------------------------------------------------------- scenes

void Engine::registerScene(std::string name, int buildIndex, std::function<void(Scene&)> build) {
  sceneRegistry_[std::move(name)] = {buildIndex, std::move(build)};
}

const std::string* Engine::sceneName(int buildIndex) const {
  for (const auto& [name, entry] : sceneRegistry_) {
    if (entry.buildIndex == buildIndex) return &name;
  }
  return nullptr;
}

// Returns the key stored in the registry, not the argument, so the reference does not depend on
// the caller's string_view.
const std::string& Engine::registeredName(std::string_view name, const char* method) const {
  auto it = sceneRegistry_.find(name);
  if (it == sceneRegistry_.end()) {
    throwUsage("SceneManager", method, nullptr,
               "scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build");
  }
  return it->first;
}

void Engine::requestSceneLoad(std::string_view name, bool async) {
  const std::string& known = registeredName(name, async ? "loadSceneAsync" : "loadScene");
  // Outside a frame, "this frame" is the next one to run.
  int frame = clock_.frameCount + (inFrame_ ? 0 : 1) + (async ? 1 : 0);
  // A newer request replaces one still pending. In frame 10 a plain request is due in frame 10 and
  // an async one in 11; made between frames 10 and 11, they are due in 11 and 12.
  pendingLoad_ = LoadRequest{known, frame};
}

void Engine::requestSceneLoad(int buildIndex) {
  const std::string* name = sceneName(buildIndex);
  if (!name) {
    throwUsage("SceneManager", "loadScene", nullptr,
               "scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build");
  }
  requestSceneLoad(*name, false);
}

void Engine::completeSceneLoad() {
  // Taken out before loading, so a request made by the new scene's build or awakes is kept instead
  // of being cleared.
  LoadRequest request = std::move(*pendingLoad_);
  pendingLoad_.reset();
  loadRegistered(request.name);
}

void Engine::loadSceneNow(std::string_view name) {
  // Mid-frame or mid-build the caller's own object would be deleted under it.
  if (inFrame_ || buildDepth_ > 0) {
    throwUsage("Engine", "loadSceneNow", nullptr,
               "only between frames; during a frame use SceneManager::loadScene");
  }
  loadRegistered(registeredName(name, "loadSceneNow"));
}

void Engine::loadRegistered(const std::string& name) {
  const SceneEntry& entry = sceneRegistry_.at(name);
  replaceActiveScene(name, entry.buildIndex, &entry.build);
}

// The old scene's objects are torn down before the new scene exists. active_ is set before build
// runs, so the awakes fired at the scope's end find the new scene as the active one.
void Engine::replaceActiveScene(const std::string& name, int buildIndex,
                                const std::function<void(Scene&)>* build) {
  unload(*active_);
  processDestroys();
  active_ = std::make_unique<Scene>(name, buildIndex);
  if (build && *build) {
    BuildScope scope(*this);
    (*build)(*active_);
  }
}

// Roots already flagged are in the queue and need no second entry. Draining it also carries out
// destroys requested for other scenes.
void Engine::unload(Scene& scene) {
  for (GameObject* root : scene.rootObjects()) {
    if (!root->destroyRequested_) {
      root->destroyRequested_ = true;
      destroyQueue_.push_back(root->handle());
    }
  }
  processDestroys();
}

// ------------------------------------------------------------------- free functions

void destroy(GameObject& object) { Engine::require().destroy(object); }
void destroy(Component& component) { Engine::require().destroy(component); }
void dontDestroyOnLoad(GameObject& object) { Engine::require().dontDestroyOnLoad(object); }

// The walk cannot be stopped early, so found keeps the first match: active scene first, then the
// persistent one. Null when nothing matches.
GameObject* findWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::require().forEachLoadedObject([&](GameObject& object) {
    if (!found && object.activeInHierarchy() && object.compareTag(tag)) found = &object;
  });
  return found;
}

std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  Engine::require().forEachLoadedObject([&](GameObject& object) {
    if (object.activeInHierarchy() && object.compareTag(tag)) found.push_back(&object);
  });
  return found;
}

}  // namespace engine
