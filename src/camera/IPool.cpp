/*
 * Routes requests by name to the entry that owns the objects, and returns by object through the
 * list of those handed out. The entries call back into recordUsed and forgetUsed to keep that list
 * in step with their own.
 */
#include "camera/IPool.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace Tolvane::CameraShake {

namespace {

const bool instanceReset = engine::ProcessReset::add([] { IPool::I.reset(); });

}  // namespace

void IPool::awake() {
  I = this;
  stringMap.clear();
  std::size_t capacity = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // With duplicate names emplace keeps the first, so a later entry of the same name is never
    // reached by name.
    stringMap.emplace(entries[i].Name, i);
    capacity += static_cast<std::size_t>(std::max(entries[i].MaxNumber, entries[i].MinNumber));
  }
  allUsedMap.reserve(capacity);
  // Entries keep a reference to this pool for their callbacks.
  for (IPoolEntry& entry : entries) entry.Init(*this);
}

engine::GameObject* IPool::GetInstance(const std::string& name) {
  auto found = stringMap.find(name);
  if (found == stringMap.end()) {
    engine::Debug::log("The name is not a part of the pool: " + name);
    return nullptr;
  }
  return entries[found->second].GetInstance();
}

void IPool::ReturnInstance(engine::GameObject* object) {
  if (!object) return;
  auto used = std::find_if(allUsedMap.begin(), allUsedMap.end(),
                           [object](const UsedObject& u) { return u.object == object; });
  if (used == allUsedMap.end()) return;
  // The entry calls forgetUsed, which erases the element used points to, so used must not be read
  // after this call.
  entries[used->entry].ReturnInstance(object);
}

void IPool::recordUsed(engine::GameObject& object, const IPoolEntry& entry) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (&entries[i] != &entry) continue;
    allUsedMap.push_back(UsedObject{&object, i});
    return;
  }
  engine::throwUsage("IPool", "GetInstance", &gameObject(),
                     "the entry \"" + entry.Name + "\" is not one of this pool's entries");
}

void IPool::forgetUsed(const engine::GameObject& object) {
  // Also drops records whose object has since been destroyed.
  std::erase_if(allUsedMap,
                [&object](const UsedObject& u) { return !u.object || u.object.get() == &object; });
}

}  // namespace Tolvane::CameraShake
