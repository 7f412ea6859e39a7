#include "menus/test.h"

#include <string>

namespace game {

// The same level-to-environment order the menus load by: 1, 2, 3, 1, ...
void test::btn() {
  x += 1;
  const int env = x % 3 == 0 ? 3 : x % 3;
  engine::Debug::log(std::to_string(x) + "  env " + std::to_string(env));
}

}  // namespace game
