#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace Tolvane::CameraShake {

class IPool;

// One kind of pooled object: copies of a template kept under an object of their own,
// MinNumber made up front and at most MaxNumber handed out at once.
struct IPoolEntry {
  std::string Name;
  engine::Prefab Object;                                      // the template
  std::vector<engine::Ref<engine::GameObject>> objects;       // free, inactive
  std::vector<engine::Ref<engine::GameObject>> objectsInUse;  // handed out
  int MinNumber = 0;
  int MaxNumber = 0;
  engine::Ref<IPool> PoolManager;
  engine::Ref<engine::GameObject> parentObj;  // holds this entry's objects

  void Init(IPool& pool);
  // A free object, or a new one while fewer than MaxNumber are out; null when exhausted.
  // It stays inactive until the caller activates it.
  engine::GameObject* GetInstance();
  // Takes back an object it handed out; true when it did.
  bool ReturnInstance(engine::GameObject* object);

 private:
  engine::GameObject& makeCopy();
  void putAway(engine::GameObject& object);
};

}  // namespace Tolvane::CameraShake
