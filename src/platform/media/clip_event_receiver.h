#pragma once
#include <string_view>

namespace engine {

class GameObject;

// A component that answers the named events of the clips played on its object: a key
// frame names the method it calls, and the receivers on that object look the name up.
class ClipEventReceiver {
 public:
  virtual ~ClipEventReceiver() = default;
  // Runs the method of that name and answers true, or answers false for a name this
  // receiver does not have.
  virtual bool onClipEvent(std::string_view name) = 0;
};

// Offers the event to every receiver on object; when none has the name, one warning
// saying which clip asked for it.
void sendClipEvent(GameObject& object, std::string_view name, std::string_view clip);

}  // namespace engine
