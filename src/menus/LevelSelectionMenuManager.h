#pragma once
#include <vector>

#include "menus/RecordRef.h"
#include "platform/core/engine.h"
#include "platform/core/process_reset.h"

namespace game {

class LevelUIController;
class MainMenuManager;

// The level list of the two careers: starts an unlocked level, unlocks the next one for
// a watched video, and shows a menu interstitial when it opens.
class LevelSelectionMenuManager : public engine::Behaviour {
 public:
  RecordRef playerData;
  engine::Ref<MainMenuManager> menuManger;
  static inline engine::Ref<LevelSelectionMenuManager> Instance;
  std::vector<engine::Ref<LevelUIController>> levelsList;

  void awake() override;
  void onEnable() override;

  // Bound to the level buttons.
  void onLevelClick(LevelUIController& button);
  void SelectEnviornMent();
  // Bound to the video badge: the next completed video unlocks the next level.
  void UnlockLevelButtonClik();
  // The grant of that video.
  void UnlockLevel();
  void LoadLevel();
  void showAd();

 private:
  static inline const bool registered_ = engine::ProcessReset::add([] { Instance.reset(); });
};

}  // namespace game
