#pragma once
#include <string>
#include <typeinfo>

namespace engine {

std::string demangle(const char* mangledName);

// The dynamic type's readable name, for log lines.
template <class T>
std::string typeNameOf(const T& object) {
  return demangle(typeid(object).name());
}

}  // namespace engine
