#pragma once
#include "platform/core/engine.h"

namespace game {

// The mode choice: free driving goes to the garage, the two careers to the level list.
class ModeSelectionMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> endlessModeInfo;
  engine::Ref<engine::GameObject> lockOverlay;
  float clickCount = 0.0f;

  void onEnable() override;

  // Bound to the mode buttons: 1 free driving, 2 the main career, 3 the snow career.
  void SelectMode(int id);
  void LoadLevel(int id);
  void showEndlessLockInfo();
  void hideEndlessLockInfo();
  // The testers' unlock, after more taps than the build's threshold. It raises coins,
  // cash and the main career to at least its figures and never takes anything away.
  void OnTestBuildUnlockClick();
};

}  // namespace game
