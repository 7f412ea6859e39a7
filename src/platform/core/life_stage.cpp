/*
 * Checks each stage change against a fixed table of moves and throws, naming both stages, when the
 * move is not in it. The stage is written only after the check, so a refused move leaves it as it
 * was.
 */
#include "platform/core/life_stage.h"

#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/core/type_name.h"

namespace engine {

namespace {
bool canMove(LifeStage from, LifeStage to) {
  switch (from) {
    case LifeStage::Created:
      // Covers going straight to Awake or TornDown without waiting.
      return to != LifeStage::Created;
    case LifeStage::AwaitingAwake:
      return to != LifeStage::AwaitingAwake;
    case LifeStage::Awake:
      return to == LifeStage::TornDown;
    case LifeStage::TornDown:
      return false;
  }
  // Reached only by a value outside the enumerators, which is refused every move.
  return false;
}

const char* nameOf(LifeStage stage) {
  switch (stage) {
    case LifeStage::Created:
      return "created";
    case LifeStage::AwaitingAwake:
      return "awaiting awake";
    case LifeStage::Awake:
      return "awake";
    case LifeStage::TornDown:
      return "torn down";
  }
  return "?";
}
}  // namespace

void moveStage(LifeStage& stage, LifeStage next, const Object& who, const GameObject* where) {
  if (!canMove(stage, next)) {
    throwUsage(typeNameOf(who), "lifecycle", where,
               std::string("cannot go from ") + nameOf(stage) + " to " + nameOf(next));
  }
  stage = next;
}

}  // namespace engine
