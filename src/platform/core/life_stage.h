#pragma once
// Where a component or an object is in its life. A component is created, may wait for
// the end of a build scope to awake, awakes once and is torn down once; an object has
// no awake of its own and goes from created to torn down. Whether it is enabled, started,
// active or asked to go are facts beside the stage, not stages.
#include <cstdint>

namespace engine {

class GameObject;
class Object;

enum class LifeStage : std::uint8_t { Created, AwaitingAwake, Awake, TornDown };

// The one place a stage changes. Any move but these throws UsageError naming who's type
// and where it sits: created -> awaiting awake or awake; awaiting awake -> awake, or back
// to created when its object went inactive before the build ended; any stage but torn
// down -> torn down.
void moveStage(LifeStage& stage, LifeStage next, const Object& who, const GameObject* where);

}  // namespace engine
