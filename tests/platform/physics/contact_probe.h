/*
 * Turns physics callbacks into text lines in a journal owned by the test, so that a whole sequence
 * of events can be compared at once. Each override hands a short word to a shared helper, which
 * writes the line first and then runs the optional hook, so a hook that throws or destroys
 * something still leaves its line behind. Folding the journal afterwards hides how many steps a
 * contact lasted.
 */
#pragma once
// A behaviour that records the physics callbacks it receives as
// "label.callback:otherObject[:otherTag]".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace mwtest {

class ContactProbe : public engine::Behaviour {
 public:
  ContactProbe(std::string label, std::vector<std::string>& journal, bool withTags = false)
      : label_(std::move(label)), journal_(journal), withTags_(withTags) {}

  // Runs inside every callback, after recording it.
  std::function<void(engine::Collider& other)> onTrigger;
  // Runs for hit, touch and leave alike and isn't told which; a test that cares has to look at the
  // journal.
  std::function<void(const engine::Collision& collision)> onCollision;

  void onTriggerEnter(engine::Collider& other) override { trigger("enter", other); }
  void onTriggerStay(engine::Collider& other) override { trigger("stay", other); }
  void onTriggerExit(engine::Collider& other) override { trigger("exit", other); }
  void onCollisionEnter(const engine::Collision& c) override { collision("hit", c); }
  void onCollisionStay(const engine::Collision& c) override { collision("touch", c); }
  void onCollisionExit(const engine::Collision& c) override { collision("leave", c); }

 private:
  void trigger(const char* what, engine::Collider& other) {
    record(what, other.gameObject());
    if (onTrigger) onTrigger(other);
  }
  void collision(const char* what, const engine::Collision& c) {
    record(what, *c.gameObject);
    if (onCollision) onCollision(c);
  }
  void record(const char* what, const engine::GameObject& other) {
    std::string line = label_ + "." + what + ":" + other.name();
    if (withTags_) line += ":" + other.tag();
    journal_.push_back(line);
  }

  std::string label_;
  // Held by reference, so the vector must outlive every callback to this probe.
  std::vector<std::string>& journal_;
  bool withTags_;
};

// The journal with consecutive repeats of a line folded into one "line*".
inline std::vector<std::string> folded(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size();) {
    std::size_t j = i;
    while (j < lines.size() && lines[j] == lines[i]) ++j;
    // j - i is the length of the run: a, b, b, b becomes a, b*.
    out.push_back(j - i > 1 ? lines[i] + "*" : lines[i]);
    i = j;
  }
  return out;
}

}  // namespace mwtest
