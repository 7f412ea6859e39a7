/*
 * Turns key and finger events, which may come at any time between frames, into a view that holds
 * still for one frame. The setters record raw bits and update the finger list; beginFrame copies
 * these into the bits and touches that the getters read, then clears the recorded edges. Axes and
 * acceleration skip that step, so a new value is readable at once.
 */
#include "platform/device/input.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"

namespace engine {
namespace {
std::size_t index(Key key) {
  auto i = static_cast<std::size_t>(key);
  // A negative value wraps to a huge size_t, so this one comparison refuses both ends, Key::Count
  // included.
  if (i >= kKeyCount) throw std::invalid_argument("Input: not a key");
  return i;
}
}  // namespace

Input::Input() {
  for (const char* name : {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
    axes_.emplace(name, 0.0f);
  }
}

Input& Input::self() { return Engine::require().system<Input>(); }

bool Input::getKey(Key key) { return self().held_[index(key)]; }
bool Input::getKeyDown(Key key) { return self().down_[index(key)]; }
bool Input::getKeyUp(Key key) { return self().up_[index(key)]; }

void Input::setKey(Key key, bool pressed) {
  Input& input = self();
  std::size_t i = index(key);
  if (input.pressed_[i] == pressed) return;  // auto-repeat is not a new press
  // Level and edge are kept apart: a press and release between two frames leave both edges set, so
  // the next frame reports down and up although held is false.
  input.pressed_[i] = pressed;
  (pressed ? input.wentDown_ : input.wentUp_)[i] = true;
}

const std::vector<Touch>& Input::touches() { return self().touches_; }

int Input::touchCount() { return static_cast<int>(self().touches_.size()); }

// A negative index wraps to a huge value, so at() throws for it too.
const Touch& Input::touch(int index) { return self().touches_.at(static_cast<std::size_t>(index)); }

Input::Finger* Input::finger(int id) {
  for (Finger& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

void Input::beginTouch(int fingerId, glm::vec2 position) {
  Input& input = self();
  if (Finger* f = input.finger(fingerId)) {  // down again before its end was seen
    // The entry keeps its reportedBegan, so the frames see one unbroken touch, with neither the
    // lift nor a second Began.
    f->position = position;
    f->ended = false;
    return;
  }
  input.fingers_.push_back({fingerId, position, position, false, false, false});
}

void Input::moveTouch(int fingerId, glm::vec2 position) {
  if (Finger* f = self().finger(fingerId)) f->position = position;
}

void Input::endTouch(int fingerId) {
  if (Finger* f = self().finger(fingerId)) f->ended = true;
}

float Input::getAxis(std::string_view name) {
  Input& input = self();
  auto it = input.axes_.find(name);
  if (it == input.axes_.end()) {
    throw std::invalid_argument("Input axis '" + std::string(name) + "' is not set up");
  }
  return it->second;
}

void Input::setAxis(std::string_view name, float value) {
  Input& input = self();
  auto it = input.axes_.find(name);
  if (it == input.axes_.end()) {
    input.axes_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

glm::vec3 Input::acceleration() { return self().acceleration_; }

void Input::setAcceleration(glm::vec3 acceleration) { self().acceleration_ = acceleration; }

void Input::beginFrame() {
  down_ = wentDown_;
  up_ = wentUp_;
  held_ = pressed_;
  wentDown_.reset();
  wentUp_.reset();

  touches_.clear();
  for (Finger& f : fingers_) {
    // With reported at (10, 10) and position at (13, 10) the delta is (3, 0).
    Touch t{f.id, f.position, f.position - f.reported, TouchPhase::Stationary};
    if (!f.reportedBegan) {
      // A finger that lifts within its first frame still shows as began, then ended.
      t.phase = TouchPhase::Began;
      t.deltaPosition = {0.0f, 0.0f};
      f.reportedBegan = true;
    } else if (f.ended) {
      t.phase = TouchPhase::Ended;
      f.reportedEnd = true;
    } else if (f.position != f.reported) {
      t.phase = TouchPhase::Moved;
    }
    f.reported = f.position;
    touches_.push_back(t);
  }
  // A finger lifted before its first frame has shown only Began here, so it stays one more frame
  // to show Ended.
  std::erase_if(fingers_, [](const Finger& f) { return f.reportedEnd; });
}

}  // namespace engine
