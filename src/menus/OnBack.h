#pragma once
#include "platform/core/engine.h"

namespace game {

// Asks the banner to step aside whenever its object is shown.
class OnBack : public engine::Behaviour {
 public:
  void onEnable() override;
};

}  // namespace game
