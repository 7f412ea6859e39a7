/*
 * Turns cargo-loss reports into a failed mission: GoodCounter compares the shared counter with the
 * level's tolerance and schedules GameFail, which freezes the vehicle and starts a countdown that
 * update ends. ReviveGoods hides the original cargo and, after a short delay, goodsreset puts a
 * copy in its place. In FREE mode start shows one random piece and returns before the instance is
 * published.
 */
#include "mission/GoodsCopntroller.h"

#include "mission/Goods2.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "platform/core/process_reset.h"
#include "platform/physics/rigidbody.h"
#include "state/MConstants.h"

namespace game {

namespace {
const bool instanceReset = engine::ProcessReset::add([] { GoodsCopntroller::instance.reset(); });
}  // namespace

void GoodsCopntroller::start() {
  MConstants::setGoosText = false;
  if (isFreeMode()) {
    ShowGoods();
    return;
  }
  time = 0.0f;
  Level* level = LevelsManager::current();
  // A pick-up level shows its cargo when the spawner calls ShowGoods.
  if (level && !level->isPickUpLevel) showKind(static_cast<int>(level->goodType));
  player = &transform().root().gameObject();
  PercentageGoods();
}

// Runs only after GameFail: the vehicle is released once timevalue seconds have been counted down.
void GoodsCopntroller::update() {
  if (!timestart) return;
  time -= engine::Time::deltaTime();
  if (time > 0.0f) return;
  timestart = false;
  setVehicleFrozen(false);
  MConstants::Dropgoods = false;
}

void GoodsCopntroller::ShowGoods() {
  if (isFreeMode()) {
    if (GoodsItemList.empty()) return;
    int kind = engine::Random::range(0, static_cast<int>(GoodsItemList.size()));
    setActiveIfSet(GoodsItemList[static_cast<std::size_t>(kind)], true);
    return;
  }
  Level* level = LevelsManager::current();
  if (!level || !level->isPickUpLevel) return;
  showKind(static_cast<int>(level->goodType));
  PercentageGoods();
}

// The level's goodType is used directly as the list index, so the list order must follow that
// type.
void GoodsCopntroller::showKind(int kind) {
  engine::GameObject& cargo = *entryAt(GoodsItemList, kind, *this, "ShowGoods", "GoodsItemList");
  cargo.setActive(true);
  goods2 = cargo.getComponent<Goods2>();
}

void GoodsCopntroller::PercentageGoods() {
  if (Level* level = LevelsManager::current()) value = level->goodsPercentage;
  // Published here, so the latest controller to take its tolerance is the one others reach.
  instance = this;
}

void GoodsCopntroller::GoodCounter() {
  // Free driving has no tolerance to use up.
  if (isFreeMode()) return;
  // With a tolerance of 3 and the counter at 0, three reports raise it to 3 and the fourth fails
  // the mission.
  if (MConstants::Goodscounter >= value) {
    if (timestart) return;
    MConstants::Goodscounter = 0;
    if (!MConstants::isGameOver) {
      // Re-checked when it runs: a mission that ended meanwhile keeps its result.
      invoke("GameFail", 0.0f, [this] {
        if (!MConstants::isGameOver) GameFail();
      });
    }
  }
  // Reports during the freeze countdown do not count.
  if (!timestart) MConstants::Goodscounter += 1;
}

// The flags must be set before GameOver, because the results screen reads them for the loss and
// its reason.
void GoodsCopntroller::GameFail() {
  setVehicleFrozen(true);
  timestart = true;
  time = timevalue;
  MConstants::Dropgoods = true;
  MConstants::setGoosText = true;
  MConstants::isPlayerWin = false;
  HudMenuManager::instance->GameOver();
}

void GoodsCopntroller::ReviveGoods() {
  if (isFreeMode()) return;
  Level* level = LevelsManager::current();
  if (!level || level->isPickUpLevel) return;
  time = 0.0f;
  if (engine::Transform* holder = transform().parent(); holder && player) {
    // Lines the holder up with the vehicle first, so the copy takes its place from an aligned
    // cargo.
    holder->setRotation(player->transform().rotation());
  }
  if (goods2) goods2->Totalgoods = 0;
  id1 = static_cast<int>(level->goodType);
  // Only hidden, not destroyed: goodsreset still reads its position and rotation.
  entryAt(GoodsItemList, id1, *this, "ReviveGoods", "GoodsItemList")->setActive(false);
  // The first rebuild has no earlier copy to remove.
  if (Cargo) engine::destroy(*Cargo);
  invoke("goodsreset", 0.2f, [this] { goodsreset(); });
}

void GoodsCopntroller::goodsreset() {
  const engine::Transform& place =
      entryAt(GoodsItemList, id1, *this, "goodsreset", "GoodsItemList")->transform();
  // Both lists share one index, so they must keep the same order.
  const engine::Prefab& kind = entryAt(Goodsitemextra, id1, *this, "goodsreset", "Goodsitemextra");
  engine::GameObject& copy =
      engine::instantiate(kind, place.position(), place.rotation(), &transform());
  Cargo = &copy;
  goods2 = copy.getComponent<Goods2>();
  PercentageGoods();
}

void GoodsCopntroller::setVehicleFrozen(bool frozen) {
  // Falls back to the root object while start has not set player.
  engine::GameObject& vehicle = player ? *player : transform().root().gameObject();
  if (auto* body = vehicle.getComponent<engine::Rigidbody>()) body->setKinematic(frozen);
}

}  // namespace game
