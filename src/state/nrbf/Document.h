#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <string>
#include <variant>
#include <vector>

#include "state/nrbf/RecordType.h"
#include "state/nrbf/Value.h"

namespace game::nrbf {

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::string library;                            // Class

  static MemberType ofPrimitive(PrimitiveType type);
  static MemberType ofString();
  static MemberType ofSystemClass(std::string name);
  static MemberType ofClass(std::string name, std::string library);

  bool operator==(const MemberType&) const = default;
};

// A class description, shared by every object of the class in a document.
struct ClassInfo {
  std::string name;
  std::string library;  // empty for the system library
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
  // False for classes written without member types (ClassWithMembers and
  // SystemClassWithMembers); their types then came from a layout the reader was given.
  bool typesInStream = true;

  bool isSystem() const { return library.empty(); }
  bool operator==(const ClassInfo&) const = default;
};

using Values = std::pmr::vector<Value>;

struct ClassObject {
  const ClassInfo* classInfo = nullptr;  // kept alive by Document::classes
  Values members;                        // in the order of classInfo->memberNames
  std::size_t offset = 0;                // start of its record in the stream it was read from
};

struct ArrayObject {
  BinaryArrayType shape = BinaryArrayType::Single;
  std::pmr::vector<std::int32_t> lengths;
  std::pmr::vector<std::int32_t> lowerBounds;  // one per dimension for the *Offset shapes only
  MemberType elementType;
  Values elements;  // row-major
  std::size_t offset = 0;
};

using Object = std::variant<ClassObject, ArrayObject>;

// One object graph. Values refer to strings and objects by index, so shared and cyclic
// references are plain.
//
// Its strings and objects, and the objects made by newClass and newArray, take their
// memory from the resource the document was made with: the heap unless one is given. A
// caller done with a document in one go may give it an arena, and must then not let it
// outlive that arena. Copies of a document use the heap.
struct Document {
  explicit Document(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  Value root;
  std::vector<std::shared_ptr<const ClassInfo>> classes;  // every class an object refers to
  std::pmr::vector<std::pmr::string> strings;
  std::pmr::vector<Object> objects;

  std::pmr::memory_resource* memory() const { return objects.get_allocator().resource(); }
  ClassObject newClass(const ClassInfo* info, std::initializer_list<Value> members) const;
  ClassObject newClass(const ClassInfo* info, std::size_t nullMembers) const;
  ArrayObject newArray() const;

  // Keeps the class for the objects of this document; the pointer is theirs to hold.
  const ClassInfo* addClass(std::shared_ptr<const ClassInfo> info);
  StringRef addString(std::string_view text);
  ObjectRef addObject(ClassObject object);
  ObjectRef addObject(ArrayObject object);

  // The referred item, or nullptr when the value is something else.
  const std::pmr::string* stringAt(const Value& value) const;
  const ClassObject* classAt(const Value& value) const;
  const ArrayObject* arrayAt(const Value& value) const;
};

}  // namespace game::nrbf
