/*
 * Keeps one template's copies in two lists, free and in use, and moves them between the two. Init
 * must run first, since it sets the pool and the holder that the other methods dereference. Each
 * hand-out and return is also reported to the pool.
 */
#include "camera/IPoolEntry.h"

#include <algorithm>

#include "camera/IPool.h"
#include "platform/core/errors.h"

namespace Tolvane::CameraShake {

void IPoolEntry::Init(IPool& pool) {
  PoolManager = &pool;
  if (!Object) {
    engine::throwUsage("IPool", "awake", &pool.gameObject(),
                       "the entry \"" + Name + "\" has no template object");
  }
  engine::GameObject& holder = pool.gameObject().scene().createObject(Name, &pool.transform());
  holder.transform().setLocalPosition(glm::vec3(0.0f));
  holder.transform().setLocalRotation(engine::identityRotation());
  parentObj = &holder;
  // Both lists get room for the larger bound: with 2 made up front and a maximum of 4, each holds
  // 4, so moving objects between them needs no allocation.
  objects.reserve(static_cast<std::size_t>(std::max(MinNumber, MaxNumber)));
  objectsInUse.reserve(objects.capacity());
  for (int i = 0; i < MinNumber; ++i) objects.emplace_back(&makeCopy());
}

engine::GameObject& IPoolEntry::makeCopy() {
  engine::GameObject& copy = engine::instantiate(Object, &parentObj->transform());
  copy.setActive(false);
  return copy;
}

engine::GameObject* IPoolEntry::GetInstance() {
  // A free object destroyed from outside is gone for good.
  std::erase_if(objects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
  // Destroyed objects stop counting against MaxNumber, so a replacement can be made.
  std::erase_if(objectsInUse, [](const engine::Ref<engine::GameObject>& o) { return !o; });
  engine::GameObject* object = nullptr;
  if (!objects.empty()) {
    // Taken from the front while returns go to the back, so the object free the longest is reused
    // first.
    object = objects.front().get();
    objects.erase(objects.begin());
  } else if (static_cast<int>(objectsInUse.size()) < MaxNumber) {
    object = &makeCopy();
  } else {
    return nullptr;
  }
  objectsInUse.emplace_back(object);
  PoolManager->recordUsed(*object, *this);
  return object;
}

bool IPoolEntry::ReturnInstance(engine::GameObject* object) {
  if (!object) return false;
  auto used = std::find(objectsInUse.begin(), objectsInUse.end(), object);
  if (used == objectsInUse.end()) return false;
  objectsInUse.erase(used);
  // The borrower may have moved or reparented it, so it goes back under the holder at the origin,
  // inactive, before it counts as free.
  putAway(*object);
  objects.emplace_back(object);
  PoolManager->forgetUsed(*object);
  return true;
}

void IPoolEntry::putAway(engine::GameObject& object) {
  object.transform().setParent(&parentObj->transform(), false);
  object.transform().setLocalPosition(glm::vec3(0.0f));
  object.transform().setLocalRotation(engine::identityRotation());
  object.setActive(false);
}

}  // namespace Tolvane::CameraShake
