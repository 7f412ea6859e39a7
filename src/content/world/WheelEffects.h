#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/audio_clip.h"
#include "platform/media/audio_source.h"
#include "platform/packages/vehicle/skid_marks.h"
#include "world/CustomSkidMarks.h"
#include "world/SmokeIntanition.h"

namespace game::content {

// The smoke emitter put on every wheel: a particle system that emits while switched on.
engine::Prefab wheelSmokePrefab();

// What a vehicle's wheels leave behind: a tyre mark under each wheel every physics step,
// and a puff of smoke with the skid sound each time the vehicle appears.
struct WheelEffectsDef {
  engine::AudioClip skidSound{"skid", 1.2f};
  engine::Prefab wheelSmoke = wheelSmokePrefab();  // must hold a ParticleSystem
};

// Refuses an unnamed skid sound and an empty smoke prefab.
void check(const WheelEffectsDef& def);

struct WheelEffectsRefs {
  engine::Ref<SmokeIntanition> smoke;
  std::vector<engine::Ref<CustomSkidMarks>> marks;  // in the order of the wheels
  engine::Ref<engine::AudioSource> skidSound;
};

// Puts the effects on vehicle: a mark reporter on each of its wheel colliders, inactive
// ones included, and the smoke and skid sound on the vehicle itself. For the vehicle
// prefabs to call from their builds; a vehicle without wheels is refused.
WheelEffectsRefs addWheelEffects(engine::GameObject& vehicle, const WheelEffectsDef& def = {});

// The scene's skid-mark manager, which every mark reporter finds when it starts; one per
// scene.
engine::vehicle::SkidMarks& addSkidMarkManager(
    engine::GameObject& parent, std::string name = "SkidMarks",
    int capacity = engine::vehicle::SkidMarks::kDefaultCapacity);

}  // namespace game::content
