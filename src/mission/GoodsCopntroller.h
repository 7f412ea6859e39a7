#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

class Goods2;

// The cargo inside a vehicle: shows the mission's dog, counts cargo-loss reports and
// fails the mission once the level's tolerance is used up, and rebuilds the cargo.
class GoodsCopntroller : public engine::Behaviour {
 public:
  static inline engine::Ref<GoodsCopntroller> instance;
  float timevalue = 0.0f;
  float time = 0.0f;
  bool timestart = false;
  std::vector<engine::Ref<engine::GameObject>> GoodsItemList;
  std::vector<engine::Prefab> Goodsitemextra;
  engine::Ref<engine::GameObject> player;
  std::vector<engine::Ref<engine::GameObject>> ExtraCargo;
  engine::Ref<engine::GameObject> Cargo;
  engine::Ref<Goods2> goods2;
  int value = 0;
  int id1 = 0;

  void start() override;
  void update() override;

  void ShowGoods();
  void PercentageGoods();
  // One cargo-loss report; in FREE mode nothing counts.
  void GoodCounter();
  void GameFail();
  void ReviveGoods();
  void goodsreset();

 private:
  void showKind(int kind);
  void setVehicleFrozen(bool frozen);
};

}  // namespace game
