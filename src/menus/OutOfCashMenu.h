#pragma once
#include "menus/RecordRef.h"
#include "platform/core/engine.h"
#include "platform/core/process_reset.h"

namespace engine {
class Text;
}

namespace game {

// Shown when the balance does not cover a price: what is missing and what the player has.
class OutOfCashMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> requiredCoins;
  RecordRef playerData;
  // True: the coins are missing for the selected vehicle; false: for the environment
  // CurrentEnvironment.
  static inline bool isCarBuy = false;
  // Set by the upgrade check just before it opens this pop-up: the cash is missing for
  // the selected vehicle's next upgrade. The pop-up takes it back when it opens, so the
  // next opening is about coins again unless the upgrade check sets it anew.
  static inline bool isCarUpgrade = false;

  void onEnable() override;

 private:
  void showShortfall(long long price, long long balance);
  void showEnvironmentShortfall(PlayerDataSerializeable& record);

  static inline const bool registered_ = engine::ProcessReset::add([] {
    isCarBuy = false;
    isCarUpgrade = false;
  });
};

}  // namespace game
