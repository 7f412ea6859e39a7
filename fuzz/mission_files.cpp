// Feeds arbitrary bytes to the readers of data/missions.json and data/freemode.json. A
// file they cannot use must be refused as a DataError; anything else escaping, or a
// crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/DataError.h"
#include "content/FreeDriving.h"
#include "content/Missions.h"

namespace {

constexpr std::size_t kVehicles = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    game::content::Missions missions =
        game::content::Missions::parse(text, "missions.json", kVehicles);
    for (const auto& mission : missions.missions) (void)mission.drivingLine();
  } catch (const game::content::DataError&) {
  }
  try {
    for (const auto& area : game::content::parseFreeDriving(text, "freemode.json", kVehicles)) {
      (void)area.drivingLine();
    }
  } catch (const game::content::DataError&) {
  }
  return 0;
}
