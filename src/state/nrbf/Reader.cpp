/*
 * Decodes a .NET binary serialization stream into a Document in one forward pass and then links
 * the references. Cursor does the bounds-checked reads; Reader takes the header and then record
 * after record, keeping unfinished objects as Frames on its own stack, so that deep nesting does
 * not use up the call stack. A class object or an array of records is added to the document before
 * its contents are read. A reference is only noted in pending_, since it may name an object that
 * comes later; after the message end, resolve indexes the ids and fills the noted slots. Malformed
 * input raises DecodeError.
 */
#include "state/nrbf/Reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/nrbf/DecodeError.h"
#include "state/nrbf/Utf8.h"

namespace game::nrbf {

namespace {

// Cursor::raw copies bytes straight into integers and floats, which gives the stream's values only
// on a host with the same byte order.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

// Null runs let a few bytes stand for many array slots; this bounds what they may claim.
constexpr std::size_t kSlotBaseline = 1024;
// An input of 100 bytes may claim 1024 + 16 * 100 = 2624 slots, summed over its non-primitive
// arrays.
constexpr std::size_t kSlotsPerInputByte = 16;
constexpr std::int32_t kMaxRank = 32;

// What a non-primitive slot may hold, from its declared type.
enum class Accept : std::uint8_t { Any, String, Object };

// Classes and the array kinds fall to Object. The checks built on this tell strings from objects;
// they do not compare class names.
Accept acceptFor(BinaryType type) {
  switch (type) {
    case BinaryType::String:
      return Accept::String;
    case BinaryType::Object:
      return Accept::Any;
    default:
      return Accept::Object;
  }
}

// Element counts of rectangular arrays multiply up; anything past the cap is refused
// anyway, so the product stops there instead of wrapping around.
std::uint64_t saturatingProduct(std::uint64_t total, std::uint64_t length) {
  // With total 2^20 and length 2^21, kCap / length is 2^19, so the test below is met and the
  // result is 2^40. Dividing the cap avoids a multiplication that could wrap.
  constexpr std::uint64_t kCap = 1ULL << 40;
  // Zero comes first to keep the division defined. One empty dimension makes the whole array
  // empty, whatever the other lengths are.
  if (length == 0 || total == 0) {
    return 0;
  }
  return total > kCap / length ? kCap : total * length;
}

// Code 4 is refused along with 0 and everything above 16; readPrimitiveType casts only codes that
// pass here.
bool isValidPrimitive(std::uint8_t code) {
  return (code >= 1 && code <= 3) || (code >= 5 && code <= 16);
}

std::size_t fixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;  // Char and Decimal vary in length
  }
}

// [-]digits[.digits], which is how System.Decimal writes itself.
bool isDecimalText(std::string_view text) {
  // "7" and "-12.50" pass; "", "-", ".5", "5." and "+1" do not.
  std::size_t pos = text.starts_with('-') ? 1 : 0;
  const std::size_t intStart = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    ++pos;
  }
  if (pos == intStart) {
    return false;
  }
  if (pos == text.size()) {
    return true;
  }
  if (text[pos] != '.' || pos + 1 == text.size()) {
    return false;
  }
  for (++pos; pos < text.size(); ++pos) {
    if (text[pos] < '0' || text[pos] > '9') {
      return false;
    }
  }
  return true;
}

// Reads forward over the input without copying it. pos_ stays within the input, which keeps the
// unsigned subtraction in remaining() from wrapping, so a new read has to call need, or test the
// length itself, before it moves pos_. Strings come back as views and are valid only as long as
// the input buffer is.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  void need(std::size_t count) const {
    if (remaining() < count) {
      // The offset given is the end of the input, not the place where the read began.
      throw DecodeError(bytes_.size(), "unexpected end of input");
    }
  }

  template <class T>
  T raw() {
    need(sizeof(T));
    T value;
    // Copied because a value may stand at any address, aligned for its type or not.
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }

  std::uint8_t byte() { return raw<std::uint8_t>(); }

  const std::uint8_t* here() const { return bytes_.data() + pos_; }

  void skip(std::size_t count) {
    need(count);
    pos_ += count;
  }
  std::int32_t int32() { return raw<std::int32_t>(); }

  std::string_view take(std::size_t count) {
    need(count);
    std::string_view out(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return out;
  }

  // The 7-bit encoded length of a LengthPrefixedString: at most five bytes, at most 2^31-1.
  std::size_t lengthPrefix() {
    // Each byte gives seven bits, lowest first, and its top bit says that another follows: AC 02
    // gives 0x2C + (2 << 7) = 44 + 256 = 300.
    const std::size_t start = pos_;
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      const std::uint8_t part = byte();
      // The fifth byte lands at bit 28, so only its low three bits stay below 2^31. A larger value
      // is refused, and so is a continuation bit.
      if (i == 4 && part > 0x07) {
        throw DecodeError(start, "string length prefix out of range");
      }
      value |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
      if ((part & 0x80) == 0) {
        return value;
      }
    }
    throw DecodeError(start, "string length prefix out of range");
  }

  // One UTF-8 encoded code point.
  char32_t codePoint() {
    // Makes an exhausted input an end-of-input error instead of a UTF-8 one.
    need(1);
    // The window is cut at the end of the input, so decodeUtf8 is not offered bytes beyond it.
    std::string_view window(reinterpret_cast<const char*>(bytes_.data() + pos_),
                            std::min<std::size_t>(4, remaining()));
    std::size_t length = 0;
    char32_t value = 0;
    if (!decodeUtf8(window, length, value)) {
      throw DecodeError(pos_, "invalid UTF-8 char");
    }
    pos_ += length;
    return value;
  }

  std::string_view utf8() {
    // An error about bad UTF-8 points at the length prefix, not at the first byte of the text.
    const std::size_t start = pos_;
    const std::string_view text = unchecked();
    checkUtf8(text, start);
    return text;
  }

  // A LengthPrefixedString whose UTF-8 is yet to be checked.
  std::string_view unchecked() {
    const std::size_t start = pos_;
    // Names are shorter than 128 bytes as a rule: a one-byte length.
    if (pos_ < bytes_.size() && bytes_[pos_] < 0x80 && bytes_[pos_] < bytes_.size() - pos_) {
      // The strict comparison leaves room for the length byte itself: with 10 bytes left a length
      // of 9 still fits, while 10 goes on to the slower path below, which raises the error.
      const std::size_t length = bytes_[pos_];
      std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_ + 1), length);
      pos_ += 1 + length;
      return text;
    }
    const std::size_t length = lengthPrefix();
    // take would refuse this too, but the error raised here names the length and points at the
    // start of the string.
    if (length > remaining()) {
      throw DecodeError(start, "string of " + std::to_string(length) +
                                   " bytes is longer than the rest of the input");
    }
    return take(length);
  }

  static void checkUtf8(std::string_view text, std::size_t offset) {
    if (!isValidUtf8(text)) {
      throw DecodeError(offset, "string is not valid UTF-8");
    }
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// An object whose members or elements are still being read. The slots stay put while
// more objects are added: moving a vector keeps its buffer.
struct Frame {
  // Points into the buffer of the object's members or elements, which keeps its address only while
  // objects are moved and not copied. When doc_.objects grows, the vector moves its entries
  // because their move constructors cannot throw; a new field with a throwing move would make it
  // copy them and leave this pointer stale.
  Value* slots;
  const MemberType* memberTypes;  // per member for a class, nullptr for an array
  std::uint32_t object;
  // The first slot not yet dealt with; the object is finished when this reaches count.
  std::uint32_t next;
  std::uint32_t count;
  BinaryType elementBinary;  // for an array
  PrimitiveType elementPrimitive;

  // A class without members may have a null memberTypes too, as data() of an empty vector can be
  // null. Its count is 0, so readSlots pops the frame before that matters.
  bool isArray() const { return memberTypes == nullptr; }
};

// A reference met while reading. The kind the slot accepts and the place in the input are kept
// with it, so that the target can be checked, and an error placed, once the id can be looked up.
struct PendingRef {
  std::uint32_t object;
  std::uint32_t slot;
  std::int32_t id;
  Accept accept;
  std::size_t offset;
};

// The string or object an id stands for, with the start of its record for reporting a duplicate.
struct IdEntry {
  std::int32_t id;
  Value value;
  std::size_t offset;
};

// Id tables of a stream: a few entries as a rule, so a linear scan, and a hash map once
// a hostile stream makes them long.
template <class T>
class IdMap {
 public:
  explicit IdMap(std::pmr::memory_resource* memory) : items_(memory) {}

  // False when the id is taken.
  bool insert(std::int32_t id, T value) {
    if (find(id) != nullptr) {
      return false;
    }
    // The first sixteen entries stay in items_. The seventeenth insert moves them all to map_, and
    // from then on the list is not used again, since map_ is no longer empty.
    if (map_.empty() && items_.size() < kLinear) {
      if (items_.empty()) {
        // The arena does not reuse what a growing vector gives up, so the full size is taken at
        // once.
        items_.reserve(kLinear);
      }
      items_.emplace_back(id, std::move(value));
      return true;
    }
    for (auto& item : items_) {
      map_.emplace(item.first, std::move(item.second));
    }
    items_.clear();
    map_.emplace(id, std::move(value));
    return true;
  }

  // The pointer is good only until the next insert, which may move the entries.
  const T* find(std::int32_t id) const {
    for (const auto& item : items_) {
      if (item.first == id) {
        return &item.second;
      }
    }
    if (map_.empty()) {
      return nullptr;
    }
    auto found = map_.find(id);
    return found != map_.end() ? &found->second : nullptr;
  }

 private:
  static constexpr std::size_t kLinear = 16;
  std::pmr::vector<std::pair<std::int32_t, T>> items_;
  std::unordered_map<std::int32_t, T> map_;
};

class Reader {
 public:
  // in_, layouts_ and known_ refer to the caller's bytes and options, so these must outlive the
  // Reader.
  Reader(std::span<const std::uint8_t> bytes, const ReadOptions& options)
      : in_(bytes), layouts_(options.layouts), known_(options.known), doc_(options.memory) {
    slotBudget_ = kSlotBaseline + kSlotsPerInputByte * bytes.size();
    // Rough counts for a typical stream, so the tables rarely grow.
    doc_.objects.reserve(bytes.size() / 64 + 4);
    ids_.reserve(bytes.size() / 32 + 4);
    pending_.reserve(bytes.size() / 64 + 4);
    stack_.reserve(8);
    unchecked_.reserve(64);
    types_.reserve(32);
    doc_.classes.reserve(8);
    doc_.strings.reserve(bytes.size() / 256 + 4);
  }

  Document run() {
    const std::int32_t rootId = readHeader();
    // With an empty stack the next record stands outside any object. Otherwise readSlots works on
    // the innermost frame and returns when a nested object comes up, so that this loop can go on
    // with that one.
    while (true) {
      if (stack_.empty()) {
        if (!readTopLevel()) {
          break;
        }
      } else {
        readSlots();
      }
    }
    if (in_.remaining() != 0) {
      throw DecodeError(in_.offset(), "data after the message end");
    }
    resolve(rootId);
    // doc_ is a member, so without the move it would be copied, and a copy does not use
    // options.memory.
    return std::move(doc_);
  }

 private:
  std::int32_t readHeader() {
    if (in_.byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      throw DecodeError(0, "not a serialization stream header");
    }
    const std::int32_t rootId = in_.int32();
    in_.int32();  // header id: only remoting headers use it
    const std::int32_t major = in_.int32();
    const std::int32_t minor = in_.int32();
    if (major != 1 || minor != 0) {
      // Offset 9 is where the major version stands: one byte of record type, then two ids of four
      // bytes.
      throw DecodeError(
          9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return rootId;
  }

  // One record outside any object; false once the message end is read.
  bool readTopLevel() {
    const std::size_t offset = in_.offset();
    const auto type = static_cast<RecordType>(in_.byte());
    switch (type) {
      // Accepted only here, with no object open; readRecordSlot refuses a message end among the
      // slots.
      case RecordType::MessageEnd:
        return false;
      case RecordType::BinaryLibrary:
        readLibrary(offset);
        return true;
      case RecordType::BinaryObjectString:
        // A string out here fills no slot and can be reached only through its id.
        readString(offset);
        return true;
      default:
        if (!readObjectRecord(type, offset)) {
          // Nulls, references and typed primitives end up here too, as there is no slot for them
          // to fill.
          throw unexpectedRecord(type, offset);
        }
        return true;
    }
  }

  // Members or elements of the innermost unfinished object, until it is done or an
  // object record inside it starts a new frame.
  void readSlots() {
    Frame& frame = stack_.back();
    // The loop starts from frame.next, so a frame taken up again after a nested object goes on
    // where it stopped. An object with no slots is popped at once.
    while (frame.next < frame.count) {
      const std::uint32_t slot = frame.next;
      const BinaryType binary =
          frame.memberTypes ? frame.memberTypes[slot].binaryType : frame.elementBinary;
      if (binary == BinaryType::Primitive) {
        ++frame.next;
        const PrimitiveType primitive =
            frame.memberTypes ? frame.memberTypes[slot].primitive : frame.elementPrimitive;
        // The three types our records are made of, ahead of the general case.
        if (primitive == PrimitiveType::Int32) {
          frame.slots[slot].emplace<std::int32_t>(in_.raw<std::int32_t>());
        } else if (primitive == PrimitiveType::Single) {
          frame.slots[slot].emplace<float>(in_.raw<float>());
        } else if (primitive == PrimitiveType::Boolean) {
          frame.slots[slot].emplace<bool>(in_.byte() != 0);
        } else {
          readPrimitive(primitive, frame.slots[slot]);
        }
        continue;
      }
      if (readRecordSlot(frame, acceptFor(binary))) {
        return;  // a new frame is on the stack; `frame` may have moved
      }
    }
    stack_.pop_back();
  }

  // One non-primitive slot; true when it opened a new frame.
  bool readRecordSlot(Frame& frame, Accept accept) {
    const std::uint32_t slot = frame.next;
    std::size_t offset = in_.offset();
    auto record = static_cast<RecordType>(in_.byte());
    // Library records may come before the value. They take no slot, and offset moves along with
    // them so that later errors point at the value's own record.
    while (record == RecordType::BinaryLibrary) {
      readLibrary(offset);
      offset = in_.offset();
      record = static_cast<RecordType>(in_.byte());
    }
    switch (record) {
      case RecordType::ObjectNull:
        // The slot keeps the value it was created with.
        ++frame.next;
        return false;
      case RecordType::MessageEnd:
        throw DecodeError(offset, "message end inside an unfinished object");
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple:
        readNullRun(frame, record, offset);
        return false;
      case RecordType::MemberReference:
        ++frame.next;
        pending_.push_back({frame.object, slot, in_.int32(), accept, offset});
        return false;
      case RecordType::MemberPrimitiveTyped:
        // Only a slot declared as plain object can hold a primitive that brings its own type
        // along.
        if (accept != Accept::Any) {
          throw DecodeError(offset, "primitive value where " + describe(frame) + " is expected");
        }
        ++frame.next;
        readPrimitive(readPrimitiveType(), frame.slots[slot]);
        return false;
      case RecordType::BinaryObjectString:
        if (accept == Accept::Object) {
          throw DecodeError(offset, "string where " + describe(frame) + " is expected");
        }
        ++frame.next;
        frame.slots[slot] = readString(offset);
        return false;
      default:
        break;
    }
    // The records left at this point would open an object, which a string slot cannot take.
    if (accept == Accept::String) {
      throw DecodeError(offset, "record type " + std::to_string(static_cast<int>(record)) +
                                    " where a string is expected");
    }
    // next has to advance before the nested record is read. Pushing the new frame may move the
    // stack and leave `frame` dangling, and without the step this slot would be read a second
    // time.
    ++frame.next;
    // place stores the reference to the new object here. The slot lies in the parent object's
    // buffer and not in the stack, so the pointer outlives the push.
    parentSlot_ = &frame.slots[slot];
    if (!readObjectRecord(record, offset)) {
      throw unexpectedRecord(record, offset);
    }
    // A primitive array is already complete here and has pushed no frame. The result is true all
    // the same, and the main loop then goes on with the same parent.
    return true;
  }

  void readNullRun(Frame& frame, RecordType record, std::size_t offset) {
    // Members of a class therefore take at least one byte each, which readClassWithId relies on.
    if (!frame.isArray()) {
      throw DecodeError(offset, "null run outside an array");
    }
    const std::int64_t count = record == RecordType::ObjectNullMultiple256
                                   ? static_cast<std::int64_t>(in_.byte())
                                   : static_cast<std::int64_t>(in_.int32());
    // With 10 elements and next at 7, a run may cover at most 3. A negative count would turn into
    // a huge step in the cast below.
    if (count < 1 || count > static_cast<std::int64_t>(frame.count - frame.next)) {
      throw DecodeError(offset, "null run of " + std::to_string(count) + " does not fit the array");
    }
    frame.next += static_cast<std::uint32_t>(count);
  }

  // Class and array records, wherever they stand. False for any other record type.
  bool readObjectRecord(RecordType type, std::size_t offset) {
    switch (type) {
      case RecordType::ClassWithId:
        readClassWithId(offset);
        return true;
      case RecordType::SystemClassWithMembers:
        // The two flags say whether the class belongs to the system library, and so has no library
        // id, and whether its member types are in the record.
        readClass(offset, true, false);
        return true;
      case RecordType::ClassWithMembers:
        readClass(offset, false, false);
        return true;
      case RecordType::SystemClassWithMembersAndTypes:
        readClass(offset, true, true);
        return true;
      case RecordType::ClassWithMembersAndTypes:
        readClass(offset, false, true);
        return true;
      case RecordType::BinaryArray:
        readBinaryArray(offset);
        return true;
      case RecordType::ArraySinglePrimitive:
        readArraySinglePrimitive(offset);
        return true;
      case RecordType::ArraySingleObject:
        // A default MemberType has the kind Object, so the elements may be strings, objects or
        // typed primitives.
        readArraySingle(offset, MemberType{});
        return true;
      case RecordType::ArraySingleString:
        readArraySingle(offset, MemberType::ofString());
        return true;
      default:
        return false;
    }
  }

  // Builds the error and leaves the throw to the caller. The tests rely on the numeric order of
  // RecordType: values between ArraySingleString and MethodCall, and those after MethodReturn,
  // count as unknown.
  DecodeError unexpectedRecord(RecordType type, std::size_t offset) const {
    const int code = static_cast<int>(type);
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
      return DecodeError(offset, "method call and return records are not supported");
    }
    if (code > static_cast<int>(RecordType::MethodReturn) ||
        (code > static_cast<int>(RecordType::ArraySingleString) &&
         code < static_cast<int>(RecordType::MethodCall))) {
      return DecodeError(offset, "unknown record type " + std::to_string(code));
    }
    return DecodeError(offset, "record type " + std::to_string(code) + " is not allowed here");
  }

  // Names what the slot at frame.next may hold, so it has to be called before next advances.
  std::string describe(const Frame& frame) const {
    const Object& object = doc_.objects[frame.object];
    const MemberType& type = frame.isArray()
                                 ? std::get<ArrayObject>(object).elementType
                                 : std::get<ClassObject>(object).classInfo->memberTypes[frame.next];
    switch (type.binaryType) {
      case BinaryType::String:
        return "a string";
      case BinaryType::Object:
        return "an object";
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return "an instance of " + type.className;
      default:
        return "an array";
    }
  }

  void readLibrary(std::size_t offset) {
    const std::int32_t id = in_.int32();
    std::string_view name = in_.utf8();
    if (id == 0) {
      throw DecodeError(offset, "library id 0");
    }
    // ClassInfo::isSystem goes by an empty library name, so an empty one here would turn the
    // classes of this library into system classes.
    if (name.empty()) {
      throw DecodeError(offset, "empty library name");
    }
    if (!libraries_.insert(id, name)) {
      throw DecodeError(offset, "duplicate library id " + std::to_string(id));
    }
  }

  std::string_view library(std::int32_t id, std::size_t offset) const {
    // Knows only the libraries read so far, so a library record has to come before the class that
    // uses it.
    const std::string_view* found = libraries_.find(id);
    if (found == nullptr) {
      throw DecodeError(offset, "unknown library id " + std::to_string(id));
    }
    return *found;
  }

  StringRef readString(std::size_t offset) {
    const std::int32_t id = in_.int32();
    const StringRef ref = doc_.addString(std::string(in_.utf8()));
    registerId(id, ref, offset);
    return ref;
  }

  // Duplicates are not looked for here; indexIds finds them once all ids are in. Negative ids are
  // accepted.
  void registerId(std::int32_t id, Value value, std::size_t offset) {
    if (id == 0) {
      throw DecodeError(offset, "object id 0");
    }
    ids_.push_back({id, value, offset});
  }

  PrimitiveType readPrimitiveType() {
    const std::size_t offset = in_.offset();
    const std::uint8_t code = in_.byte();
    if (!isValidPrimitive(code)) {
      throw DecodeError(offset, "invalid primitive type " + std::to_string(code));
    }
    return static_cast<PrimitiveType>(code);
  }

  // Straight into the slot: building a Value and copying it costs more than the read.
  void readPrimitive(PrimitiveType type, Value& slot) {
    switch (type) {
      case PrimitiveType::Boolean:
        slot.emplace<bool>(in_.byte() != 0);
        return;
      case PrimitiveType::Byte:
        slot.emplace<std::uint8_t>(in_.raw<std::uint8_t>());
        return;
      case PrimitiveType::SByte:
        slot.emplace<std::int8_t>(in_.raw<std::int8_t>());
        return;
      case PrimitiveType::Char:
        slot.emplace<Char>(readChar());
        return;
      case PrimitiveType::Decimal:
        slot.emplace<Decimal>(readDecimal());
        return;
      case PrimitiveType::Double:
        slot.emplace<double>(in_.raw<double>());
        return;
      case PrimitiveType::Single:
        slot.emplace<float>(in_.raw<float>());
        return;
      case PrimitiveType::Int16:
        slot.emplace<std::int16_t>(in_.raw<std::int16_t>());
        return;
      case PrimitiveType::UInt16:
        slot.emplace<std::uint16_t>(in_.raw<std::uint16_t>());
        return;
      case PrimitiveType::Int32:
        slot.emplace<std::int32_t>(in_.raw<std::int32_t>());
        return;
      case PrimitiveType::UInt32:
        slot.emplace<std::uint32_t>(in_.raw<std::uint32_t>());
        return;
      case PrimitiveType::Int64:
        slot.emplace<std::int64_t>(in_.raw<std::int64_t>());
        return;
      case PrimitiveType::UInt64:
        slot.emplace<std::uint64_t>(in_.raw<std::uint64_t>());
        return;
      case PrimitiveType::TimeSpan:
        slot.emplace<TimeSpan>(TimeSpan{in_.raw<std::int64_t>()});
        return;
      case PrimitiveType::DateTime:
        slot.emplace<DateTime>(DateTime{in_.raw<std::uint64_t>()});
        return;
      case PrimitiveType::None:
        break;
    }
    // Types read from the stream are checked beforehand, but those of a class written without
    // types come from the caller's layout and could be None.
    throw DecodeError(in_.offset(), "invalid primitive type");
  }

  // A Char is one UTF-16 unit written as UTF-8, so it must lie in the basic plane.
  Char readChar() {
    const std::size_t offset = in_.offset();
    const char32_t codePoint = in_.codePoint();
    // U+1F600 needs two UTF-16 units, so it is refused here, while readCharElements splits it into
    // two elements.
    if (codePoint > 0xFFFF) {
      throw DecodeError(offset, "char outside the basic plane");
    }
    return Char{static_cast<char16_t>(codePoint)};
  }

  Decimal readDecimal() {
    const std::size_t offset = in_.offset();
    std::string_view text = in_.utf8();
    if (!isDecimalText(text)) {
      throw DecodeError(offset, "invalid decimal");
    }
    // The text is kept as written, so "1.50" stays distinct from "1.5". The Decimal holds only its
    // index in doc_.strings, and no object id is registered for it.
    return Decimal{doc_.addString(std::string(text)).index};
  }

  BinaryType readBinaryType() {
    const std::size_t offset = in_.offset();
    const std::uint8_t code = in_.byte();
    // Takes PrimitiveArray as the highest BinaryType value; a new kind above it would be refused
    // until this test changes.
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      throw DecodeError(offset, "invalid member type " + std::to_string(code));
    }
    return static_cast<BinaryType>(code);
  }

  // A count of items that each take at least one byte of what is left.
  std::uint32_t readCount(const char* what) {
    const std::size_t offset = in_.offset();
    const std::int32_t count = in_.int32();
    // Bounds the loops and allocations that follow: with 50 bytes left, a count of 51 cannot be
    // met. A count of 0 is allowed.
    if (count < 0 || static_cast<std::size_t>(count) > in_.remaining()) {
      throw DecodeError(offset, std::string("bad ") + what + " count " + std::to_string(count));
    }
    return static_cast<std::uint32_t>(count);
  }

  // A member type as it stands in the input, before anything is copied out of it.
  struct TypeView {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view className;
    std::string_view library;

    // Compares with the views into the input, so testing a class against a known one allocates
    // nothing.
    bool matches(const MemberType& type) const {
      return type.binaryType == binaryType && type.primitive == primitive &&
             type.className == className && type.library == library;
    }

    MemberType copy() const {
      return {binaryType, primitive, std::string(className), std::string(library)};
    }
  };

  // The additional information that follows the member types, for one of them.
  void readTypeInfo(TypeView& type) {
    // Only these four kinds carry further data; for the others nothing is read.
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = readPrimitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = uncheckedString();
        break;
      case BinaryType::Class: {
        type.className = uncheckedString();
        const std::size_t offset = in_.offset();
        type.library = library(in_.int32(), offset);
        break;
      }
      default:
        break;
    }
  }

  void checkUnchecked() const {
    for (const auto& [text, at] : unchecked_) {
      Cursor::checkUtf8(text, at);
    }
  }

  std::string_view uncheckedString() {
    const std::size_t offset = in_.offset();
    const std::string_view text = in_.unchecked();
    // The offset is kept beside the text so that checkUnchecked can still point at the right
    // string after the cursor has moved on.
    unchecked_.emplace_back(text, offset);
    return text;
  }

  void readClass(std::size_t offset, bool system, bool typed) {
    const std::int32_t id = in_.int32();
    // The name is checked at once: a known class may be built from it.
    const std::string_view name = in_.utf8();
    // On a match the cursor is already past the class description. Otherwise matchKnown has
    // consumed nothing, and parseClass starts from the same place.
    const ClassInfo* info = typed ? matchKnown(name, system) : nullptr;
    if (info == nullptr) {
      info = doc_.addClass(parseClass(name, system, typed, offset));
    }
    // A ClassWithId record names its class by the id of the object whose record described it,
    // hence this key.
    if (!metadata_.insert(id, info)) {
      throw DecodeError(offset, "duplicate object id " + std::to_string(id));
    }
    addClassObject(id, info, offset);
  }

  // The class whose record this is byte for byte, if it is one of the known ones.
  const ClassInfo* matchKnown(std::string_view name, bool system) {
    for (const KnownRecord& known : known_) {
      const ClassInfo& info = *known.info;
      if (info.name != name || info.isSystem() != system) {
        continue;
      }
      // After the member types a non-system class has its own library id, four bytes that are not
      // part of known.members. The length is tested first because the comparisons read the input
      // without going through the cursor's checks.
      const std::size_t size = known.members.size();
      if (in_.remaining() < size + (system ? 0 : 4) || !sameMembers(in_.here(), known)) {
        // The first entry with the right name and kind decides. A difference is not an error; it
        // sends readClass to the full parse.
        return nullptr;
      }
      if (!system && !namesLibrary(in_.here() + size, info.library)) {
        return nullptr;
      }
      in_.skip(size + (system ? 0 : 4));
      return doc_.addClass(known.info);
    }
    return nullptr;
  }

  bool sameMembers(const std::uint8_t* at, const KnownRecord& known) const {
    const std::uint8_t* expected = known.members.data();
    std::size_t from = 0;
    // Compares the stretches between the library ids and looks up each id by name: with 40 bytes
    // and one id at 20, bytes 0 to 19 and 24 to 39 are compared. The positions must be in
    // ascending order, or slot - from would wrap.
    for (const auto& [slot, library] : known.libraries) {
      if (std::memcmp(at + from, expected + from, slot - from) != 0 ||
          !namesLibrary(at + slot, library)) {
        return false;
      }
      from = slot + 4;
    }
    return std::memcmp(at + from, expected + from, known.members.size() - from) == 0;
  }

  bool namesLibrary(const std::uint8_t* at, std::string_view library) const {
    std::int32_t id = 0;
    std::memcpy(&id, at, sizeof id);
    const std::string_view* found = libraries_.find(id);
    // An unknown id counts as a mismatch and does not throw; the full parse then raises the error
    // with its offset.
    return found != nullptr && *found == library;
  }

  std::shared_ptr<const ClassInfo> parseClass(std::string_view name, bool system, bool typed,
                                              std::size_t offset) {
    // unchecked_ and types_ are reused from one class to the next, so what the last one left has
    // to go before anything is added.
    unchecked_.clear();
    const std::uint32_t count = readCount("member");
    memberCount_ = count;
    for (std::uint32_t i = 0; i < count; ++i) {
      uncheckedString();  // the member names lead unchecked_
    }
    types_.clear();
    if (typed) {
      // Each member still needs one byte for its kind, so the rest of the input is tested before
      // types_ grows to the count.
      in_.need(count);
      types_.resize(count);
      // The kinds of all members come first and then the further data of those that have any, so
      // this takes two loops over the same list.
      for (TypeView& type : types_) {
        type.binaryType = readBinaryType();
      }
      for (TypeView& type : types_) {
        readTypeInfo(type);
      }
    }
    std::string_view libraryName;
    // The library id of the class itself stands last. A system class has none and keeps the empty
    // name.
    if (!system) {
      const std::size_t libraryOffset = in_.offset();
      libraryName = library(in_.int32(), libraryOffset);
    }
    return describeClass(name, libraryName, typed, offset);
  }

  // The class just read: the known description when it is exactly that (the usual case,
  // and no copying), else a new one.
  std::shared_ptr<const ClassInfo> describeClass(std::string_view name, std::string_view library,
                                                 bool typed, std::size_t offset) const {
    // The name and library of the answer are not compared again below, so the lookup has to return
    // the class it was asked for, or null.
    std::shared_ptr<const ClassInfo> known = layouts_ ? layouts_(name, library) : nullptr;
    const auto names = std::span(unchecked_).first(memberCount_);
    // Both ranges are given with their ends, so a missing or extra member makes the names differ
    // as well.
    const bool sameNames = known && std::equal(names.begin(), names.end(),
                                               known->memberNames.begin(), known->memberNames.end(),
                                               [](const auto& name, const std::string& knownName) {
                                                 return name.first == knownName;
                                               });
    // Without types in the record the layout is their only source, so a missing layout or other
    // member names end the read. The layout must have one type for each name, since readSlots
    // indexes memberTypes by slot.
    if (!typed) {
      if (!known) {
        throw DecodeError(offset,
                          "class " + std::string(name) + " is written without member types");
      }
      if (!sameNames) {
        throw DecodeError(offset, "members of " + std::string(name) + " do not match its layout");
      }
      // The flag is set on a copy because the description from the lookup is const and may be
      // shared.
      auto untyped = std::make_shared<ClassInfo>(*known);
      untyped->typesInStream = false;
      return untyped;
    }
    if (sameNames && known->typesInStream &&
        std::equal(
            types_.begin(), types_.end(), known->memberTypes.begin(), known->memberTypes.end(),
            [](const TypeView& view, const MemberType& type) { return view.matches(type); })) {
      return known;
    }
    // From here on the text is copied into a new description, so it has to be valid UTF-8 first.
    // The class and library names were checked when they were read.
    checkUnchecked();
    auto info = std::make_shared<ClassInfo>();
    info->name = name;
    info->library = library;
    info->memberNames.reserve(names.size());
    for (const auto& name : names) {
      info->memberNames.emplace_back(name.first);
    }
    info->memberTypes.reserve(types_.size());
    for (const TypeView& type : types_) {
      info->memberTypes.push_back(type.copy());
    }
    return info;
  }

  void readClassWithId(std::size_t offset) {
    const std::int32_t id = in_.int32();
    const std::int32_t metadataId = in_.int32();
    const auto* found = metadata_.find(metadataId);
    // Only records that describe a class are entered in metadata_, so the id of an object that was
    // itself written as ClassWithId is not found.
    if (found == nullptr) {
      throw DecodeError(offset, "class metadata " + std::to_string(metadataId) + " not seen");
    }
    // Class objects are not charged to slotBudget_. Asking for one byte per member ties the slots
    // allocated next to input that is really there.
    in_.need((*found)->memberNames.size());
    addClassObject(id, *found, offset);
  }

  void addClassObject(std::int32_t id, const ClassInfo* info, std::size_t offset) {
    const auto count = static_cast<std::uint32_t>(info->memberNames.size());
    const MemberType* types = info->memberTypes.data();
    ClassObject object = doc_.newClass(info, count);
    object.offset = offset;
    Value* slots = object.members.data();
    const ObjectRef ref = place(std::move(object), id, offset);
    // The last two values are for arrays and are not used for a class.
    stack_.push_back({slots, types, ref.index, 0, count, BinaryType::Object, PrimitiveType::None});
  }

  // Adds a new object, registers its id, and fills the slot it stands in, if any.
  template <class T>
  ObjectRef place(T object, std::int32_t id, std::size_t offset) {
    const ObjectRef ref = doc_.addObject(std::move(object));
    registerId(id, ref, offset);
    // Set only when readRecordSlot came upon the object; for one at the top level it is null. It
    // is cleared at once, so that a later top-level object does not overwrite the same slot.
    if (parentSlot_ != nullptr) {
      *parentSlot_ = ref;
      parentSlot_ = nullptr;
    }
    return ref;
  }

  void readBinaryArray(std::size_t offset) {
    const std::int32_t id = in_.int32();
    ArrayObject array = doc_.newArray();
    array.offset = offset;
    const std::uint8_t shape = in_.byte();
    if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      throw DecodeError(offset, "invalid array shape " + std::to_string(shape));
    }
    array.shape = static_cast<BinaryArrayType>(shape);
    const std::int32_t rank = in_.int32();
    const bool rectangular = array.shape == BinaryArrayType::Rectangular ||
                             array.shape == BinaryArrayType::RectangularOffset;
    // Shapes other than the two rectangular ones must have exactly one dimension.
    if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1)) {
      throw DecodeError(offset, "invalid array rank " + std::to_string(rank));
    }
    // Lengths 3 and 4 take the total from 1 to 3 and then to 12.
    std::uint64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      const std::int32_t length = in_.int32();
      if (length < 0) {
        throw DecodeError(offset, "negative array length");
      }
      array.lengths.push_back(length);
      total = saturatingProduct(total, static_cast<std::uint64_t>(length));
    }
    const bool withBounds = array.shape == BinaryArrayType::SingleOffset ||
                            array.shape == BinaryArrayType::JaggedOffset ||
                            array.shape == BinaryArrayType::RectangularOffset;
    // All lengths come before the first lower bound, so the two cannot share a loop.
    for (std::int32_t i = 0; withBounds && i < rank; ++i) {
      array.lowerBounds.push_back(in_.int32());
    }
    TypeView elementType;
    elementType.binaryType = readBinaryType();
    // Leaves only the element's type name for checkUnchecked, without the names of the last class
    // parsed.
    unchecked_.clear();
    readTypeInfo(elementType);
    checkUnchecked();
    array.elementType = elementType.copy();
    // Primitive elements stand in the input as bare values with no records between them, so they
    // are read on the spot and need no frame.
    if (array.elementType.binaryType == BinaryType::Primitive) {
      readPrimitiveElements(array, total, offset);
      place(std::move(array), id, offset);
      return;
    }
    addArray(id, std::move(array), total, offset);
  }

  void readArraySinglePrimitive(std::size_t offset) {
    const std::int32_t id = in_.int32();
    const std::int32_t length = in_.int32();
    // Has to come before the cast to unsigned below, which would turn -1 into a huge count.
    if (length < 0) {
      throw DecodeError(offset, "negative array length");
    }
    ArrayObject array = doc_.newArray();
    array.offset = offset;
    array.lengths = {length};
    array.elementType = MemberType::ofPrimitive(readPrimitiveType());
    readPrimitiveElements(array, static_cast<std::uint64_t>(length), offset);
    place(std::move(array), id, offset);
  }

  void readArraySingle(std::size_t offset, MemberType elementType) {
    const std::int32_t id = in_.int32();
    const std::int32_t length = in_.int32();
    if (length < 0) {
      throw DecodeError(offset, "negative array length");
    }
    ArrayObject array = doc_.newArray();
    array.offset = offset;
    array.lengths = {length};
    array.elementType = std::move(elementType);
    addArray(id, std::move(array), static_cast<std::uint64_t>(length), offset);
  }

  void addArray(std::int32_t id, ArrayObject array, std::uint64_t total, std::size_t offset) {
    // The budget is for the whole stream: out of 2624 slots, a first array of 2000 leaves 624 for
    // the rest. The test comes before the resize because a null run can fill many elements from a
    // few bytes.
    if (total > slotBudget_) {
      throw DecodeError(offset, "array of " + std::to_string(total) +
                                    " elements is larger than the input can hold");
    }
    slotBudget_ -= total;
    array.elements.resize(total);
    // Taken now because `array` is moved from below; the buffer keeps its address in the move.
    Value* slots = array.elements.data();
    const BinaryType binary = array.elementType.binaryType;
    const PrimitiveType primitive = array.elementType.primitive;
    const ObjectRef ref = place(std::move(array), id, offset);
    stack_.push_back(
        {slots, nullptr, ref.index, 0, static_cast<std::uint32_t>(total), binary, primitive});
  }

  void readPrimitiveElements(ArrayObject& array, std::uint64_t total, std::size_t offset) {
    const PrimitiveType type = array.elementType.primitive;
    // Char and Decimal have no fixed size and count as one byte, which an element takes at the
    // least.
    const std::size_t size = std::max<std::size_t>(fixedSize(type), 1);
    // Dividing keeps the test from overflowing: with 399 bytes left, 399 / 4 = 99, so 100 Int32
    // values are refused.
    if (total > in_.remaining() / size) {
      throw DecodeError(offset, "array of " + std::to_string(total) +
                                    " elements is longer than the rest of the input");
    }
    array.elements.reserve(total);
    // Only the Single shape is read as one run of text; in the other shapes each char goes through
    // readChar.
    if (type == PrimitiveType::Char && array.shape == BinaryArrayType::Single) {
      readCharElements(array, total, offset);
      return;
    }
    for (std::uint64_t i = 0; i < total; ++i) {
      readPrimitive(type, array.elements.emplace_back());
    }
  }

  // A char[] is written as the UTF-8 of the whole array, so a character outside the basic
  // plane stands for two elements (a surrogate pair).
  void readCharElements(ArrayObject& array, std::uint64_t total, std::size_t offset) {
    while (array.elements.size() < total) {
      const char32_t codePoint = in_.codePoint();
      if (codePoint < 0x10000) {
        array.elements.push_back(Char{static_cast<char16_t>(codePoint)});
        continue;
      }
      // A pair needs two free elements: with total 1 and nothing read yet, 0 + 2 > 1 ends the
      // read.
      if (array.elements.size() + 2 > total) {
        throw DecodeError(offset, "char array ends inside a surrogate pair");
      }
      // U+1F600 gives v = 0xF600. Its upper bits 0x3D and lower ten bits 0x200 make the units
      // 0xD83D and 0xDE00.
      const char32_t v = codePoint - 0x10000;
      array.elements.push_back(Char{static_cast<char16_t>(0xD800 + (v >> 10))});
      array.elements.push_back(Char{static_cast<char16_t>(0xDC00 + (v & 0x3FF))});
    }
  }

  Values& slotsOf(std::uint32_t object) {
    Object& item = doc_.objects[object];
    if (auto* array = std::get_if<ArrayObject>(&item)) {
      return array->elements;
    }
    return std::get<ClassObject>(item).members;
  }

  void resolve(std::int32_t rootId) {
    // find depends on the table or the sort order set up here, so this has to come first.
    indexIds();
    for (const PendingRef& ref : pending_) {
      const IdEntry* target = find(ref.id);
      if (target == nullptr) {
        throw DecodeError(ref.offset, "reference to unknown object id " + std::to_string(ref.id));
      }
      const bool isString = std::holds_alternative<StringRef>(target->value);
      // A slot that accepts Any takes both kinds.
      if ((ref.accept == Accept::String && !isString) ||
          (ref.accept == Accept::Object && isString)) {
        throw DecodeError(
            ref.offset, "reference to object id " + std::to_string(ref.id) + " of the wrong kind");
      }
      slotsOf(ref.object)[ref.slot] = target->value;
    }
    const IdEntry* root = find(rootId);
    // A stream without any object ends up here too. Offset 1 is where the root id stands, right
    // after the first record type byte.
    if (root == nullptr) {
      throw DecodeError(1, "root object id " + std::to_string(rootId) + " not found");
    }
    doc_.root = root->value;
  }

  // .NET numbers objects 1, 2, 3, ..., so a table indexed by id serves its streams; the
  // ids of any other stream are sorted and searched.
  void indexIds() {
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    for (const IdEntry& entry : ids_) {
      low = std::min<std::int64_t>(low, entry.id);
      high = std::max<std::int64_t>(high, entry.id);
    }
    // With 10 entries the limit is 2 * 10 + 16 = 36, which keeps the table in proportion to the
    // number of ids. One id of 40, or one below 1, sends the stream to the sort instead.
    if (!ids_.empty() && low >= 1 && high <= static_cast<std::int64_t>(2 * ids_.size() + 16)) {
      // -1 marks an id that no entry has. Index 0 stays that way, since the ids here start at 1.
      dense_.assign(static_cast<std::size_t>(high) + 1, -1);
      for (std::size_t i = 0; i < ids_.size(); ++i) {
        std::int32_t& slot = dense_[static_cast<std::size_t>(ids_[i].id)];
        if (slot >= 0) {
          throw DecodeError(ids_[i].offset, "duplicate object id " + std::to_string(ids_[i].id));
        }
        // The table holds positions in ids_, so ids_ must keep its order from here on.
        slot = static_cast<std::int32_t>(i);
      }
      return;
    }
    // Equal ids are ordered by offset, so the duplicate reported is the later record, as with the
    // table.
    std::sort(ids_.begin(), ids_.end(), [](const IdEntry& a, const IdEntry& b) {
      return a.id != b.id ? a.id < b.id : a.offset < b.offset;
    });
    for (std::size_t i = 1; i < ids_.size(); ++i) {
      if (ids_[i].id == ids_[i - 1].id) {
        throw DecodeError(ids_[i].offset, "duplicate object id " + std::to_string(ids_[i].id));
      }
    }
  }

  const IdEntry* find(std::int32_t id) const {
    // Only the table branch of indexIds fills dense_, so its being nonempty tells which search
    // applies.
    if (!dense_.empty()) {
      // The id comes from a reference or the header and can be any number, so it is tested before
      // it serves as an index.
      if (id < 0 || static_cast<std::size_t>(id) >= dense_.size() ||
          dense_[static_cast<std::size_t>(id)] < 0) {
        return nullptr;
      }
      return &ids_[static_cast<std::size_t>(dense_[static_cast<std::size_t>(id)])];
    }
    auto found =
        std::lower_bound(ids_.begin(), ids_.end(), id,
                         [](const IdEntry& entry, std::int32_t key) { return entry.id < key; });
    return found != ids_.end() && found->id == id ? &*found : nullptr;
  }

  Cursor in_;
  const LayoutLookup& layouts_;
  std::span<const KnownRecord> known_;
  Document doc_;
  // The reader's own tables live in a buffer of its own while they fit.
  std::array<std::byte, 8192> scratch_;
  // Has to stay after scratch_ and before the containers: members are destroyed in reverse order,
  // so the containers go before the memory they use. Once scratch_ is full, further blocks come
  // from the default resource.
  std::pmr::monotonic_buffer_resource arena_{scratch_.data(), scratch_.size()};
  std::pmr::vector<Frame> stack_{&arena_};
  std::pmr::vector<PendingRef> pending_{&arena_};
  std::pmr::vector<IdEntry> ids_{&arena_};
  std::pmr::vector<std::int32_t> dense_{&arena_};  // id -> index in ids_, when ids are dense
  IdMap<const ClassInfo*> metadata_{&arena_};
  IdMap<std::string_view> libraries_{&arena_};  // names in the input
  // Scratch space of readClass. Member and type names are checked for UTF-8 only when
  // they are not those of the known class, which are.
  std::pmr::vector<std::pair<std::string_view, std::size_t>> unchecked_{&arena_};
  std::size_t memberCount_ = 0;  // of the class being read
  std::pmr::vector<TypeView> types_{&arena_};
  // Elements that non-primitive arrays may still claim; addArray draws on it.
  std::size_t slotBudget_ = 0;
  Value* parentSlot_ = nullptr;  // where the next object read stands, if inside another
};

}  // namespace

// The document copies the text it keeps, so bytes may go away once this returns, while
// options.memory has to outlive the result. On malformed input the exception leaves no partial
// document behind.
Document read(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
  return Reader(bytes, options).run();
}

}  // namespace game::nrbf
