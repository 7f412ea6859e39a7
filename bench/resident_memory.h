#pragma once
// The soaks' memory figure: what of the process is in RAM now.
#include <unistd.h>

#include <fstream>

namespace bench {

inline long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace bench
