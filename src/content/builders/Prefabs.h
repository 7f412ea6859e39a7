#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "content/builders/DefCheck.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace game::content {

// A prefab from a definition struct (defaults in its members, `check(def)` beside it):
// the check runs here, once, so a bad definition fails where it is written; every copy
// is built from this definition as it was then, by a build that captures nothing else.
template <class Def>
engine::Prefab makePrefab(std::string name, Def def,
                          std::type_identity_t<void (*)(engine::GameObject&, const Def&)> build) {
  DefCheck("Prefabs", "makePrefab").name("name", name);
  check(def);
  return engine::Prefab(std::move(name), [def = std::move(def), build](engine::GameObject& root) {
    build(root, def);
  });
}

}  // namespace game::content
