#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "camera/IPoolEntry.h"
#include "platform/core/engine.h"

namespace Tolvane::CameraShake {

// A small object pool: entries by name, and which entry each handed-out object came from.
// Warm, it hands out and takes back objects without allocating.
class IPool : public engine::Behaviour {
 public:
  static inline engine::Ref<IPool> I;
  std::vector<IPoolEntry> entries;                            // set in the scene
  std::map<std::string, std::size_t, std::less<>> stringMap;  // name -> index in entries
  struct UsedObject {
    engine::Ref<engine::GameObject> object;
    std::size_t entry = 0;
  };
  // Handed-out object -> its entry. Flat, with room for every entry's MaxNumber reserved
  // up front, so handing out never allocates.
  std::vector<UsedObject> allUsedMap;

  void awake() override;

  // Null, with a log line, for a name that is not in the pool; null when it is exhausted.
  engine::GameObject* GetInstance(const std::string& name);
  // An object that was not handed out, or was already taken back, changes nothing.
  void ReturnInstance(engine::GameObject* object);

 private:
  friend struct IPoolEntry;
  void recordUsed(engine::GameObject& object, const IPoolEntry& entry);
  void forgetUsed(const engine::GameObject& object);
};

}  // namespace Tolvane::CameraShake
