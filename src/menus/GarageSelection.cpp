/*
 * Finds the selected vehicle in the player's record, repairing an invalid selection on the way. It
 * returns a reference into the record's list, so changes made through it reach the record.
 */
#include "menus/GarageSelection.h"

#include <string>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/type_name.h"

namespace game {

PlayerCar& garageCar(PlayerDataSerializeable& record, const engine::Component& where) {
  auto& cars = record.CarsList;
  if (cars.empty()) {
    engine::throwUsage(engine::typeNameOf(where), "garageCar", &where.gameObject(),
                       "the record lists no vehicle");
  }
  const int selected = record.CurrentSelectedVehicle;
  // Testing for below 1 first keeps a negative number from becoming a huge unsigned one in the
  // cast.
  if (selected < 1 || static_cast<std::size_t>(selected) > cars.size()) {
    engine::refuseData("saved progress",
                       "CurrentSelectedVehicle " + std::to_string(selected) +
                           " is not one of the " + std::to_string(cars.size()) + " vehicles",
                       "selecting vehicle 1");
    record.CurrentSelectedVehicle = 1;
  }
  // Selections count from 1, list indices from 0.
  return cars[static_cast<std::size_t>(record.CurrentSelectedVehicle - 1)];
}

}  // namespace game
