#pragma once
#include "content/Catalogue.h"
#include "content/menu/MainMenuArea.h"
#include "platform/core/transform.h"

namespace game {
class VehicleMenuManager;
}

namespace game::content {

struct Garage {
  engine::Ref<VehicleMenuManager> garage;  // Canvas/VehicleMenu
  engine::Ref<engine::Transform> spot;     // Garage/Spot, where the shown vehicle stands
};

// The full garage: a display model per catalogue vehicle (Garage/Car1 ...), hidden until
// shown, and the point they drive off to (Garage/Target); in Canvas/VehicleMenu the
// buttons Previous, Next, Buy (its Price), Upgrade (its Price), the badges FullyUpgraded
// and Lock, FreeCoins, Play, Back and Home, and the four statistics Stats/<Speed, Acc,
// Ctrl, N2o> with their bars Next (after one more upgrade) and Now; the unlock, upgrade
// and out-of-cash pop-ups with their prices and confirm buttons.
Garage buildGarage(engine::Scene& scene, const Menu& menu, const Catalogue& catalogue);

}  // namespace game::content
