#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Image;
class Text;
namespace vehicle {
class DrivingButtons;
}
}  // namespace engine

namespace game {

// The results screen of a mission. When it opens it may first show an interstitial, then
// shows the win or loss with its reason, pays the reward, moves the career on after a
// first win, offers to skip a lost level for coins, asks for a rating now and then, and
// saves. Its buttons retry, go to the next mission, skip, or go back to the menus.
class GameOverMenuManager : public engine::Behaviour {
 public:
  static constexpr int kSkipLevelPrice = 4000;

  engine::Ref<engine::GameObject> WinUI;
  engine::Ref<engine::GameObject> FailUI;
  engine::Ref<engine::GameObject> SkipUI;
  engine::Ref<engine::GameObject> skipButton;
  engine::Ref<engine::Text> ReasonFail;
  engine::Ref<engine::GameObject> RateUsUI;
  int starsCount = 0;
  engine::Ref<engine::Text> goldReward;
  engine::Ref<engine::Text> freeMode;
  std::string winOrLose;
  engine::Ref<engine::vehicle::DrivingButtons> vehicleButtons;
  std::vector<engine::Ref<engine::Image>> starsList;
  std::vector<std::string> starsSpriteList;
  int lastLevel = 0;
  engine::Ref<engine::GameObject> GameOverMenu;
  engine::Ref<engine::GameObject> ViewAdvertisment;

  void onEnable() override;

  void ShowAd();
  // Bound to the screen's buttons.
  void Retry();
  void NextLevel();
  void Continue();
  void skipButtonClick();
  // Only while the skip is on offer; like every exit it puts time back to normal speed.
  void skipLevelYesClick();
  void skipLevelNoClick();
  void closeRateUs();
  void RateUSURL();
  void NeverShoRateUS();

  // A duration in seconds in one of the clock formats ("0:00.00" gives "1:15.25" for
  // 75.25); "error" for a format it does not know.
  static std::string FloatToTime(float toConvert, std::string_view format);

 private:
  struct Reward {
    int coins = 0;
    int cash = 0;
    int experience = 0;
  };

  void showOutcome(Reward& reward);
  void showLoss(Reward& reward);
  void advanceCareer();
  bool skipOffered() const;
  void payAndSave(const Reward& reward);
  void leaveMission();
};

}  // namespace game
