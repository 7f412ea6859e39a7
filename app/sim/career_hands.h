#pragma once
// The career's finger on the screens: it taps a button once it shows and nothing lies
// over it, as a script's `wait for` and `tap` do, and deals with what pops up on the way
// as a player would: a full-screen ad is watched to its end, the promotion window closed.
#include <functional>
#include <string>
#include <utility>

#include "runner.h"

namespace sim {

class CareerHands {
 public:
  explicit CareerHands(Runner& runner) : runner_(runner) {}

  static constexpr double kPatienceSeconds = 5.0;

  // One frame, then what popped up is dealt with.
  void frame();
  // Taps the button at path within `seconds` of the runner's clock; false (and failure()
  // says why) when it never could.
  bool tap(const std::string& path, double seconds = kPatienceSeconds);
  // Frames until the object at path is active; false (and failure()) when it never was.
  bool waitFor(const std::string& path, double seconds = kPatienceSeconds);
  static bool shown(const std::string& path);
  // Frames until done() holds; false when it did not within `seconds`.
  bool runUntil(const std::function<bool()>& done, double seconds = kPatienceSeconds);
  // Keeps why the career cannot go on; always false.
  bool fail(std::string why);

  const std::string& failure() const { return failure_; }

 private:
  void watchShownAd();
  void closePromotion();
  int framesIn(double seconds) const;

  Runner& runner_;
  std::string failure_;
};

}  // namespace sim
