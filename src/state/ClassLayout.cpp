/*
 * Turns a member layout into the class description used in a save file, and checks a description
 * against the layout. classInfo builds the name and member types for a given script library; check
 * goes the other way, testing the class name and library first, then the member count, then each
 * member in order. Records and lists share this code but carry the library differently: a record
 * has it in a separate field, while a list has it inside its name and leaves the field empty.
 */
#include "state/ClassLayout.h"

#include <utility>

#include "state/nrbf/DecodeError.h"

namespace game {

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kListSuffix = "]]";

nrbf::MemberType primitive(nrbf::PrimitiveType type) { return nrbf::MemberType::ofPrimitive(type); }

}  // namespace

ClassLayout::ClassLayout(std::string_view name, std::vector<Field> fields)
    : ClassLayout(name, std::move(fields), false) {}

ClassLayout::ClassLayout(std::string_view name, std::vector<Field> fields, bool isList)
    : name_(name), fields_(std::move(fields)), isList_(isList) {}

ClassLayout ClassLayout::listOf(std::string_view entry) {
  // The layout keeps the entry class as its name; className adds the List wrapper once the library
  // is known. The views are not copied, so the text behind entry must outlive the layout.
  return ClassLayout(
      entry, {{"_items", Kind::ArrayOf, entry}, {"_size", Kind::Int32}, {"_version", Kind::Int32}},
      true);
}

std::string ClassLayout::className(std::string_view library) const {
  if (!isList_) {
    return std::string(name_);
  }
  std::string out(kListPrefix);
  // Entry "Car" from library "Lib" gives "System.Collections.Generic.List`1[[Car, Lib]]".
  out.append(name_).append(", ").append(library).append(kListSuffix);
  return out;
}

// Returns a view into className, so it lives only as long as that text. Empty means the name is
// not a list of this entry.
std::string_view ClassLayout::listLibrary(std::string_view className, std::string_view entry) {
  if (!className.starts_with(kListPrefix) || !className.ends_with(kListSuffix)) {
    return {};
  }
  // The prefix ends in "[[" and the suffix is "]]", so the two cannot overlap and both cuts fit.
  className.remove_prefix(kListPrefix.size());
  className.remove_suffix(kListSuffix.size());
  // Requiring ", " right after the entry keeps "Car" from matching "CarPart, Lib". The starts_with
  // test comes first because substr throws when its start is past the end.
  if (!className.starts_with(entry) || className.substr(entry.size()).substr(0, 2) != ", ") {
    return {};
  }
  return className.substr(entry.size() + 2);
}

bool ClassLayout::names(std::string_view className, std::string_view library,
                        std::string_view scriptLibrary) const {
  if (isList_) {
    // listLibrary returns an empty view on a mismatch, which would equal an empty script library;
    // that case is ruled out beforehand.
    return library.empty() && !scriptLibrary.empty() &&
           listLibrary(className, name_) == scriptLibrary;
  }
  return className == name_ && library == scriptLibrary && !library.empty();
}

nrbf::MemberType ClassLayout::memberType(const Field& field, std::string_view library) const {
  switch (field.kind) {
    case Kind::Int32:
      return primitive(nrbf::PrimitiveType::Int32);
    case Kind::Single:
      return primitive(nrbf::PrimitiveType::Single);
    case Kind::Boolean:
      return primitive(nrbf::PrimitiveType::Boolean);
    case Kind::String:
      return nrbf::MemberType::ofString();
    case Kind::ListOf:
      // A list counts as a system class, so the script library travels only inside its name. The
      // array below is a class of the script library and names it separately.
      return nrbf::MemberType::ofSystemClass(listOf(field.entry).className(library));
    case Kind::ArrayOf:
      return nrbf::MemberType::ofClass(std::string(field.entry) + "[]", std::string(library));
  }
  return {};
}

std::shared_ptr<const nrbf::ClassInfo> ClassLayout::classInfo(std::string_view library) const {
  auto info = std::make_shared<nrbf::ClassInfo>();
  info->name = className(library);
  // Left unset for a list, which is how names recognises a system class on reading.
  if (!isList_) {
    info->library = library;
  }
  // Names and types are appended together, so the same index in both vectors describes one member.
  for (const Field& field : fields_) {
    info->memberNames.emplace_back(field.name);
    info->memberTypes.push_back(memberType(field, library));
  }
  return info;
}

bool ClassLayout::matches(const nrbf::MemberType& type, const Field& field,
                          std::string_view library) const {
  using nrbf::BinaryType;
  using nrbf::PrimitiveType;
  switch (field.kind) {
    case Kind::Int32:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Int32;
    case Kind::Single:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Single;
    case Kind::Boolean:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Boolean;
    case Kind::String:
      return type.binaryType == BinaryType::String;
    case Kind::ListOf:
      // A mismatch gives an empty view here too; check has already refused an empty library
      // through names, so the two cannot compare equal.
      return type.binaryType == BinaryType::SystemClass &&
             listLibrary(type.className, field.entry) == library;
    case Kind::ArrayOf:
      // The length test makes the two partial comparisons exact without building a string: for
      // "Car" only the five characters "Car[]" pass.
      return type.binaryType == BinaryType::Class && type.library == library &&
             type.className.size() == field.entry.size() + 2 &&
             type.className.starts_with(field.entry) && type.className.ends_with("[]");
  }
  return false;
}

void ClassLayout::check(const nrbf::ClassInfo& info, std::string_view scriptLibrary,
                        std::size_t offset) const {
  // A lambda, so the expected name is built only when an error message needs it.
  const auto expected = [&] { return isList_ ? className(scriptLibrary) : std::string(name_); };
  if (!names(info.name, info.library, scriptLibrary)) {
    throw nrbf::DecodeError(
        offset, info.name == expected()
                    ? "class " + info.name + " comes from the wrong library"
                    : "found class " + info.name + " where " + expected() + " is expected");
  }
  // Must come before the loop, which indexes both vectors up to the layout's own count.
  if (info.memberNames.size() != fields_.size() || info.memberTypes.size() != fields_.size()) {
    throw nrbf::DecodeError(offset, expected() + " has " + std::to_string(info.memberNames.size()) +
                                        " members, not " + std::to_string(fields_.size()));
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // Order matters: the same members in another sequence are refused at the first one out of
    // place.
    if (info.memberNames[i] != fields_[i].name) {
      throw nrbf::DecodeError(offset, "member " + std::to_string(i) + " of " + expected() + " is " +
                                          info.memberNames[i] + ", not " +
                                          std::string(fields_[i].name));
    }
    if (!matches(info.memberTypes[i], fields_[i], scriptLibrary)) {
      throw nrbf::DecodeError(
          offset, "member " + info.memberNames[i] + " of " + expected() + " has the wrong type");
    }
  }
}

}  // namespace game
