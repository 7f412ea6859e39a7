#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The full-screen panel that shows one randomly chosen game of the catalogue, with an
// install button to its store page. It lives until it is closed.
class CrossPromotion : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> myIconImage;
  engine::Ref<engine::Image> rectangleImage;
  engine::Ref<engine::Text> gameName;
  engine::Ref<engine::Text> punchLine;
  engine::Ref<engine::Text> rating;
  std::string bundleID;
  int randomIndex = 0;

  void onEnable() override { Setup(); }

  // Shows a random game; with nothing to promote the panel closes at once.
  void Setup();
  // Bound to the panel's buttons.
  void OnInstallClick();
  void OnClose();
};

}  // namespace game
