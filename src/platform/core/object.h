#pragma once
// Base of everything a Ref can point at: game objects and components. Each object
// takes a slot in its engine's handle table when made and frees it when deleted.
#include <cstdint>

namespace engine {

struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint64_t generation = 0;  // 0 is the null handle
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // Creation order across the whole engine; dispatch follows it.
  std::uint64_t serial() const { return serial_; }

 private:
  ObjectHandle handle_;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
