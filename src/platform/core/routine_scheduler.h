#pragma once
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Behaviour;
class Clock;

// One running routine: the frames of nested routines as a stack, innermost on top. It
// knows its owner by handle only, so a behaviour made later at the same address never
// stops or resumes a dead one's routines.
struct RoutineEntry {
  ObjectHandle owner;
  std::vector<Routine::Handle> stack;
  RoutineWait wait;
  bool stopped = false;
};

// Resumes routines at the points of the frame their waits name.
class RoutineScheduler {
 public:
  enum class Pass { Frame, FixedStep, EndOfFrame };

  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  void start(Behaviour& owner, Routine routine);
  void stopAll(const Behaviour& owner);
  void resume(Pass pass);
  std::size_t count() const { return entries_.size(); }

 private:
  bool isDue(const RoutineEntry& entry, Pass pass) const;
  static bool ownerAlive(const RoutineEntry& entry);
  void run(RoutineEntry& entry);
  void reportError(RoutineEntry& entry, std::exception_ptr error);
  void sweep();
  static void destroyFrames(RoutineEntry& entry);

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::vector<std::unique_ptr<RoutineEntry>> graveyard_;
  int passDepth_ = 0;
};

}  // namespace engine
