#pragma once
#include <vector>

#include "monetization/AdsList.h"
#include "platform/core/engine.h"

namespace game {

// The catalogue of the studio's other games that the panel and the promotion buttons
// draw from; lives for the whole run.
class PromoController : public engine::Behaviour {
 public:
  static inline engine::Ref<PromoController> instance;
  std::vector<AdsList> adsList;

  void awake() override;

  // The live controller's catalogue; empty while there is none.
  static const std::vector<AdsList>& catalogue();
};

}  // namespace game
