#pragma once
// Counts every heap allocation of the program that includes it (in one file only), so a
// benchmark can check that its steady state allocates nothing.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::size_t allocations = 0;
}  // namespace bench

// The replacement pair below is malloc/free on both sides; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++bench::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#pragma GCC diagnostic pop
