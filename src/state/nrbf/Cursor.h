#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>

#include "state/nrbf/RecordType.h"

namespace game::nrbf {

// Writes records into room made beforehand. A cursor of its own, held in a local, lets the
// compiler keep it in a register: a byte stored through a pointer may alias any member,
// so a position kept in a member would be reloaded after every byte.
struct Cursor {
  std::uint8_t* at;

  // The most bytes putString writes for `text`.
  static std::size_t stringBound(std::string_view text) { return 5 + text.size(); }

  template <class T>
  bool put(T value) {
    std::memcpy(at, &value, sizeof(T));
    at += sizeof(T);
    return true;
  }

  void put(RecordType type) { *at++ = static_cast<std::uint8_t>(type); }

  void putBytes(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) {
      std::memcpy(at, bytes.data(), bytes.size());
    }
    at += bytes.size();
  }

  // LengthPrefixedString: 7-bit encoded byte length, then the UTF-8 bytes.
  void putString(std::string_view text) {
    std::size_t length = text.size();
    if (length > 0x7FFFFFFF) {
      throw std::invalid_argument("string too long");
    }
    while (length >= 0x80) {
      *at++ = static_cast<std::uint8_t>(length | 0x80);
      length >>= 7;
    }
    *at++ = static_cast<std::uint8_t>(length);
    putBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }

  void putReference(std::int32_t id) {
    put(RecordType::MemberReference);
    put(id);
  }

  // A run of null slots, folded as .NET folds them; at most 5 bytes.
  void putNulls(std::size_t count) {
    if (count == 1) {
      put(RecordType::ObjectNull);
    } else if (count > 1 && count < 256) {
      put(RecordType::ObjectNullMultiple256);
      put(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
      put(RecordType::ObjectNullMultiple);
      put(static_cast<std::int32_t>(count));
    }
  }
};

}  // namespace game::nrbf
