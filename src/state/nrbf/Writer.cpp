/*
 * Turns a Document into an NRBF byte stream, and also builds single header, library and class
 * records. Writer gives the root the first id, then works through a queue: writing an object emits
 * references to the objects it holds and queues those seen for the first time, so objects follow
 * one another breadth first. Strings are written in place at first use. Ids come from one shared
 * counter, so the order of lookups and library registrations decides the bytes produced. Output
 * goes through cursors into a buffer that must have room before each write and a commit after it.
 * Inconsistent documents raise std::invalid_argument.
 */
#include "state/nrbf/Writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "state/nrbf/Cursor.h"
#include "state/nrbf/KnownRecord.h"
#include "state/nrbf/Utf8.h"

namespace game::nrbf {

namespace {

// Linear search that tries the data pointer before comparing text, since the same description is
// often looked up again. Returns 0 for an unknown name, which callers use as "not registered";
// Writer never hands out 0 as an id.
std::int32_t libraryId(LibraryIds libraries, std::string_view name) {
  for (const auto& [known, id] : libraries) {
    if (known.data() == name.data() || known == name) {
      return id;
    }
  }
  return 0;
}

// Upper bound for putTypeInfo: a primitive type byte, a length prefix of at most five bytes, the
// class name and a library id. No type writes all of them, so the sum is generous.
std::size_t typeInfoBound(const MemberType& type) { return 1 + 5 + type.className.size() + 4; }

// The most bytes putClassRecord can write for `info`.
std::size_t classRecordBound(const ClassInfo& info) {
  // Record type, object id, length prefix and name, member count, and the trailing library id. It
  // must grow with putClassRecord, as the cursor is given no end to check against.
  std::size_t bound = 1 + 4 + 5 + info.name.size() + 4 + 4;
  for (const std::string& name : info.memberNames) {
    bound += 5 + name.size();
  }
  for (const MemberType& type : info.memberTypes) {
    // The extra byte is the member's binary type, written apart from its additional information.
    bound += typeInfoBound(type) + 1;
  }
  return bound;
}

// The additional type information, into room made beforehand.
void putTypeInfo(Cursor& out, const MemberType& type, LibraryIds libraries) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      out.put(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      out.putString(type.className);
      break;
    case BinaryType::Class:
      out.putString(type.className);
      out.put(libraryId(libraries, type.library));
      break;
    // The remaining kinds, such as String and Object, are fully described by their binary type
    // byte.
    default:
      break;
  }
}

// Any library named by the class or its member types must already be in `libraries`, otherwise id
// 0 is written for it. `id` is that of the object, which later objects of the class use to refer
// back to this description.
void putClassRecord(Cursor& out, const ClassInfo& info, std::int32_t id, LibraryIds libraries) {
  const bool system = info.isSystem();
  RecordType record = system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers;
  if (info.typesInStream) {
    record =
        system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes;
  }
  out.put(record);
  out.put(id);
  out.putString(info.name);
  out.put(static_cast<std::int32_t>(info.memberNames.size()));
  for (const std::string& name : info.memberNames) {
    out.putString(name);
  }
  if (info.typesInStream) {
    // All binary type bytes come first, then all additional information, so the two loops cannot
    // be merged.
    for (const MemberType& type : info.memberTypes) {
      out.put(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const MemberType& type : info.memberTypes) {
      putTypeInfo(out, type, libraries);
    }
  }
  // Only the records of non-system classes end in a library id, after the member types.
  if (!system) {
    out.put(libraryId(libraries, info.library));
  }
}

// Always 17 bytes: the record type and four 32-bit integers. Callers reserve exactly that.
void putStreamHeader(Cursor& out, std::int32_t rootId) {
  out.put(RecordType::SerializedStreamHeader);
  out.put(rootId);
  out.put(std::int32_t{-1});
  out.put(std::int32_t{1});  // format version 1.0
  out.put(std::int32_t{0});
}

void putLibrary(Cursor& out, std::int32_t id, std::string_view name) {
  out.put(RecordType::BinaryLibrary);
  out.put(id);
  out.putString(name);
}

// What `put` writes into a buffer of at least `bound` bytes, cut to size.
template <class Put>
std::vector<std::uint8_t> bytesOf(std::size_t bound, Put put) {
  // The cursor receives only a start address, so `bound` must cover everything `put` writes.
  std::vector<std::uint8_t> bytes(bound);
  Cursor out{bytes.data()};
  put(out);
  bytes.resize(static_cast<std::size_t>(out.at - bytes.data()));
  return bytes;
}

// One write of one document. It keeps a reference to the document plus views and pointers into its
// class descriptions, so the document must outlive it and stay unchanged.
class Writer {
 public:
  explicit Writer(const Document& doc) : doc_(doc) {
    out_.resize(sizeEstimate(doc));
    // Id 0 means the object or string has not been given one yet; real ids start at 1.
    objectIds_.assign(doc.objects.size(), 0);
    stringIds_.assign(doc.strings.size(), 0);
    // An object is queued only when its id is new, hence at most once, so this capacity is enough.
    queue_.reserve(doc.objects.size());
  }

  // Can be called once per Writer, because the buffer is moved out at the end.
  std::vector<std::uint8_t> run() {
    Cursor header = ahead(17);
    putStreamHeader(header, 1);  // the root always takes the first id
    commit(header);
    if (const auto* root = std::get_if<ObjectRef>(&doc_.root)) {
      checkObject(*root);
      // The counter still stands at 1 here, which is what makes the root id in the header true.
      // Nothing may take an id before this.
      idFor(Kind::Object, root->index);
      queue_.push_back(root->index);
    } else if (const auto* text = std::get_if<StringRef>(&doc_.root)) {
      checkString(*text);
      const std::int32_t id = idFor(Kind::String, text->index).first;
      byte(RecordType::BinaryObjectString);
      int32(id);
      // A string root has no members, so the queue stays empty and only the end record follows.
      string(doc_.strings[text->index]);
    } else {
      throw std::invalid_argument("the root must be an object or a string");
    }
    // Walks by index because writeObject appends to queue_ while the loop runs. If the root refers
    // to B and C, and B to D, the order is root, B, C, D.
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      writeObject(queue_[head]);
    }
    byte(RecordType::MessageEnd);
    out_.resize(size_);
    return std::move(out_);
  }

 private:
  // None matches no real lookup, so the first call of idFor cannot be mistaken for a repeat.
  enum class Kind : std::uint8_t { None, Object, String, Library };

  struct CachedClass {
    const ClassInfo* info;
    std::int32_t id;
  };

  // .NET's id generator: one counter for objects, strings and libraries. Every lookup
  // but a repeat of the immediately preceding one advances it, even for an object that
  // already has an id, so ids can skip.
  std::pair<std::int32_t, bool> idFor(Kind kind, std::uint32_t index) {
    // If object 5 holds id 4 and is looked up twice in a row, the second lookup costs nothing.
    // With a string lookup in between, it still returns 4 but uses up a counter value.
    if (kind == previousKind_ && index == previousIndex_) {
      return {previousId_, false};
    }
    const std::int32_t counter = nextId_++;
    // Only Object and String may be passed; libraries get their ids in registerLibrary.
    std::int32_t& id = kind == Kind::Object ? objectIds_[index] : stringIds_[index];
    const bool isNew = id == 0;
    if (isNew) {
      id = counter;
    }
    previousKind_ = kind;
    previousIndex_ = index;
    previousId_ = id;
    return {id, isNew};
  }

  // Writes the library record at once, on the first mention of a name. An empty name stands for
  // the system library, which needs no record.
  void registerLibrary(std::string_view name) {
    if (name.empty() || libraryId(libraries_, name) != 0) {
      return;
    }
    const std::int32_t id = nextId_++;
    // A library also counts as the preceding lookup, so asking again for the object looked up
    // before it advances the counter.
    previousKind_ = Kind::Library;
    previousIndex_ = static_cast<std::uint32_t>(libraries_.size());
    previousId_ = id;
    libraries_.emplace_back(name, id);
    Cursor out = ahead(5 + Cursor::stringBound(name));
    putLibrary(out, id, name);
    commit(out);
  }

  // The id was assigned when the object was queued, so it is read here without idFor, which could
  // advance the counter.
  void writeObject(std::uint32_t index) {
    const std::int32_t id = objectIds_[index];
    if (const auto* object = std::get_if<ClassObject>(&doc_.objects[index])) {
      writeClass(id, *object);
    } else {
      writeArray(id, std::get<ArrayObject>(doc_.objects[index]));
    }
  }

  // The library a value's runtime type comes from, or of the declared type for a null.
  std::string_view libraryOf(const Value& value, const MemberType& declared) const {
    // The runtime type matters because a member declared as Object can hold an instance from any
    // library.
    if (const auto* ref = std::get_if<ObjectRef>(&value)) {
      checkObject(*ref);
      if (const auto* object = std::get_if<ClassObject>(&doc_.objects[ref->index])) {
        return object->classInfo->library;
      }
      return arrayLibrary(std::get<ArrayObject>(doc_.objects[ref->index]));
    }
    if (std::holds_alternative<Null>(value) && declared.binaryType == BinaryType::Class) {
      return declared.library;
    }
    return {};
  }

  static std::string_view arrayLibrary(const ArrayObject& array) {
    return array.elementType.binaryType == BinaryType::Class ? array.elementType.library
                                                             : std::string_view{};
  }

  // Writes the libraries, then the class description or a pointer to an earlier one, then the
  // member values. The libraries must come first because their records cannot stand inside a class
  // record, and writing them can move the buffer.
  void writeClass(std::int32_t id, const ClassObject& object) {
    if (!object.classInfo) {
      throw std::invalid_argument("class object without a class");
    }
    const ClassInfo& info = *object.classInfo;
    if (info.memberNames.size() != info.memberTypes.size() ||
        info.memberNames.size() != object.members.size()) {
      throw std::invalid_argument("members of " + info.name + " do not match its class");
    }
    // `cached` points into classes_. It stays valid because classes_ grows below only when nothing
    // was matched.
    const ClassMatch match = findClass(info);
    // Libraries must precede the record that names them. One whose class was written
    // before has its library written already.
    if (match.cached == nullptr) {
      registerLibrary(info.library);
    }
    // Done even when the class itself is cached, since the member values can bring libraries not
    // met before. Primitive and string members cannot name one. The runtime library goes ahead of
    // the declared one, which fixes their ids.
    for (std::size_t i = 0; i < object.members.size(); ++i) {
      const MemberType& type = info.memberTypes[i];
      if (type.binaryType != BinaryType::Primitive && type.binaryType != BinaryType::String) {
        registerLibrary(libraryOf(object.members[i], type));
        if (type.binaryType == BinaryType::Class) {
          registerLibrary(type.library);
        }
      }
    }
    if (match.cached != nullptr) {
      byte(RecordType::ClassWithId);
      int32(id);
      // The second id is that of the earlier object whose record carried the description.
      int32(match.cached->id);
    } else {
      Cursor out = ahead(classRecordBound(info));
      putClassRecord(out, info, id, libraries_);
      commit(out);
      // Like .NET, only the first class of a name is remembered for later objects.
      if (!match.nameSeen) {
        classes_.push_back({&info, id});
      }
    }
    // Fixed-size primitives, the bulk of a record, take at most 8 bytes each: room for
    // them is made once, and again after anything else was written.
    const std::size_t count = object.members.size();
    Cursor out = ahead(8 * count);
    for (std::size_t i = 0; i < count; ++i) {
      const MemberType& type = info.memberTypes[i];
      // putCommon answers false both for other types and for a value of the wrong type; putFixed
      // then writes it or throws. Only Char, Decimal, strings, objects and nulls get past this
      // test.
      if (type.binaryType == BinaryType::Primitive &&
          (putCommon(out, type.primitive, object.members[i]) ||
           putFixed(out, type.primitive, object.members[i]))) {
        continue;
      }
      // writeSlot appends at size_ and may reallocate the buffer, so the bytes so far must be
      // committed before it and a new cursor taken after it. For an Int32, a Single and a string,
      // the first two share one cursor and eight bytes are committed here.
      commit(out);
      writeSlot(type, object.members[i], false);
      out = ahead(8 * (count - i));
    }
    commit(out);
  }

  struct ClassMatch {
    const CachedClass* cached;  // the earlier object whose metadata this one can use
    bool nameSeen;
  };

  // .NET keys the metadata of earlier objects by class name.
  ClassMatch findClass(const ClassInfo& info) const {
    // Objects usually share one description, so the pointer test spares comparing names.
    for (const CachedClass& cached : classes_) {
      if (cached.info == &info) {
        return {&cached, true};
      }
    }
    for (const CachedClass& cached : classes_) {
      if (cached.info->name == info.name) {
        // A name is stored once in classes_, so the first hit decides: equal content can be
        // reused, different content reports the name as seen with nothing to reuse.
        return {*cached.info == info ? &cached : nullptr, true};
      }
    }
    return {nullptr, false};
  }

  // About what the stream will take, so the buffer is rarely grown: strings and objects
  // beyond a small record's class descriptions.
  static std::size_t sizeEstimate(const Document& doc) {
    // Only a guess: a low one costs a reallocation in ensureAhead, a high one is cut off at the
    // end of run.
    std::size_t size = 2048 + 32 * doc.objects.size();
    for (const auto& text : doc.strings) {
      size += 5 + text.size();
    }
    return size;
  }

  // The elements' own classes are not examined here; their libraries are written when those
  // objects leave the queue.
  void writeArray(std::int32_t id, const ArrayObject& array) {
    if (array.lengths.empty() || elementCount(array.lengths) != array.elements.size()) {
      throw std::invalid_argument("array elements do not match its lengths");
    }
    registerLibrary(arrayLibrary(array));
    const MemberType& type = array.elementType;
    if (type.binaryType == BinaryType::Class) {
      registerLibrary(type.library);
    }
    // One-dimensional arrays without lower bounds have compact records for primitive, string and
    // object elements. Anything else takes the general BinaryArray record.
    const bool single = array.shape == BinaryArrayType::Single && array.lengths.size() == 1;
    if (single && type.binaryType == BinaryType::Primitive) {
      byte(RecordType::ArraySinglePrimitive);
      int32(id);
      // Counts elements, not bytes: for a char array it is the number of UTF-16 units, whatever
      // their UTF-8 length.
      int32(array.lengths[0]);
      byte(static_cast<std::uint8_t>(type.primitive));
      writePrimitiveElements(type.primitive, array.elements);
      return;
    }
    if (single && type.binaryType == BinaryType::String) {
      byte(RecordType::ArraySingleString);
      int32(id);
      int32(array.lengths[0]);
    } else if (single && type.binaryType == BinaryType::Object) {
      byte(RecordType::ArraySingleObject);
      int32(id);
      int32(array.lengths[0]);
    } else {
      writeBinaryArrayHeader(id, array);
    }
    for (const Value& element : array.elements) {
      writeSlot(type, element, true);
    }
    // Nulls at the end of the array are still only counted. Left pending, they would be written
    // into a later object.
    flushNulls();
  }

  // The product of the lengths, or SIZE_MAX when it does not fit.
  static std::size_t elementCount(std::span<const std::int32_t> lengths) {
    std::size_t total = 1;
    // A zero length is looked for first, so it gives 0 even if the other lengths would overflow,
    // and the division below never has a zero divisor.
    for (std::int32_t length : lengths) {
      if (length < 0) {
        throw std::invalid_argument("negative array length");
      }
      if (length == 0) {
        return 0;
      }
    }
    for (std::int32_t length : lengths) {
      const auto factor = static_cast<std::size_t>(length);
      // Tests before multiplying, so the product cannot wrap round to a small number that happens
      // to equal the element count.
      if (total > SIZE_MAX / factor) {
        return SIZE_MAX;
      }
      total *= factor;
    }
    return total;
  }

  void writeBinaryArrayHeader(std::int32_t id, const ArrayObject& array) {
    const bool withBounds = array.shape == BinaryArrayType::SingleOffset ||
                            array.shape == BinaryArrayType::JaggedOffset ||
                            array.shape == BinaryArrayType::RectangularOffset;
    // Lower bounds must be present exactly when the shape has offsets, one for each length.
    if (withBounds != !array.lowerBounds.empty() ||
        (withBounds && array.lowerBounds.size() != array.lengths.size())) {
      throw std::invalid_argument("array lower bounds do not match its shape");
    }
    byte(RecordType::BinaryArray);
    int32(id);
    byte(static_cast<std::uint8_t>(array.shape));
    // The number of dimensions tells how many lengths, and bounds if there are any, follow.
    int32(static_cast<std::int32_t>(array.lengths.size()));
    for (std::int32_t length : array.lengths) {
      int32(length);
    }
    for (std::int32_t bound : array.lowerBounds) {
      int32(bound);
    }
    byte(static_cast<std::uint8_t>(array.elementType.binaryType));
    Cursor out = ahead(typeInfoBound(array.elementType));
    // writeArray has registered the element type's library already, so its id is found here.
    putTypeInfo(out, array.elementType, libraries_);
    commit(out);
  }

  void writePrimitiveElements(PrimitiveType type, const Values& elements) {
    if (type != PrimitiveType::Char) {
      for (const Value& element : elements) {
        writePrimitive(type, element);
      }
      return;
    }
    // A char[] goes out as the UTF-8 of the whole array, pairing surrogates.
    std::string text;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const char16_t unit = charAt(elements, i);
      // A high surrogate joins the unit after it only if that is a low one: D83D DE00 gives
      // 0x10000 + 0xF400 + 0x200 = U+1F600, and both units are consumed.
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < elements.size()) {
        const char16_t low = charAt(elements, i + 1);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          ++i;
          continue;
        }
      }
      // UTF-8 has no form for an unpaired surrogate, so it goes out as U+FFFD.
      appendUtf8(text, isSurrogate(unit) ? 0xFFFD : unit);
    }
    bytes(text);
  }

  static bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

  static char16_t charAt(const Values& elements, std::size_t i) {
    const auto* c = std::get_if<Char>(&elements[i]);
    if (c == nullptr) {
      throw std::invalid_argument("char array holds a value that is not a char");
    }
    return c->unit;
  }

  // Writes one member or element. A declared primitive is written bare; anything else becomes a
  // record, which `inArray` affects only for nulls.
  void writeSlot(const MemberType& type, const Value& value, bool inArray) {
    if (type.binaryType == BinaryType::Primitive) {
      writePrimitive(type.primitive, value);
      return;
    }
    if (std::holds_alternative<Null>(value)) {
      // Array nulls are gathered into one record for the run, while a class member's null gets a
      // record of its own.
      if (inArray) {
        ++nullRun_;
      } else {
        byte(RecordType::ObjectNull);
      }
      return;
    }
    // Nulls counted so far stand before this element and must be written before it. In a class the
    // count is zero and this does nothing.
    flushNulls();
    if (const auto* text = std::get_if<StringRef>(&value)) {
      writeStringSlot(type, *text);
    } else if (const auto* object = std::get_if<ObjectRef>(&value)) {
      writeObjectSlot(type, *object);
    } else {
      if (type.binaryType != BinaryType::Object) {
        throw std::invalid_argument("primitive value where an object is declared");
      }
      // Strings, objects and nulls are dealt with above, so the value is a primitive in an Object
      // slot. Its type has to travel with it because the declaration does not tell it.
      const PrimitiveType primitive = primitiveTypeOf(value);
      byte(RecordType::MemberPrimitiveTyped);
      byte(static_cast<std::uint8_t>(primitive));
      writePrimitive(primitive, value);
    }
  }

  void writeStringSlot(const MemberType& type, StringRef text) {
    checkString(text);
    if (type.binaryType != BinaryType::String && type.binaryType != BinaryType::Object) {
      throw std::invalid_argument("string where an object is declared");
    }
    // The first use carries the text and its id; later uses refer to that id. Equality goes by
    // index, so two equal texts at different indexes are written separately.
    const auto [id, isNew] = idFor(Kind::String, text.index);
    if (isNew) {
      byte(RecordType::BinaryObjectString);
      int32(id);
      string(doc_.strings[text.index]);
    } else {
      reference(id);
    }
  }

  void writeObjectSlot(const MemberType& type, ObjectRef object) {
    checkObject(object);
    if (type.binaryType == BinaryType::String) {
      throw std::invalid_argument("object where a string is declared");
    }
    const auto [id, isNew] = idFor(Kind::Object, object.index);
    // Only the reference is written here. The object follows when the queue reaches it, so a
    // reference can precede its target, and cycles end because a known object is not queued again.
    if (isNew) {
      queue_.push_back(object.index);
    }
    reference(id);
  }

  void reference(std::int32_t id) {
    // Five bytes: the record type and the id.
    Cursor out = ahead(5);
    out.putReference(id);
    commit(out);
  }

  void flushNulls() {
    if (nullRun_ == 0) {
      return;
    }
    Cursor out = ahead(5);
    // Null, null, null, "a" produces a single putNulls(3) ahead of the string record.
    out.putNulls(nullRun_);
    commit(out);
    nullRun_ = 0;
  }

  // Requires the exact alternative without converting: an std::int32_t in a member declared Int64
  // throws.
  template <class T>
  static T expect(const Value& value) {
    if (const auto* held = std::get_if<T>(&value)) {
      return *held;
    }
    throw std::invalid_argument("value does not match its declared primitive type");
  }

  void writePrimitive(PrimitiveType type, const Value& value) {
    // Eight bytes hold the widest fixed-size primitive. For Char and Decimal putFixed writes
    // nothing, so the commit leaves size_ as it was.
    Cursor out = ahead(8);
    const bool fixed = putFixed(out, type, value);
    commit(out);
    if (fixed) {
      return;
    }
    if (type == PrimitiveType::Char) {
      const char16_t unit = expect<Char>(value).unit;
      std::string text;
      // A single char has no neighbour to pair with, so either half of a surrogate pair becomes
      // U+FFFD.
      appendUtf8(text, isSurrogate(unit) ? 0xFFFD : unit);
      return bytes(text);
    }
    if (type == PrimitiveType::Decimal) {
      // The text is taken from the document's strings but written without record or id, so it
      // never becomes a string object others can refer to.
      const std::uint32_t index = expect<Decimal>(value).text;
      checkString(StringRef{index});
      return string(doc_.strings[index]);
    }
    throw std::invalid_argument("member declared with no primitive type");
  }

  // A primitive of fixed size, into room made beforehand; false for Char and Decimal.
  // The three types our records are made of, ahead of the general case.
  static bool putCommon(Cursor& out, PrimitiveType type, const Value& value) {
    if (type == PrimitiveType::Int32) {
      // A mismatch is not an error yet: false sends the value on to putFixed, which throws.
      const auto* held = std::get_if<std::int32_t>(&value);
      return held != nullptr && out.put(*held);
    }
    if (type == PrimitiveType::Single) {
      const auto* held = std::get_if<float>(&value);
      return held != nullptr && out.put(*held);
    }
    if (type == PrimitiveType::Boolean) {
      const auto* held = std::get_if<bool>(&value);
      return held != nullptr && out.put<std::uint8_t>(*held ? 1 : 0);
    }
    return false;
  }

  static bool putFixed(Cursor& out, PrimitiveType type, const Value& value) {
    switch (type) {
      case PrimitiveType::Boolean:
        return out.put<std::uint8_t>(expect<bool>(value) ? 1 : 0);
      case PrimitiveType::Byte:
        return out.put(expect<std::uint8_t>(value));
      case PrimitiveType::SByte:
        return out.put(expect<std::int8_t>(value));
      case PrimitiveType::Double:
        return out.put(expect<double>(value));
      case PrimitiveType::Single:
        return out.put(expect<float>(value));
      case PrimitiveType::Int16:
        return out.put(expect<std::int16_t>(value));
      case PrimitiveType::UInt16:
        return out.put(expect<std::uint16_t>(value));
      case PrimitiveType::Int32:
        return out.put(expect<std::int32_t>(value));
      case PrimitiveType::UInt32:
        return out.put(expect<std::uint32_t>(value));
      case PrimitiveType::Int64:
        return out.put(expect<std::int64_t>(value));
      case PrimitiveType::UInt64:
        return out.put(expect<std::uint64_t>(value));
      case PrimitiveType::TimeSpan:
        return out.put(expect<TimeSpan>(value).ticks);
      case PrimitiveType::DateTime:
        return out.put(expect<DateTime>(value).raw);
      // Also reached by types that are not primitive at all; writePrimitive rejects those after
      // handling Char and Decimal.
      default:
        return false;
    }
  }

  void checkObject(ObjectRef ref) const {
    if (ref.index >= doc_.objects.size()) {
      throw std::invalid_argument("reference to a missing object");
    }
  }

  void checkString(StringRef ref) const {
    if (ref.index >= doc_.strings.size()) {
      throw std::invalid_argument("reference to a missing string");
    }
  }

  // Room for `count` more bytes; the buffer grows ahead and is cut to size at the end.
  std::uint8_t* room(std::size_t count) {
    // May move the buffer, so the returned pointer holds only until the next call that asks for
    // room.
    ensureAhead(count);
    std::uint8_t* at = out_.data() + size_;
    size_ += count;
    return at;
  }

  void ensureAhead(std::size_t count) {
    if (size_ + count > out_.size()) {
      // Doubling keeps repeated small writes cheap, and the other operand covers a request larger
      // than that: a 2048-byte buffer with 2000 used and 5000 wanted grows to 7000. Cursors taken
      // earlier are stale afterwards.
      out_.resize(std::max(out_.size() * 2, size_ + count));
    }
  }

  template <class T>
  void raw(T value) {
    // Copies the value in the machine's own byte order.
    std::memcpy(room(sizeof(T)), &value, sizeof(T));
  }

  void byte(RecordType type) { *room(1) = static_cast<std::uint8_t>(type); }
  void byte(std::uint8_t value) { *room(1) = value; }
  void int32(std::int32_t value) { raw(value); }

  void bytes(std::string_view text) {
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) {
      std::memcpy(room(text.size()), text.data(), text.size());
    }
  }

  // LengthPrefixedString: 7-bit encoded byte length, then the UTF-8 bytes.
  void string(std::string_view text) {
    Cursor out = ahead(5 + text.size());
    out.putString(text);
    commit(out);
  }

  // Room for `count` more bytes, to fill through the returned cursor and then commit.
  Cursor ahead(std::size_t count) {
    ensureAhead(count);
    return Cursor{out_.data() + size_};
  }

  // The position is measured from the current start of the buffer, so nothing else may write or
  // ask for room between ahead and commit. A cursor given up without a commit leaves no trace.
  void commit(const Cursor& out) { size_ = static_cast<std::size_t>(out.at - out_.data()); }

  const Document& doc_;
  std::vector<std::uint8_t> out_;
  std::size_t size_ = 0;  // bytes of out_ in use
  // The tables of one write live in a buffer of the writer's own while they fit.
  std::array<std::byte, 2048> scratch_;
  // Declared after scratch_ and before the vectors, which allocate from it while they exist. Once
  // scratch_ is used up it takes memory from the default resource, and it releases nothing before
  // the Writer is destroyed. The vectors point at it, so a Writer must stay where it was built.
  std::pmr::monotonic_buffer_resource arena_{scratch_.data(), scratch_.size()};
  // Both id tables are indexed like the document's own lists.
  std::pmr::vector<std::int32_t> objectIds_{&arena_};
  std::pmr::vector<std::int32_t> stringIds_{&arena_};
  std::pmr::vector<std::uint32_t> queue_{&arena_};
  // The names are views of library names held by the document's descriptions.
  std::pmr::vector<std::pair<std::string_view, std::int32_t>> libraries_{&arena_};
  std::pmr::vector<CachedClass> classes_{&arena_};
  std::int32_t nextId_ = 1;
  // The last lookup and its result, replaced as a group by idFor and registerLibrary.
  Kind previousKind_ = Kind::None;
  std::uint32_t previousIndex_ = 0;
  std::int32_t previousId_ = 0;
  // Array nulls seen but not written yet; zero whenever an object begins.
  std::size_t nullRun_ = 0;
};

}  // namespace

std::vector<std::uint8_t> write(const Document& doc) { return Writer(doc).run(); }

std::vector<std::uint8_t> streamHeader(std::int32_t rootId) {
  return bytesOf(17, [rootId](Cursor& out) { putStreamHeader(out, rootId); });
}

// 5 covers the record type and the id.
std::vector<std::uint8_t> libraryRecord(std::int32_t id, std::string_view name) {
  return bytesOf(5 + Cursor::stringBound(name), [&](Cursor& out) { putLibrary(out, id, name); });
}

// The result depends on `libraries`: register the class's and its member types' names there first,
// as a missing one is written as 0.
std::vector<std::uint8_t> classRecord(const ClassInfo& info, std::int32_t id,
                                      LibraryIds libraries) {
  return bytesOf(classRecordBound(info),
                 [&](Cursor& out) { putClassRecord(out, info, id, libraries); });
}

// Builds the part of a typed class record between the class name and the closing library id, in
// the order putClassRecord uses, so the two must change together. Library ids differ between
// streams, so zeros stand in their place and their offsets are listed with the library expected
// there. `info` must not be null and needs as many member types as names.
KnownRecord KnownRecord::of(std::shared_ptr<const ClassInfo> info) {
  KnownRecord known;
  std::vector<std::uint8_t>& bytes = known.members;
  std::size_t bound = 4 + info->memberTypes.size();
  for (std::size_t i = 0; i < info->memberNames.size(); ++i) {
    // The 10 covers the larger of a primitive type byte and a length prefix plus library id, which
    // is nine bytes.
    bound += 5 + info->memberNames[i].size() + 10 + info->memberTypes[i].className.size();
  }
  bytes.resize(bound);
  Cursor out{bytes.data()};
  out.put(static_cast<std::int32_t>(info->memberNames.size()));
  for (const std::string& name : info->memberNames) {
    out.putString(name);
  }
  for (const MemberType& type : info->memberTypes) {
    out.put(static_cast<std::uint8_t>(type.binaryType));
  }
  for (const MemberType& type : info->memberTypes) {
    if (type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::PrimitiveArray) {
      out.put(static_cast<std::uint8_t>(type.primitive));
    } else if (type.binaryType == BinaryType::SystemClass) {
      out.putString(type.className);
    } else if (type.binaryType == BinaryType::Class) {
      out.putString(type.className);
      // Taken before the zero is written, so it marks where the id begins. For one member "a" of
      // class "B" that is 4 + 2 + 1 + 2 = 9. An offset also survives the resize below.
      known.libraries.emplace_back(static_cast<std::size_t>(out.at - bytes.data()), type.library);
      out.put(std::int32_t{0});
    }
  }
  bytes.resize(static_cast<std::size_t>(out.at - bytes.data()));
  // Moved last, as everything above still reads through it.
  known.info = std::move(info);
  return known;
}

}  // namespace game::nrbf
