#pragma once
// Tells what the menu scene shows, one line per change: the balances, the open menu and
// pop-up, the cross-promotion window over them, and the level list's locks while it is
// on screen.
#include <string>

namespace sim {

class MenuNarrator {
 public:
  // After each frame: says what changed on the menus.
  void afterFrame();

 private:
  void watchBalances();
  void watchMenu();
  void watchPopup();
  void watchPromotion();
  void watchLevels();

  bool inMenus_ = false;
  std::string balances_;
  std::string menu_;
  std::string popup_;
  std::string promotion_;
  std::string levels_;
};

}  // namespace sim
