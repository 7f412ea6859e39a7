/*
 * Builds the garage in two halves: the vehicle menu with its pop-ups on the canvas, and the
 * display cars with their markers in the scene. One VehicleMenuManager joins them. It is created
 * first, and each helper then stores its widgets or models in it and binds buttons to it or to the
 * main menu's manager. The models come last, and the Garage returned with them gives other
 * builders the manager and the spot.
 */
#include "content/menu/GarageArea.h"

#include <array>
#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "content/world/Models.h"
#include "menus/CarUnlockPopupMenu.h"
#include "menus/OutOfCashMenu.h"
#include "menus/VehicleMenuManager.h"
#include "platform/media/animator.h"

namespace game::content {
namespace {

// The shown vehicle stands where a vehicle that has driven off is parked, so one shown
// again stands where it stood the first time; it leaves straight ahead.
constexpr glm::vec3 kSpot = VehicleMenuManager::kParkPosition;
constexpr glm::vec3 kDriveOff{0.0f, 0.0f, 20.0f};
constexpr float kDriveOffSpeed = 12.0f;

const std::array<glm::vec4, 5> kPaints{glm::vec4{0.8f, 0.2f, 0.1f, 1},
                                       {0.1f, 0.4f, 0.8f, 1},
                                       {0.9f, 0.7f, 0.1f, 1},
                                       {0.2f, 0.6f, 0.2f, 1},
                                       {0.3f, 0.3f, 0.3f, 1}};

// Puts together one display car from plain shapes, placed in the car's own space with the front
// towards +z. The id is counted from 1 and gives the name and the paint.
engine::GameObject& addCarModel(engine::GameObject& garage, int id) {
  engine::GameObject& car = addMarker(garage, "Car" + std::to_string(id), Pose{.position = kSpot});
  // Ids 1 to 5 take paints 0 to 4, and id 6 begins again at 0, so a longer catalogue repeats
  // colours instead of running past the array.
  const glm::vec4 paint = kPaints[static_cast<std::size_t>(id - 1) % kPaints.size()];
  // Taken as centred boxes, the body reaches from 0.3 to 1.1 and the cabin from 1.1 to 1.8, so the
  // cabin rests on the body. A change to one height calls for moving the other.
  addModel(car, "Body", {.size = {2.0f, 0.8f, 4.2f}, .colour = paint, .pose = {{0, 0.7f, 0}}});
  addModel(car, "Cabin",
           {.size = {1.8f, 0.7f, 2.0f}, .colour = paint, .pose = {{0, 1.45f, -0.3f}}});
  for (float side : {-1.0f, 1.0f}) {
    for (float end : {-1.0f, 1.0f}) {
      const std::string name =
          std::string(end > 0 ? "Front" : "Rear") + (side > 0 ? "Right" : "Left");
      // The quarter turn about z lays the cylinder on its side, so 0.35 is the wheel's width and
      // 0.8 its diameter. Its centre at 0.4, half the diameter, brings it down to the ground. Side
      // -1 with end 1 gives FrontLeft at x -1.05, z 1.4.
      addModel(car, name,
               {.mesh = "cylinder",
                .size = {0.8f, 0.35f, 0.8f},
                .colour = {0.1f, 0.1f, 0.1f, 1},
                .pose = {{side * 1.05f, 0.4f, end * 1.4f}, {0, 0, 90}}});
    }
  }
  car.addComponent<engine::Animator>().setEnabled(false);  // the garage starts it on show
  // All the cars are built on the same spot, so they would stand inside one another if left
  // visible.
  car.setActive(false);
  return car;
}

Garage buildModels(engine::Scene& scene, VehicleMenuManager& garage, const Catalogue& catalogue) {
  engine::GameObject& root = addRoot(scene, "Garage");
  for (std::size_t id = 1; id <= catalogue.vehicles.size(); ++id) {
    // Added in catalogue order, so the car with id n is at index n - 1 of GarageCars.
    garage.GarageCars.push_back(&addCarModel(root, static_cast<int>(id)));
  }
  garage.target = &addMarker(root, "Target", Pose{.position = kSpot + kDriveOff}).transform();
  garage.speed = kDriveOffSpeed;
  // The spot is a marker of its own, because a car leaves the place when it drives off and the
  // marker stays.
  return Garage{.garage = &garage,
                .spot = &addMarker(root, "Spot", Pose{.position = kSpot}).transform()};
}

void buildBars(engine::GameObject& screen, VehicleMenuManager& garage) {
  struct Stat {
    const char* name;
    // Points at the manager's own list: each Stat is copied in the loop below, but the bars still
    // land in the manager.
    std::vector<engine::Ref<engine::Image>>* bars;
  };
  engine::GameObject& stats = addChild(screen, "Stats");
  // The rows stand at y 200, 260, 320 and 380, in the order of the list below.
  float y = 200;
  for (Stat stat : {Stat{"Speed", &garage.SpeedBars}, Stat{"Acc", &garage.AccBars},
                    Stat{"Ctrl", &garage.CtrlBars}, Stat{"N2o", &garage.N2oBars}}) {
    engine::GameObject& row = addChild(stats, stat.name);
    addText(row, "Label", {40, y, 120, 40}, stat.name);
    // Index 0 previews the next upgrade behind index 1, the value now.
    stat.bars->push_back(&addImage(row, "Next", {170, y + 8, 240, 24}, "bar-next"));
    stat.bars->push_back(&addImage(row, "Now", {170, y + 8, 240, 24}, "bar-now"));
    y += 60;
  }
}

// Browsing and free coins go to the garage's manager, while opening pop-ups and other menus goes
// to the main menu's. Buy and Upgrade thus only open a question; the purchase itself is bound to
// the pop-up's Confirm.
void buildButtons(const Menu& menu, engine::GameObject& screen, VehicleMenuManager& garage) {
  MainMenuManager& manager = *menu.manager;
  addButton(screen, "Previous", {40, 330, 90, 90},
            call(garage, &VehicleMenuManager::loadPreviousCar));
  addButton(screen, "Next", {1150, 330, 90, 90}, call(garage, &VehicleMenuManager::loadNextCar));
  // Buy, Upgrade and FullyUpgraded share one rectangle and would cover each other if shown
  // together. The manager therefore gets a reference to each, to switch them by the state of the
  // shown vehicle.
  engine::Button& buy = addButton(screen, "Buy", {500, 600, 280, 90},
                                  call(manager, &MainMenuManager::openCarUnlockPopup));
  garage.BuyButton = &buy.gameObject();
  // The price hangs under its button, so it is hidden along with it.
  garage.BuyPrice = &addText(buy.gameObject(), "Price", {560, 640, 160, 40}, "");
  engine::Button& upgrade = addButton(screen, "Upgrade", {500, 600, 280, 90},
                                      call(manager, &MainMenuManager::openCarUpGradePopup));
  garage.UpgradeButton = &upgrade.gameObject();
  garage.UpgradePrice = &addText(upgrade.gameObject(), "Price", {560, 640, 160, 40}, "");
  garage.FullyUpgradedButton =
      &addPanel(screen, "FullyUpgraded", {500, 600, 280, 90}, "fully-upgraded");
  garage.carLock = &addPanel(screen, "Lock", {590, 260, 100, 100}, "lock");
  addButton(screen, "FreeCoins", {880, 90, 160, 60},
            call(garage, &VehicleMenuManager::ShowRewardedAdd));
  addButton(screen, "Play", {1020, 600, 220, 90},
            call(manager, &MainMenuManager::openGameModesMenu));
  garage.back = &addMenuBack(menu, screen).gameObject();
  addButton(screen, "Home", {140, 20, 100, 70}, call(manager, &MainMenuManager::BackToStartMenu));
}

// Builds the unlock and the upgrade question from one layout. isUpgrade picks the wording and is
// also handed to the component that holds the price text, so the two can't disagree.
void addPricePopup(const Menu& menu, SubMenuNames name, bool isUpgrade,
                   std::function<void()> confirm) {
  engine::GameObject& popup = popupPanel(menu, name);
  addText(popup, "Question", {340, 180, 600, 80},
          isUpgrade ? "Upgrade this vehicle for" : "Unlock this vehicle for");
  auto& price = popup.addComponent<CarUnlockPopupMenu>();
  price.isUpgrade = isUpgrade;
  price.requiredCoins = &addText(popup, "Price", {540, 280, 200, 60}, "");
  // Confirm runs the action it was given and nothing more; the way to back out comes from
  // addPopupClose.
  addButton(popup, "Confirm", {430, 420, 180, 70}, std::move(confirm));
  addPopupClose(menu, popup);
}

void buildPopups(const Menu& menu, VehicleMenuManager& garage) {
  addPricePopup(menu, SubMenuNames::CAR_UNLOCK_POPUP, false,
                call(garage, &VehicleMenuManager::Unlock));
  addPricePopup(menu, SubMenuNames::CAR_UPGRADE_POPUP, true,
                call(garage, &VehicleMenuManager::upgrade));
  engine::GameObject& popup = popupPanel(menu, SubMenuNames::OUT_OF_CASH);
  addText(popup, "Title", {340, 160, 600, 60}, "Not enough money");
  // Holds two texts, both built empty: the coins required and the coins owned.
  auto& shortfall = popup.addComponent<OutOfCashMenu>();
  shortfall.requiredCoins = &addText(popup, "Required", {340, 250, 600, 60}, "");
  shortfall.totalCoins = &addText(popup, "Total", {340, 320, 600, 60}, "");
  addButton(popup, "FreeCoins", {430, 420, 180, 70},
            call(garage, &VehicleMenuManager::ShowRewardedAdd));
  addPopupClose(menu, popup);
}

}  // namespace

Garage buildGarage(engine::Scene& scene, const Menu& menu, const Catalogue& catalogue) {
  engine::GameObject& screen = menuPanel(menu, MenuNames::VEHICLE_MENU);
  // Has to exist before the helpers run, as they store references in it and bind its methods to
  // buttons.
  auto& garage = screen.addComponent<VehicleMenuManager>();
  garage.menuManger = menu.manager;
  buildButtons(menu, screen, garage);
  buildBars(screen, garage);
  buildPopups(menu, garage);
  return buildModels(scene, garage, catalogue);
}

}  // namespace game::content
