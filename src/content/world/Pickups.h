#pragma once
#include <string>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"
#include "world/CoinCollector.h"
#include "world/HealthKit.h"

namespace game::content {

// A coin on the road: a trigger sphere the player's vehicle drives through.
struct CoinDef {
  float radius = 0.8f;
};
// Refuses a radius not above 0.
void check(const CoinDef& def);
// The coin: its collector and trigger on the root, which hides itself once taken.
engine::Prefab coinPrefab(const CoinDef& def = {});
// A coin under parent at pose.
CoinCollector& addCoin(engine::GameObject& parent, std::string name, const Pose& pose,
                       const CoinDef& def = {});

// A health kit: a standing trigger capsule with the kit's visible part inside.
struct HealthKitDef {
  float healthToIncrease = 30.0f;
  float radius = 0.7f;
  float height = 1.6f;
};
// Refuses health that is not above 0, a radius not above 0 and a height below twice the
// radius.
void check(const HealthKitDef& def);
// The kit: its trigger capsule and HealthKit on the root, the visible "Inner" beneath.
engine::Prefab healthKitPrefab(const HealthKitDef& def = {});
// A health kit under parent at pose.
HealthKit& addHealthKit(engine::GameObject& parent, std::string name, const Pose& pose,
                        const HealthKitDef& def = {});

}  // namespace game::content
