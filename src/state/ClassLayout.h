#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/MemberTable.h"
#include "state/nrbf/Document.h"
#include "state/nrbf/DotNetList.h"

namespace game {

// The member layout of one class of our save files: what we write, and what a file must
// hold to be read as our record. Layouts name no script library; the library is given
// when a layout is turned into a class or checked, so files from any library name read.
class ClassLayout {
 public:
  enum class Kind : std::uint8_t { Int32, Single, Boolean, String, ListOf, ArrayOf };

  struct Field {
    std::string_view name;
    Kind kind;
    std::string_view entry = {};  // the entry class of ListOf and ArrayOf
  };

  // A class of the script library.
  ClassLayout(std::string_view name, std::vector<Field> fields);

  // The system library's List<entry>, with _items, _size and _version.
  static ClassLayout listOf(std::string_view entry);

  // One of our records, from its member table.
  template <class Record>
  static ClassLayout of() {
    std::vector<Field> fields;
    membersOf<Record>.forEach([&fields](const auto& m) {
      fields.push_back(fieldOf<typename std::remove_cvref_t<decltype(m)>::Type>(m.name));
    });
    return ClassLayout(membersOf<Record>.className, std::move(fields));
  }

  // What a member of C++ type T is in our files.
  template <class T>
  static constexpr Field fieldOf(std::string_view name) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      return {name, Kind::Int32};
    } else if constexpr (std::is_same_v<T, float>) {
      return {name, Kind::Single};
    } else if constexpr (std::is_same_v<T, bool>) {
      return {name, Kind::Boolean};
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return {name, Kind::String};
    } else {
      static_assert(nrbf::IsDotNetList<T>,
                    "a saved member is an int32, a float, a bool, an optional string or a list");
      return {name, Kind::ListOf, membersOf<typename nrbf::ListEntry<T>::type>.className};
    }
  }

  bool isList() const { return isList_; }
  std::string_view entry() const { return name_; }

  std::string className(std::string_view library) const;
  std::shared_ptr<const nrbf::ClassInfo> classInfo(std::string_view library) const;

  // Whether a class of this name, from `library` (empty for the system library), is ours.
  bool names(std::string_view className, std::string_view library,
             std::string_view scriptLibrary) const;

  // Throws DecodeError at `offset` unless `info` is this class with exactly these members.
  void check(const nrbf::ClassInfo& info, std::string_view scriptLibrary, std::size_t offset) const;

  // For a list name "System.Collections.Generic.List`1[[entry, library]]", the library.
  static std::string_view listLibrary(std::string_view className, std::string_view entry);

 private:
  ClassLayout(std::string_view name, std::vector<Field> fields, bool isList);

  nrbf::MemberType memberType(const Field& field, std::string_view library) const;
  bool matches(const nrbf::MemberType& type, const Field& field, std::string_view library) const;

  std::string_view name_;  // for a list, its entry class
  std::vector<Field> fields_;
  bool isList_;
};

}  // namespace game
