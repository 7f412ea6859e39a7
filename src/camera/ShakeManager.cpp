/*
 * Turns named profiles into running shakes and folds those into one camera result per frame.
 * AddShake looks up a profile that start has registered, takes a processor from the pool and files
 * it under the profile's name. UpdateAndGetShakeResult then steps the filed processors, and one
 * that ends calls back into RemoveShake while that walk is still going on. A profile is shared by
 * its running shakes, so what AddShake writes into it reaches them too.
 */
#include "camera/ShakeManager.h"

#include <algorithm>

#include "camera/IPool.h"
#include "platform/core/errors.h"

namespace Tolvane::CameraShake {

namespace {

// The variable exists so that the registration runs during static initialization.
const bool instanceReset = engine::ProcessReset::add([] { ShakeManager::I.reset(); });

constexpr const char* kPoolEntry = "Shake";

}  // namespace

void ShakeManager::awake() {
  I = this;
  if (!CameraTarget) CameraTarget = engine::Camera::main();
  if (!ShakeClock) ShakeClock = gameObject().getComponent<Clock>();
  if (!ShakeClock) {
    engine::throwUsage("ShakeManager", "awake", &gameObject(),
                       "no Clock on this object and none set: shakes can't be paused");
  }
  // The clock gets this manager as its ClockTarget, whose Pause and Continue are overridden here
  // to act on the running shakes.
  ShakeClock->SetClockTarget(this);
}

void ShakeManager::start() {
  // The main camera may have woken after this manager.
  if (!CameraTarget) CameraTarget = engine::Camera::main();
  // Both containers are rebuilt from empty, so running start again doesn't double the entries.
  ShakeInfos.clear();
  for (ShakeInfo* info : gameObject().getComponentsInChildren<ShakeInfo>()) {
    info->Cam = CameraTarget;
    // A profile on an unnamed object still gets the camera but isn't listed, so AddShake can't
    // find it.
    if (!info->gameObject().name().empty()) ShakeInfos.emplace_back(info);
  }
  ShakeInfoDict.clear();
  for (const engine::Ref<ShakeInfo>& info : ShakeInfos) {
    const std::string& name = info->gameObject().name();
    // emplace leaves an existing entry alone; a later profile of the same name stays in ShakeInfos
    // but can't be reached by name.
    if (!ShakeInfoDict.emplace(name, info).second) {
      engine::Debug::logWarning("CameraShake, two shake infos are named " + name +
                                "; the first one is used");
    }
  }
}

void ShakeManager::lateUpdate() {
  // No fixed camera showed this frame: the shakes still run their time out, so one
  // started out of sight doesn't wait for the next camera to play it.
  UpdateAndGetShakeResult();
}

CameraShake::ShakeResult& ShakeManager::UpdateAndGetShakeResult() {
  // A second fixed camera in the same frame sees the same shake, not a shake twice as fast.
  if (foldedFrame_ == engine::Time::frameCount()) return ShakeResult;
  foldedFrame_ = engine::Time::frameCount();
  ShakeResult = CameraShake::ShakeResult{};
  for (ProcessorList& list : ShakeProcessors) {
    // From the back, so a processor that ends can take itself out of the list.
    for (std::size_t i = list.processors.size(); i-- > 0;) {
      ShakeProcessor* processor = list.processors[i].get();
      // RemoveShake searches by address and can't find an entry whose reference has gone null, so
      // such entries are dropped here.
      if (!processor) {
        list.processors.erase(list.processors.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // A processor that ends erases its own entry during this call. With three entries, ending
      // the one at index 1 moves index 2 down to 1, which was already visited, and the walk goes
      // on at 0.
      if (!processor->Actualize()) continue;
      // Positions add up across processors, while the rotation is the one of the last processor
      // that contributed.
      ShakeResult.ShakeLocalPos += processor->ShakeLocalPos;
      ShakeResult.ShakeLocalRot = processor->ShakeLocalRot;
      ShakeResult.DoProcessShake = true;
    }
  }
  return ShakeResult;
}

ShakeInfo* ShakeManager::profile(const std::string& shakeInfoName) const {
  auto found = ShakeInfoDict.find(shakeInfoName);
  ShakeInfo* info = found == ShakeInfoDict.end() ? nullptr : found->second.get();
  // This covers both an unknown name and a known one whose profile reference has gone null.
  if (!info) {
    engine::Debug::logError("CameraShake, sake info with this name does not exists: " +
                            shakeInfoName);
  }
  return info;
}

ShakeProcessor* ShakeManager::AddShake(const std::string& shakeInfoName) {
  ShakeInfo* info = profile(shakeInfoName);
  if (!info) return nullptr;
  info->IsPositionBased = false;
  return startShake(*info, shakeInfoName);
}

ShakeProcessor* ShakeManager::AddShake(glm::vec3 position, const std::string& shakeInfoName) {
  ShakeInfo* info = profile(shakeInfoName);
  if (!info) return nullptr;
  // The processor measures its distance from the camera on each step, so a missing camera is
  // refused before anything is taken from the pool.
  if (!info->Cam) {
    engine::throwUsage("ShakeManager", "AddShake", &gameObject(),
                       "a shake from a position needs a camera, and there is none");
  }
  // Position and flag live on the shared profile, so the latest AddShake decides them for every
  // running shake of that name.
  info->SourcePosition = position;
  info->IsPositionBased = true;
  return startShake(*info, shakeInfoName);
}

ShakeProcessor* ShakeManager::startShake(ShakeInfo& info, const std::string& shakeInfoName) {
  if (!IPool::I) {
    engine::throwUsage("ShakeManager", "AddShake", &gameObject(), "there is no IPool");
  }
  engine::GameObject* object = IPool::I->GetInstance(kPoolEntry);
  if (!object) return nullptr;
  auto* processor = object->getComponent<ShakeProcessor>();
  if (!processor) {
    // The object goes back before the throw, or the pool would be one short for good.
    IPool::I->ReturnInstance(object);
    engine::throwUsage("ShakeManager", "AddShake", &gameObject(),
                       "the pool's \"Shake\" objects carry no ShakeProcessor");
  }
  // Info has to be set first: Init reads the duration from it.
  processor->Info = &info;
  processor->Init();
  object->setActive(true);
  listFor(shakeInfoName).processors.emplace_back(processor);
  return processor;
}

ShakeManager::ProcessorList& ShakeManager::listFor(const std::string& shakeInfoName) {
  for (ProcessorList& list : ShakeProcessors) {
    if (list.name == shakeInfoName) return list;
  }
  // Lists are kept when they run empty, so there is one per name ever used. The returned reference
  // holds only until another name is added, as the vector may then move its elements.
  return ShakeProcessors.emplace_back(ProcessorList{shakeInfoName, {}});
}

void ShakeManager::RemoveShake(ShakeProcessor& shakeProcessor) {
  for (ProcessorList& list : ShakeProcessors) {
    auto found = std::find(list.processors.begin(), list.processors.end(), &shakeProcessor);
    if (found != list.processors.end()) {
      list.processors.erase(found);
      return;
    }
  }
}

// fn must not start or remove shakes, since that would change the vectors being walked. Stop on a
// processor is fine here: it only shortens the time left, and the removal follows in a later
// Actualize.
template <class Fn>
void ShakeManager::forEachRunning(Fn&& fn) {
  for (ProcessorList& list : ShakeProcessors) {
    for (const engine::Ref<ShakeProcessor>& processor : list.processors) {
      if (processor) fn(*processor);
    }
  }
}

template <class Fn>
void ShakeManager::forEachRunning(std::string_view shakeInfoName, Fn&& fn) {
  for (ProcessorList& list : ShakeProcessors) {
    if (list.name != shakeInfoName) continue;
    for (const engine::Ref<ShakeProcessor>& processor : list.processors) {
      if (processor) fn(*processor);
    }
  }
}

void ShakeManager::Stop() {
  forEachRunning([](ShakeProcessor& p) { p.Stop(); });
}

// Reaches only the shakes running now; one started afterwards plays, because Init clears its pause
// flag.
void ShakeManager::Pause() {
  forEachRunning([](ShakeProcessor& p) { p.Pause(); });
}

void ShakeManager::Continue() {
  forEachRunning([](ShakeProcessor& p) { p.Continue(); });
}

void ShakeManager::SetPaused(bool paused) {
  if (paused) {
    Pause();
  } else {
    Continue();
  }
}

// A name that was never started matches no list, and the call does nothing.
void ShakeManager::Stop(std::string_view shakeInfoName) {
  forEachRunning(shakeInfoName, [](ShakeProcessor& p) { p.Stop(); });
}

void ShakeManager::Pause(std::string_view shakeInfoName) {
  forEachRunning(shakeInfoName, [](ShakeProcessor& p) { p.Pause(); });
}

void ShakeManager::Continue(std::string_view shakeInfoName) {
  forEachRunning(shakeInfoName, [](ShakeProcessor& p) { p.Continue(); });
}

void ShakeManager::SetPaused(std::string_view shakeInfoName, bool paused) {
  if (paused) {
    Pause(shakeInfoName);
  } else {
    Continue(shakeInfoName);
  }
}

}  // namespace Tolvane::CameraShake
