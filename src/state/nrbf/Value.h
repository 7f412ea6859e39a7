#pragma once

#include <cstdint>
#include <variant>

#include "state/nrbf/RecordType.h"

namespace game::nrbf {

struct Null {
  bool operator==(const Null&) const = default;
};
// One UTF-16 code unit, as .NET's System.Char.
struct Char {
  char16_t unit = 0;
  bool operator==(const Char&) const = default;
};
// System.Decimal travels as its invariant text; `text` indexes Document::strings.
struct Decimal {
  std::uint32_t text = 0;
  bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};
// Ticks in the low 62 bits, the kind in the top two, as .NET stores them.
struct DateTime {
  std::uint64_t raw = 0;
  bool operator==(const DateTime&) const = default;
};
// A string object: index into Document::strings. Two refs with the same index are the
// same string instance and are written once, then referenced.
struct StringRef {
  std::uint32_t index = 0;
  bool operator==(const StringRef&) const = default;
};
// A class object or an array: index into Document::objects.
struct ObjectRef {
  std::uint32_t index = 0;
  bool operator==(const ObjectRef&) const = default;
};

// A member or element value. Small and trivially copyable: strings and objects live in
// the document and are referred to by index.
using Value = std::variant<Null, bool, std::uint8_t, std::int8_t, Char, Decimal, double, float,
                           std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                           std::uint64_t, TimeSpan, DateTime, StringRef, ObjectRef>;

// The primitive type a value carries, or None for null, strings and objects.
PrimitiveType primitiveTypeOf(const Value& value);

}  // namespace game::nrbf
