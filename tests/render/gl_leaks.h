#pragma once
// While one of these lives, this thread's allocations are left out of the leak report:
// SDL, D-Bus and Mesa keep some until the process ends (Mesa without frame pointers, so
// they cannot be told apart by name). Only window and drawing calls go inside one.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace render_test {

struct SystemAllocations {
#if defined(__SANITIZE_ADDRESS__)
  SystemAllocations() { __lsan_disable(); }
  ~SystemAllocations() { __lsan_enable(); }
#else
  SystemAllocations() = default;
#endif
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace render_test
