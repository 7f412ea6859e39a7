#include <cstdio>

#include "platform/core/engine.h"

int main() {
  engine::Engine engine("boot");
  engine.step(1.0 / 60);
  std::printf("mudwhisker-sim: engine ran %d frame(s)\n", engine::Time::frameCount());
  return 0;
}
