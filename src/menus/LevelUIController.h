#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One level button: its number, and which of the lock, video badge, button and highlight
// show for the current career.
class LevelUIController : public engine::Behaviour {
 public:
  std::int32_t levelID = 1;
  engine::Ref<engine::GameObject> freeLockedImage;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::Button> levelButton;
  engine::Ref<engine::Image> levelButtonCurrent;
  engine::Ref<engine::Text> levelNoText;
  std::vector<engine::Ref<engine::Image>> starsList;
  std::vector<std::string> starsSpriteList;
  RecordRef playerData;

  void onEnable() override;

  void RefreshState();
};

}  // namespace game
