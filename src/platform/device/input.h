#pragma once
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/subsystem.h"
#include "platform/device/key.h"
#include "platform/device/touch.h"

namespace engine {

// Keys, touches, named axes and the accelerometer. Tests and the desktop build feed raw
// state (setKey, beginTouch...) at any time; the edges a frame sees (key went down, touch
// began) are taken at the start of its update pass and hold for that one frame.
class Input final : public Subsystem {
 public:
  Input();

  static bool getKey(Key key);      // held
  static bool getKeyDown(Key key);  // went down this frame
  static bool getKeyUp(Key key);    // went up this frame
  static bool backKeyDown() { return getKeyDown(Key::Escape); }
  static void setKey(Key key, bool pressed);

  // Touches of this frame, in the order the fingers went down.
  static const std::vector<Touch>& touches();
  static int touchCount();
  static const Touch& touch(int index);  // throws std::out_of_range
  static void beginTouch(int fingerId, glm::vec2 position);
  static void moveTouch(int fingerId, glm::vec2 position);
  static void endTouch(int fingerId);

  // "Horizontal", "Vertical", "Mouse X", "Mouse Y" and "Mouse ScrollWheel" exist from the
  // start, at 0; a value holds until set again. Reading a name never set throws
  // std::invalid_argument, so a misspelt axis fails loudly instead of reading 0.
  static float getAxis(std::string_view name);
  static void setAxis(std::string_view name, float value);

  static glm::vec3 acceleration();
  static void setAcceleration(glm::vec3 acceleration);

  void beginFrame() override;

 private:
  struct Finger {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 reported{0.0f};  // position at the last frame
    bool reportedBegan = false;
    bool ended = false;
    bool reportedEnd = false;
  };
  static Input& self();
  Finger* finger(int id);

  std::bitset<kKeyCount> pressed_;  // raw state, as last fed
  std::bitset<kKeyCount> wentDown_;
  std::bitset<kKeyCount> wentUp_;  // since the last frame began
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> down_;
  std::bitset<kKeyCount> up_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::map<std::string, float, std::less<>> axes_;
  glm::vec3 acceleration_{0.0f, 0.0f, -1.0f};  // lying flat, face up
};

}  // namespace engine
