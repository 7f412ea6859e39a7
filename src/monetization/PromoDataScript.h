#pragma once
#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace game {

// One default promotion entry, as set in the scene.
class PromoDataScript : public engine::Behaviour {
 public:
  int Id = 0;
  std::optional<std::string> gameLink;
  bool isPromoClicked = false;
};

}  // namespace game
