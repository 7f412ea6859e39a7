#include "platform/core/routine_scheduler.h"

#include "platform/core/behaviour.h"
#include "platform/core/callback_guard.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) destroyFrames(*entry);
}

void RoutineScheduler::start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return;
  if (!owner.gameObject().activeInHierarchy()) {
    handle.destroy();
    Debug::logWarning("Routine couldn't be started because the game object '" +
                      owner.gameObject().path() + "' is inactive!");
    return;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = owner.handle();
  entry->stack.push_back(handle);
  handle.promise().entry = entry.get();
  RoutineEntry& ref = *entry;
  entries_.push_back(std::move(entry));
  ++passDepth_;
  run(ref);
  --passDepth_;
  sweep();
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner.handle()) entry->stopped = true;
  }
  sweep();
}

bool RoutineScheduler::isDue(const RoutineEntry& entry, Pass pass) const {
  const RoutineWait& wait = entry.wait;
  if (pass == Pass::FixedStep) {
    return wait.kind == WaitKind::FixedStep && clock_.fixedSteps > wait.fixedStep;
  }
  if (pass == Pass::EndOfFrame) return wait.kind == WaitKind::EndOfFrame;
  if (clock_.frameCount <= wait.frame) return false;  // never twice in one frame
  switch (wait.kind) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::Seconds:
      return clock_.time >= wait.until;
    case WaitKind::Realtime:
      return clock_.realtime >= wait.until;
    case WaitKind::Until:
      // The condition may reach into its owner: one that is gone only lets run() end it.
      return !ownerAlive(entry) || (wait.condition && wait.condition());
    case WaitKind::FixedStep:
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::resume(Pass pass) {
  ++passDepth_;
  // Routines started during the pass ran their first step already; they wait for the
  // next pass.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *entries_[i];
    if (entry.stopped) continue;
    bool due;
    try {
      due = isDue(entry, pass);
    } catch (...) {
      reportError(entry, std::current_exception());
      continue;
    }
    if (due) run(entry);
  }
  --passDepth_;
  sweep();
}

bool RoutineScheduler::ownerAlive(const RoutineEntry& entry) {
  Engine* engine = Engine::current();
  return engine && engine->handles().find(entry.owner);
}

void RoutineScheduler::run(RoutineEntry& entry) {
  // The frames of a behaviour that is gone may point into it: they never resume.
  if (!ownerAlive(entry)) entry.stopped = true;
  while (!entry.stopped && !entry.stack.empty()) {
    entry.stack.back().resume();
    // The innermost frame may be a nested routine that the step just started.
    Routine::Handle inner = entry.stack.back();
    if (std::exception_ptr error = inner.promise().error) {
      reportError(entry, error);
      break;
    }
    if (!inner.done()) break;
    inner.destroy();
    entry.stack.pop_back();
    entry.wait = {};
    if (entry.stack.empty()) entry.stopped = true;  // finished
  }
}

void RoutineScheduler::reportError(RoutineEntry& entry, std::exception_ptr error) {
  entry.stopped = true;
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (Engine* engine = Engine::current()) {
    if (auto* owner = static_cast<Behaviour*>(engine->handles().find(entry.owner))) {
      logCallbackError(*owner, "routine", what.c_str());
    }
  }
}

void RoutineScheduler::destroyFrames(RoutineEntry& entry) {
  while (!entry.stack.empty()) {
    entry.stack.back().destroy();
    entry.stack.pop_back();
  }
}

void RoutineScheduler::sweep() {
  if (passDepth_ > 0) return;
  // Frames are destroyed outside any pass, so a routine that stops itself finishes its
  // step first. The graveyard keeps its capacity: no allocation per frame.
  std::size_t kept = 0;
  for (auto& entry : entries_) {
    if (entry->stopped) {
      graveyard_.push_back(std::move(entry));
    } else {
      entries_[kept++] = std::move(entry);
    }
  }
  entries_.resize(kept);
  ++passDepth_;  // a frame's destructors may start routines; they wait for the next sweep
  for (auto& entry : graveyard_) destroyFrames(*entry);
  graveyard_.clear();
  --passDepth_;
}

}  // namespace engine
