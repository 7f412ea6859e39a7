/*
 * Stores animation parameters in one name table per type, plus a set of triggers in which being
 * present means being set. Getters go through read() and setters through put().
 */
#include "platform/media/animator.h"

namespace engine {
namespace {
// A missing name yields T{}, that is false or 0, and no entry is added to the table.
template <class T>
T read(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? T{} : it->second;
}
}  // namespace

// The lookup takes the string_view directly, so a std::string is built only for a new name, not on
// each update.
template <class T>
void Animator::put(Table<T>& table, std::string_view name, T value) {
  auto it = table.find(name);
  if (it == table.end()) {
    table.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

bool Animator::getBool(std::string_view name) const { return read(bools_, name); }
void Animator::setBool(std::string_view name, bool value) { put(bools_, name, value); }
float Animator::getFloat(std::string_view name) const { return read(floats_, name); }
void Animator::setFloat(std::string_view name, float value) { put(floats_, name, value); }
int Animator::getInteger(std::string_view name) const { return read(ints_, name); }
void Animator::setInteger(std::string_view name, int value) { put(ints_, name, value); }

bool Animator::isTriggerSet(std::string_view name) const { return triggers_.contains(name); }

void Animator::setTrigger(std::string_view name) {
  if (!triggers_.contains(name)) triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

// Checks and clears in one step, so one setTrigger satisfies a single consumer, however often it
// was set before.
bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

}  // namespace engine
