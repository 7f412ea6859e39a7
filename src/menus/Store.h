#pragma once
#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/process_reset.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The store panel's coin grants and their confirmation pop-up.
class Store : public engine::Behaviour {
 public:
  static inline engine::Ref<Store> instance;
  std::int32_t goldAmount = 0;
  engine::Ref<engine::Text> goldText;

  void awake() override;

  // +10000 and +25000 coins, saved at once; the counters wait for OkayButton.
  void GiveGold1();
  void GiveGold2();
  void OkayButton();
  void SetPricing() {}  // prices are the store's own

 private:
  void giveGold(std::int32_t amount);

  static inline const bool registered_ = engine::ProcessReset::add([] { instance.reset(); });
};

}  // namespace game
