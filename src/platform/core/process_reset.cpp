#include "platform/core/process_reset.h"

#include <vector>

namespace engine {

namespace {
// A function-local static, so registrations from other files' static initialisers find
// the list built whatever the order of initialisation.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

bool ProcessReset::add(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ProcessReset::runAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace engine
