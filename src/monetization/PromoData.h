#pragma once
#include <vector>

#include "monetization/PromoDataScript.h"
#include "platform/core/engine.h"

namespace game {

// The default promotion list a first run starts from.
class PromoData : public engine::Behaviour {
 public:
  std::vector<engine::Ref<PromoDataScript>> PromoListList;
};

}  // namespace game
