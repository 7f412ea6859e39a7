/*
 * Builds and queries an object graph held in flat tables. The add calls append to a table and hand
 * back an index wrapped in a StringRef or ObjectRef, and the At calls turn such a value into a
 * pointer, or nullptr when its kind or index does not fit. An index survives later additions,
 * while a pointer from stringAt, classAt or arrayAt may not, because the table can reallocate.
 * Objects are built with newClass or newArray first, so that their vectors use the document's
 * memory resource, and are then moved in with addObject.
 */
#include "state/nrbf/Document.h"

#include <utility>

namespace game::nrbf {

// Null, StringRef and ObjectRef give None, so None here means that the value is not a primitive.
PrimitiveType primitiveTypeOf(const Value& value) {
  struct Visitor {
    PrimitiveType operator()(Null) const { return PrimitiveType::None; }
    PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
    PrimitiveType operator()(std::uint8_t) const { return PrimitiveType::Byte; }
    PrimitiveType operator()(std::int8_t) const { return PrimitiveType::SByte; }
    PrimitiveType operator()(Char) const { return PrimitiveType::Char; }
    PrimitiveType operator()(Decimal) const { return PrimitiveType::Decimal; }
    PrimitiveType operator()(double) const { return PrimitiveType::Double; }
    PrimitiveType operator()(float) const { return PrimitiveType::Single; }
    PrimitiveType operator()(std::int16_t) const { return PrimitiveType::Int16; }
    PrimitiveType operator()(std::uint16_t) const { return PrimitiveType::UInt16; }
    PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
    PrimitiveType operator()(std::uint32_t) const { return PrimitiveType::UInt32; }
    PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
    PrimitiveType operator()(std::uint64_t) const { return PrimitiveType::UInt64; }
    PrimitiveType operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
    PrimitiveType operator()(DateTime) const { return PrimitiveType::DateTime; }
    PrimitiveType operator()(StringRef) const { return PrimitiveType::None; }
    PrimitiveType operator()(ObjectRef) const { return PrimitiveType::None; }
  };
  return std::visit(Visitor{}, value);
}

MemberType MemberType::ofPrimitive(PrimitiveType type) {
  return {BinaryType::Primitive, type, {}, {}};
}

MemberType MemberType::ofString() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }

MemberType MemberType::ofSystemClass(std::string name) {
  return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
}

MemberType MemberType::ofClass(std::string name, std::string library) {
  return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
}

Document::Document(std::pmr::memory_resource* memory) : strings(memory), objects(memory) {}

ClassObject Document::newClass(const ClassInfo* info, std::initializer_list<Value> members) const {
  return ClassObject{info, Values(members, memory()), 0};
}

// The members start as default-constructed Values. The Reader relies on this: it steps over a slot
// when it meets a null.
ClassObject Document::newClass(const ClassInfo* info, std::size_t nullMembers) const {
  return ClassObject{info, Values(nullMembers, memory()), 0};
}

// The resource is passed at construction because a pmr vector keeps the allocator it was built
// with; assigning to it later does not replace it.
ArrayObject Document::newArray() const {
  ArrayObject array{BinaryArrayType::Single,
                    std::pmr::vector<std::int32_t>(memory()),
                    std::pmr::vector<std::int32_t>(memory()),
                    MemberType{},
                    Values(memory()),
                    0};
  return array;
}

// The pointer stays valid while classes grows, since the vector holds shared_ptrs and the
// ClassInfo itself does not move. Equal classes are not merged.
const ClassInfo* Document::addClass(std::shared_ptr<const ClassInfo> info) {
  classes.push_back(std::move(info));
  return classes.back().get();
}

StringRef Document::addString(std::string_view text) {
  strings.emplace_back(text);
  return StringRef{static_cast<std::uint32_t>(strings.size() - 1)};
}

ObjectRef Document::addObject(ClassObject object) {
  // Moving keeps the buffer of the members, so a pointer to a slot taken before the call still
  // holds. The object also keeps the resource it was made with.
  objects.emplace_back(std::in_place_type<ClassObject>, std::move(object));
  return ObjectRef{static_cast<std::uint32_t>(objects.size() - 1)};
}

ObjectRef Document::addObject(ArrayObject object) {
  objects.emplace_back(std::in_place_type<ArrayObject>, std::move(object));
  return ObjectRef{static_cast<std::uint32_t>(objects.size() - 1)};
}

const std::pmr::string* Document::stringAt(const Value& value) const {
  const auto* ref = std::get_if<StringRef>(&value);
  return ref != nullptr && ref->index < strings.size() ? &strings[ref->index] : nullptr;
}

const ClassObject* Document::classAt(const Value& value) const {
  const auto* ref = std::get_if<ObjectRef>(&value);
  if (ref == nullptr || ref->index >= objects.size()) {
    return nullptr;
  }
  // An array at that index gives nullptr as well.
  return std::get_if<ClassObject>(&objects[ref->index]);
}

const ArrayObject* Document::arrayAt(const Value& value) const {
  const auto* ref = std::get_if<ObjectRef>(&value);
  if (ref == nullptr || ref->index >= objects.size()) {
    return nullptr;
  }
  return std::get_if<ArrayObject>(&objects[ref->index]);
}

}  // namespace game::nrbf
