#pragma once
// The engine core: including this header brings in all of it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/callback_guard.h"
#include "platform/core/component.h"
#include "platform/core/debug.h"
#include "platform/core/dispatch_list.h"
#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/handle_table.h"
#include "platform/core/invoke_queue.h"
#include "platform/core/life_stage.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/process_reset.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/subsystem.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {

// Owns everything: scenes, clocks, dispatch lists, delayed calls, routines and the
// subsystems. One engine runs at a time; Engine::current() reaches it. A new engine
// returns every process-wide state to its start (ProcessReset).
class Engine {
 public:
  explicit Engine(std::string firstSceneName = "Untitled");
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current() { return current_; }
  static Engine& require();

  // One frame of realSeconds of real time; a negative, NaN or infinite duration counts
  // as 0, so one bad reading of the host's clock cannot spoil the clocks for good.
  void step(double realSeconds);

  Clock& clock() { return clock_; }
  HandleTable& handles() { return handles_; }
  InvokeQueue& invokes() { return invokes_; }
  RoutineScheduler& routines() { return routines_; }
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }

  // Loading a scene, now or on request. A request (SceneManager::loadScene) completes at
  // the end of the frame it was made in, or of the next frame when made between frames;
  // an asynchronous one a frame later. loadSceneNow replaces the active scene at once and
  // is for start-up only: between frames, outside any build. A name or build index that
  // was never registered is a UsageError when asked for, not later.
  void registerScene(std::string name, int buildIndex, std::function<void(Scene&)> build);
  void requestSceneLoad(std::string_view name, bool async);
  void requestSceneLoad(int buildIndex);
  bool isLoadPending() const { return pendingLoad_.has_value(); }
  void loadSceneNow(std::string_view name);
  const std::string* sceneName(int buildIndex) const;

  void destroy(GameObject& object);
  void destroy(Component& component);
  void dontDestroyOnLoad(GameObject& object);

  template <class T>
  T& system() {
    static_assert(std::is_base_of_v<Subsystem, T>);
    for (auto& [type, system] : systems_) {
      if (type == typeid(T)) return static_cast<T&>(*system);
    }
    auto made = std::make_unique<T>();
    T& ref = *made;
    systems_.emplace_back(typeid(T), std::move(made));
    return ref;
  }
  template <class T>
  T* findSystem() {
    for (auto& [type, system] : systems_) {
      if (type == typeid(T)) return static_cast<T*>(system.get());
    }
    return nullptr;
  }
  void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

  // Objects made inside a build scope wait for its end to awake, in creation order, so
  // builders can set fields first.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  template <class Fn>
  void forEachLoadedObject(Fn&& fn) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
      for (std::size_t i = 0; i < scene->objects().size(); ++i) fn(*scene->objects()[i]);
    }
  }
  GameObject* findObject(std::string_view path) const;

 private:
  friend class GameObject;
  friend class Component;

  template <class Fn>
  void forEachSystem(Fn&& fn);
  void componentAttached(Component& component);
  void activate(Component& component);
  void deactivate(Component& component);
  void enabledChanged(Component& component);
  void makeLive(Component& component);
  void propagateActive(GameObject& object, bool active);
  static std::vector<ObjectHandle> childHandles(const GameObject& object);
  void endBuild();
  void flushAwakes();
  void flushStarts();
  void runFixedSteps();
  void teardown(GameObject& object);
  void teardown(Component& component);
  void release(GameObject& root);
  void deleteReleased(Scene& scene);
  void processDestroys();
  const std::string& registeredName(std::string_view name, const char* method) const;
  void completeSceneLoad();
  void loadRegistered(const std::string& name);
  void replaceActiveScene(const std::string& name, int buildIndex,
                          const std::function<void(Scene&)>* build);
  void unload(Scene& scene);
  void moveSubtree(GameObject& root, Scene& target);

  static Engine* current_;

  HandleTable handles_;
  Clock clock_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> systems_;
  InvokeQueue invokes_{clock_};
  RoutineScheduler routines_{clock_};
  DispatchList updates_;
  DispatchList fixedUpdates_;
  DispatchList lateUpdates_;
  std::vector<ObjectHandle> pendingAwakes_;
  std::vector<ObjectHandle> pendingStarts_;
  std::vector<ObjectHandle> startBatch_;
  std::vector<ObjectHandle> destroyQueue_;
  std::vector<ObjectHandle> destroyBatch_;
  int buildDepth_ = 0;
  bool inFrame_ = false;

  struct SceneEntry {
    int buildIndex;
    std::function<void(Scene&)> build;
  };
  std::map<std::string, SceneEntry, std::less<>> sceneRegistry_;
  struct LoadRequest {
    std::string name;
    int completeFrame;
  };
  std::optional<LoadRequest> pendingLoad_;
  std::function<void()> renderHook_;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
};

void destroy(GameObject& object);
void destroy(Component& component);
void dontDestroyOnLoad(GameObject& object);
GameObject* findWithTag(std::string_view tag);
std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

template <class T>
T* findObjectOfType() {
  T* found = nullptr;
  Engine::require().forEachLoadedObject([&](GameObject& object) {
    if (!found && object.activeInHierarchy()) found = object.getComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> found;
  Engine::require().forEachLoadedObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (T* component : object.getComponents<T>()) found.push_back(component);
  });
  return found;
}

}  // namespace engine
