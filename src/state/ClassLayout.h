#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/Document.h"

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
