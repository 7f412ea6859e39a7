#pragma once
#include <ctime>
#include <string>

#include "platform/core/engine.h"

namespace game {

// Keys for promotional pictures: P nearly freezes the game, R lets it run again, S saves
// a picture at four times the screen's resolution, named by the local second it was taken in.
class ScreenShotTaker : public engine::Behaviour {
 public:
  void update() override;

  // "yyyy-MM-dd_HH-mm-ss.png" of a local time; two in one second share it, so the second
  // picture is saved under Screenshots::unusedName.
  static std::string fileName(const std::tm& localTime);
};

}  // namespace game
