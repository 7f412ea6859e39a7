#pragma once
// Weak handle to an engine object. It reads null once the object is destroyed, the way
// a destroyed object compares to null; using it then throws MissingReferenceError.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object.h"

namespace engine {

struct MissingReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Object* resolveHandle(ObjectHandle handle);
[[noreturn]] void throwMissingReference(const char* typeName);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? handleOf(object) : ObjectHandle{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    Object* object = resolveHandle(handle_);
    return object ? static_cast<T*>(object) : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) throwMissingReference(typeid(T).name());
    return *object;
  }
  ObjectHandle handle() const { return handle_; }
  void reset() { handle_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  static ObjectHandle handleOf(T* object) { return static_cast<const Object*>(object)->handle(); }
  ObjectHandle handle_;
};

}  // namespace engine
