#pragma once
// The random draws of the promotions: uniform over a list, and a search for an entry
// that passes a test, bounded so a list without one never keeps the game drawing.
#include <cstddef>
#include <functional>
#include <optional>

namespace game {

// A uniform index below count; none for an empty list.
std::optional<std::size_t> drawIndex(std::size_t count);

// Up to four draws per entry; the first index whose entry passes, or none.
std::optional<std::size_t> drawUntil(std::size_t count,
                                     const std::function<bool(std::size_t)>& passes);

}  // namespace game
