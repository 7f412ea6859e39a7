#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// A menu button that shows a random game of the catalogue and opens its store page.
class PromoButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> myIconImage;
  std::string bundleID;
  engine::Ref<engine::Button> button;  // on this object
  int randomIndex = 0;
  bool RectangleIcon = false;  // the wide picture instead of the square icon

  void start() override;
  void onEnable() override;

  // Picture and store page from one game. The wide picture is looked for a bounded number
  // of times, then the drawn game's square icon stands in. With an empty catalogue the
  // button shows nothing and opens nothing.
  void Setup();
  void OnButtonClick();

 private:
  static constexpr float kNextGameDelay = 2.0f;
  void showNothing();
};

}  // namespace game
