/*
 * Both draws share one random source, and repeated draws may return the same index.
 */
#include "monetization/PromoDraw.h"

#include "platform/core/random.h"

namespace game {

std::optional<std::size_t> drawIndex(std::size_t count) {
  if (count == 0) return std::nullopt;
  return static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(count)));
}

std::optional<std::size_t> drawUntil(std::size_t count,
                                     const std::function<bool(std::size_t)>& passes) {
  // With 3 entries this makes at most 12 draws. With none the loop is skipped, so drawIndex() has
  // a value here.
  for (std::size_t draw = 0; draw < 4 * count; ++draw) {
    std::size_t index = *drawIndex(count);
    if (passes(index)) return index;
  }
  return std::nullopt;
}

}  // namespace game
