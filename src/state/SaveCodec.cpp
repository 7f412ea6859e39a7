#include "state/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>

#include "state/ClassLayout.h"
#include "state/nrbf/Cursor.h"
#include "state/nrbf/DecodeError.h"
#include "state/nrbf/KnownRecord.h"
#include "state/nrbf/Reader.h"
#include "state/nrbf/Writer.h"

namespace game {

namespace {

using nrbf::ClassObject;
using nrbf::DecodeError;
using nrbf::Document;
using nrbf::Value;

// Our records' classes, and for nrbf::DotNetList<E> the system library's list of E.
template <class T>
ClassLayout layoutOf() {
  if constexpr (nrbf::IsDotNetList<T>) {
    return ClassLayout::listOf(membersOf<typename nrbf::ListEntry<T>::type>.className);
  } else {
    return ClassLayout::of<T>();
  }
}

// One of our classes: its layout, its description for our own library, and the record
// write() gives that description, with object id 0.
struct OurClass {
  explicit OurClass(ClassLayout classLayout) : layout(std::move(classLayout)) {
    const std::pair<std::string_view, std::int32_t> library{kScriptLibrary, kLibraryId};
    record = nrbf::classRecord(*info, 0, {&library, 1});
  }

  // Our graphs name one library, which takes id 2 behind the root.
  static constexpr std::int32_t kLibraryId = 2;

  ClassLayout layout;
  std::shared_ptr<const nrbf::ClassInfo> info = layout.classInfo(kScriptLibrary);
  std::vector<std::uint8_t> record;
};

template <class T>
const OurClass& ourClass() {
  static const OurClass instance(layoutOf<T>());
  return instance;
}

// The class of T and every class behind its lists, each once.
template <class T>
void addClasses(std::vector<const OurClass*>& all) {
  if (std::find(all.begin(), all.end(), &ourClass<T>()) != all.end()) {
    return;
  }
  all.push_back(&ourClass<T>());
  if constexpr (nrbf::IsDotNetList<T>) {
    addClasses<typename nrbf::ListEntry<T>::type>(all);
  } else {
    membersOf<T>.forEach([&all](const auto& m) {
      using Type = typename std::remove_cvref_t<decltype(m)>::Type;
      if constexpr (nrbf::IsDotNetList<Type>) {
        addClasses<Type>(all);
      }
    });
  }
}

// Every class our files hold, with what the reader and the writers need of them all.
struct OurClasses {
  OurClasses() {
    forEachSavedRecord([this](auto root) { addClasses<typename decltype(root)::type>(all); });
    for (const OurClass* c : all) {
      known.push_back(nrbf::KnownRecord::of(c->info));
      largestRecord = std::max(largestRecord, c->record.size());
    }
  }

  std::vector<const OurClass*> all;
  // Our classes as their records stand in our files.
  std::vector<nrbf::KnownRecord> known;
  std::size_t largestRecord = 0;
};

const OurClasses& ourClasses() {
  static const OurClasses instance;
  return instance;
}

// --- Records to graphs -------------------------------------------------------------

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 does not deduce aggregates by itself

template <class T>
Value addObjectOf(Document& doc, const T& record, const nrbf::ClassInfo* info);

// List<T> as .NET keeps it: _items of length capacity, nulls past the size, _size, _version.
template <class T>
Value addList(Document& doc, const nrbf::DotNetList<T>& list) {
  const nrbf::ClassInfo* listInfo = doc.addClass(ourClass<nrbf::DotNetList<T>>().info);
  const nrbf::ClassInfo* entryInfo = doc.addClass(ourClass<T>().info);
  nrbf::ArrayObject items = doc.newArray();
  items.lengths = {list.capacity()};
  items.elementType =
      nrbf::MemberType::ofClass(std::string(membersOf<T>.className), std::string(kScriptLibrary));
  items.elements.assign(static_cast<std::size_t>(list.capacity()), nrbf::Null{});
  for (std::size_t i = 0; i < list.size(); ++i) {
    items.elements[i] = addObjectOf(doc, list[i], entryInfo);
  }
  const Value itemsRef = doc.addObject(std::move(items));
  return doc.addObject(
      doc.newClass(listInfo, {itemsRef, static_cast<std::int32_t>(list.size()), list.version()}));
}

// The members of `record` as graph values. Each link is a string of its own, as
// separately made .NET strings are.
template <class T>
nrbf::Values memberValues(Document& doc, const T& record) {
  nrbf::Values members(doc.memory());
  members.reserve(membersOf<T>.size);
  forEachValue(record, Overloaded{[&](const std::optional<std::string>& text) {
                                    members.push_back(text ? Value(doc.addString(*text))
                                                           : Value(nrbf::Null{}));
                                  },
                                  [&]<class E>(const nrbf::DotNetList<E>& list) {
                                    members.push_back(addList(doc, list));
                                  },
                                  [&](auto value) { members.push_back(value); }});
  return members;
}

template <class T>
Value addObjectOf(Document& doc, const T& record, const nrbf::ClassInfo* info) {
  return doc.addObject(ClassObject{info, memberValues(doc, record), 0});
}

// --- Records straight to bytes ----------------------------------------------------

// The stream up to the root's first member: header, library, the root's class as object 1.
template <class Root>
const std::vector<std::uint8_t>& rootStart() {
  static const std::vector<std::uint8_t> bytes = [] {
    const std::pair<std::string_view, std::int32_t> library{kScriptLibrary, OurClass::kLibraryId};
    std::vector<std::uint8_t> out = nrbf::streamHeader(1);
    for (const auto& part : {nrbf::libraryRecord(OurClass::kLibraryId, kScriptLibrary),
                             nrbf::classRecord(*ourClass<Root>().info, 1, {&library, 1})}) {
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }();
  return bytes;
}

// How many members of Root are lists.
template <class Root>
constexpr std::size_t listCount() {
  std::size_t count = 0;
  membersOf<Root>.forEach([&count](const auto& m) {
    count += nrbf::IsDotNetList<typename std::remove_cvref_t<decltype(m)>::Type> ? 1 : 0;
  });
  return count;
}

// f(list, k) for the k-th list member of the record.
template <class Root, class F>
void forEachList(const Root& record, F&& f) {
  std::size_t k = 0;
  forEachValue(record, Overloaded{[&]<class E>(const nrbf::DotNetList<E>& list) { f(list, k++); },
                                  [](const auto&) {}});
}

// The most bytes the direct writer takes for members and the objects behind them.
struct MemberBound {
  std::size_t total = 0;

  void operator()(std::int32_t) { total += 4; }
  void operator()(float) { total += 4; }
  void operator()(bool) { total += 1; }
  void operator()(const std::optional<std::string>& text) {
    total += 5 + (text ? nrbf::Cursor::stringBound(*text) : 0);
  }
  // Its reference, its object, the array with its nulls, the entries behind ClassWithId.
  template <class T>
  void operator()(const nrbf::DotNetList<T>& list) {
    total += 5 + 3 * ourClasses().largestRecord + 13 + 5 * list.size() + 5 + 9 * list.size();
    for (const T& entry : list) {
      forEachValue(entry, *this);
    }
  }
};

// Writes our graphs without building them, in the records, order and ids write() gives
// them: root 1 and library 2, then every object and string takes the next id when it is
// first referred to, and objects follow breadth first: the root's lists, their arrays,
// then the entries. Entries hold no lists.
class RecordWriter {
 public:
  template <class Root>
  static std::vector<std::uint8_t> write(const Root& record) {
    RecordWriter w(record);
    // The root's members; each list refers to the object that comes next.
    using Ids = std::array<std::int32_t, listCount<Root>()>;
    Ids listIds{};
    std::size_t k = 0;
    forEachValue(record, Overloaded{[&]<class E>(const nrbf::DotNetList<E>&) {
                                      listIds[k++] = w.nextId_;
                                      w.out_.putReference(w.nextId_++);
                                    },
                                    [&w](const auto& value) { w.put(value); }});
    Ids itemIds{};
    forEachList(record, [&](const auto& l, std::size_t i) { itemIds[i] = w.list(l, listIds[i]); });
    Ids entryIds{};
    forEachList(record,
                [&](const auto& l, std::size_t i) { entryIds[i] = w.items(l, itemIds[i]); });
    forEachList(record, [&](const auto& l, std::size_t i) { w.entries(l, entryIds[i]); });
    return w.finish();
  }

 private:
  template <class Root>
  explicit RecordWriter(const Root& record) {
    const std::vector<std::uint8_t>& start = rootStart<Root>();
    MemberBound bound;
    forEachValue(record, bound);
    bytes_.resize(start.size() + bound.total + 1);
    out_.at = bytes_.data();
    out_.putBytes(start);
  }

  void put(std::int32_t value) { out_.put(value); }
  void put(float value) { out_.put(value); }
  void put(bool value) { out_.put<std::uint8_t>(value ? 1 : 0); }
  void put(const std::optional<std::string>& text) {
    if (!text) {
      out_.put(nrbf::RecordType::ObjectNull);
      return;
    }
    out_.put(nrbf::RecordType::BinaryObjectString);
    out_.put(nextId_++);
    out_.putString(*text);
  }
  // Lists are objects of their own, written behind the root's members.
  template <class T>
  void put(const nrbf::DotNetList<T>&) = delete;

  // List<T> `id`: _items, _size, _version; returns the id of _items.
  template <class T>
  std::int32_t list(const nrbf::DotNetList<T>& list, std::int32_t id) {
    putClass(ourClass<nrbf::DotNetList<T>>().record, id);
    const std::int32_t items = nextId_++;
    out_.putReference(items);
    out_.put(static_cast<std::int32_t>(list.size()));
    out_.put(list.version());
    return items;
  }

  // The list's _items `id`, of its capacity; returns the id of its first entry.
  template <class T>
  std::int32_t items(const nrbf::DotNetList<T>& list, std::int32_t id) {
    out_.put(nrbf::RecordType::BinaryArray);
    out_.put(id);
    out_.put(nrbf::BinaryArrayType::Single);
    out_.put(std::int32_t{1});  // rank
    out_.put(list.capacity());
    out_.put(nrbf::BinaryType::Class);
    out_.putString(membersOf<T>.className);
    out_.put(OurClass::kLibraryId);
    const std::int32_t first = nextId_;
    for (std::size_t i = 0; i < list.size(); ++i) {
      out_.putReference(nextId_++);
    }
    out_.putNulls(static_cast<std::size_t>(list.capacity()) - list.size());
    return first;
  }

  // The entries, ids from `first`: the first with its class, the others referring to it.
  template <class T>
  void entries(const nrbf::DotNetList<T>& list, std::int32_t first) {
    const std::vector<std::uint8_t>& record = ourClass<T>().record;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::int32_t id = first + static_cast<std::int32_t>(i);
      if (i == 0) {
        putClass(record, id);
      } else {
        out_.put(nrbf::RecordType::ClassWithId);
        out_.put(id);
        out_.put(first);
      }
      forEachValue(list[i], [this](const auto& value) { this->put(value); });
    }
  }

  std::vector<std::uint8_t> finish() {
    out_.put(nrbf::RecordType::MessageEnd);
    bytes_.resize(static_cast<std::size_t>(out_.at - bytes_.data()));
    return std::move(bytes_);
  }

  // A class record made with id 0, for the object `id`.
  void putClass(const std::vector<std::uint8_t>& record, std::int32_t id) {
    out_.putBytes(record);
    std::memcpy(out_.at - record.size() + 1, &id, sizeof id);
  }

  std::vector<std::uint8_t> bytes_;
  nrbf::Cursor out_{nullptr};
  std::int32_t nextId_ = 3;
};

template <class Root>
std::vector<std::uint8_t> writeRecord(const Root& record) {
  return RecordWriter::write(record);
}

// Encoding and decoding are done with their graph at once, so a small graph takes its
// memory from one arena on the stack. A big one goes to the heap: an arena never reuses
// what its graph frees, and would need large blocks of fresh pages each time.
class Arena {
 public:
  explicit Arena(std::size_t expectedBytes)
      : memory_(expectedBytes <= kSize ? static_cast<std::pmr::memory_resource*>(&resource_)
                                       : std::pmr::get_default_resource()) {}

  std::pmr::memory_resource* get() const { return memory_; }

  // A graph takes about this many bytes per byte of its file.
  static constexpr std::size_t kBytesPerFileByte = 8;

 private:
  static constexpr std::size_t kSize = 24 * 1024;
  std::array<std::byte, kSize> buffer_;
  std::pmr::monotonic_buffer_resource resource_{buffer_.data(), buffer_.size()};
  std::pmr::memory_resource* memory_;
};

std::size_t graphBytes(std::span<const std::uint8_t> file) {
  return file.size() * Arena::kBytesPerFileByte;
}

// --- Graphs to records ---------------------------------------------------------------

// Walks a graph read from a file, checking each class against its layout once.
class RecordReader {
 public:
  RecordReader(const Document& doc, std::string_view library) : doc_(doc), library_(library) {
    checked_.reserve(16);
    // Our own descriptions are the layouts themselves; nothing to check in them.
    if (library == kScriptLibrary) {
      for (const OurClass* c : ourClasses().all) {
        checked_.emplace_back(c->info.get(), &c->layout);
      }
    }
  }

  const ClassObject& object(const Value& value, const ClassLayout& layout, std::size_t offset,
                            std::string_view what) {
    const ClassObject* object = doc_.classAt(value);
    if (object == nullptr) {
      throw DecodeError(offset, std::string(what) + " is not an object");
    }
    for (const auto& [info, checkedLayout] : checked_) {
      if (info == object->classInfo && checkedLayout == &layout) {
        return *object;
      }
    }
    layout.check(*object->classInfo, library_, object->offset);
    checked_.emplace_back(object->classInfo, &layout);
    return *object;
  }

  // The record T held by `object`, already checked against T's layout.
  template <class T>
  T record(const ClassObject& object) {
    T out;
    std::size_t i = 0;
    membersOf<T>.forEach([&](const auto& m) {
      using Type = typename std::remove_cvref_t<decltype(m)>::Type;
      out.*m.pointer = value<Type>(object, i++, m.name);
    });
    return out;
  }

 private:
  template <class T>
  T value(const ClassObject& object, std::size_t member, std::string_view name) {
    if constexpr (nrbf::IsDotNetList<T>) {
      return list<typename nrbf::ListEntry<T>::type>(object.members[member], object.offset, name);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return string(object, member);
    } else {
      return get<T>(object, member);
    }
  }

  template <class T>
  nrbf::DotNetList<T> list(const Value& value, std::size_t offset, std::string_view what) {
    const ClassLayout& entryLayout = ourClass<T>().layout;
    const ClassObject& list = object(value, ourClass<nrbf::DotNetList<T>>().layout, offset, what);
    const nrbf::ArrayObject* items = doc_.arrayAt(list.members[0]);
    if (items == nullptr || !isEntryArray(*items, entryLayout.entry())) {
      throw DecodeError(list.offset,
                        std::string(what) + " has no array of " + std::string(entryLayout.entry()));
    }
    const std::int32_t size = get<std::int32_t>(list, 1);
    const std::int32_t capacity = items->lengths[0];
    if (size < 0 || size > capacity) {
      throw DecodeError(list.offset, std::string(what) + " size " + std::to_string(size) +
                                         " outside its capacity " + std::to_string(capacity));
    }
    std::vector<T> entries;
    entries.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
      entries.push_back(record<T>(object(items->elements[static_cast<std::size_t>(i)], entryLayout,
                                         items->offset, "a list entry")));
    }
    for (std::size_t i = static_cast<std::size_t>(size); i < items->elements.size(); ++i) {
      if (!std::holds_alternative<nrbf::Null>(items->elements[i])) {
        throw DecodeError(items->offset, std::string(what) + " holds an entry past its size");
      }
    }
    return nrbf::DotNetList<T>(std::move(entries), get<std::int32_t>(list, 2), capacity);
  }

  std::optional<std::string> string(const ClassObject& object, std::size_t member) const {
    const Value& value = object.members[member];
    if (std::holds_alternative<nrbf::Null>(value)) {
      return std::nullopt;
    }
    if (const std::pmr::string* text = doc_.stringAt(value)) {
      return std::string(*text);
    }
    throw DecodeError(object.offset,
                      "member " + object.classInfo->memberNames[member] + " is not a string");
  }

  template <class T>
  static T get(const ClassObject& object, std::size_t member) {
    if (const T* value = std::get_if<T>(&object.members[member])) {
      return *value;
    }
    throw DecodeError(object.offset,
                      "member " + object.classInfo->memberNames[member] + " has the wrong type");
  }

  bool isEntryArray(const nrbf::ArrayObject& items, std::string_view entry) const {
    return items.shape == nrbf::BinaryArrayType::Single && items.lengths.size() == 1 &&
           items.elementType.binaryType == nrbf::BinaryType::Class &&
           items.elementType.className == entry && items.elementType.library == library_;
  }

  const Document& doc_;
  std::string_view library_;
  std::vector<std::pair<const nrbf::ClassInfo*, const ClassLayout*>> checked_;
};

const ClassObject& rootObject(const Document& doc) {
  const ClassObject* root = doc.classAt(doc.root);
  if (root == nullptr) {
    throw DecodeError(0, "the root is not a class object");
  }
  return *root;
}

template <class Root>
Root readRoot(const Document& doc) {
  const ClassObject& root = rootObject(doc);
  const std::string& name = root.classInfo->name;
  const std::string_view expected = membersOf<Root>.className;
  if (name != expected) {
    throw DecodeError(root.offset, "the root is " + name + ", not " + std::string(expected));
  }
  RecordReader reader(doc, root.classInfo->library);
  return reader.record<Root>(
      reader.object(doc.root, ourClass<Root>().layout, root.offset, "the root"));
}

// Either record, told apart by the class of the root.
SavedRecord readAnyRoot(const Document& doc) {
  const ClassObject& root = rootObject(doc);
  std::optional<SavedRecord> record;
  forEachSavedRecord([&](auto type) {
    using Root = typename decltype(type)::type;
    if (!record && root.classInfo->name == membersOf<Root>.className) {
      record.emplace(readRoot<Root>(doc));
    }
  });
  if (!record) {
    throw DecodeError(root.offset,
                      "the root class " + root.classInfo->name + " is not a saved record");
  }
  return std::move(*record);
}

template <class Root>
Document buildDocument(const Root& record, std::pmr::memory_resource* memory) {
  Document doc(memory);
  std::size_t objects = 1;
  forEachList(record, [&objects](const auto& list, std::size_t) { objects += 2 + list.size(); });
  doc.objects.reserve(objects);
  doc.strings.reserve(objects);
  doc.classes.reserve(1 + 2 * listCount<Root>());
  doc.root = addObjectOf(doc, record, doc.addClass(ourClass<Root>().info));
  return doc;
}

Document readDocument(std::span<const std::uint8_t> bytes, std::pmr::memory_resource* memory) {
  const nrbf::LayoutLookup lookup =
      [](std::string_view name,
         std::string_view library) -> std::shared_ptr<const nrbf::ClassInfo> {
    const std::vector<const OurClass*>& all = ourClasses().all;
    for (const OurClass* c : all) {
      if (c->info->name == name && c->info->library == library) {
        return c->info;  // ours, the usual case
      }
    }
    for (const OurClass* c : all) {
      const ClassLayout& layout = c->layout;
      const std::string_view script =
          layout.isList() ? ClassLayout::listLibrary(name, layout.entry()) : library;
      if (layout.names(name, library, script)) {
        return layout.classInfo(script);
      }
    }
    return nullptr;
  };
  return nrbf::read(bytes, {lookup, ourClasses().known, memory});
}

}  // namespace

Document toDocument(const PlayerDataSerializeable& record) {
  return buildDocument(record, std::pmr::get_default_resource());
}

Document toDocument(const PromoDataSrialized& record) {
  return buildDocument(record, std::pmr::get_default_resource());
}

Document readRecordDocument(std::span<const std::uint8_t> bytes) {
  return readDocument(bytes, std::pmr::get_default_resource());
}

SavedRecord fromDocument(const Document& doc) { return readAnyRoot(doc); }

std::vector<std::uint8_t> encodeSave(const PlayerDataSerializeable& record) {
  return writeRecord(record);
}

PlayerDataSerializeable decodeSave(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return readRoot<PlayerDataSerializeable>(readDocument(bytes, arena.get()));
}

std::vector<std::uint8_t> encodePromo(const PromoDataSrialized& record) {
  return writeRecord(record);
}

PromoDataSrialized decodePromo(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return readRoot<PromoDataSrialized>(readDocument(bytes, arena.get()));
}

SavedRecord decodeRecord(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return readAnyRoot(readDocument(bytes, arena.get()));
}

std::vector<std::uint8_t> encodeRecord(const SavedRecord& record) {
  return std::visit([](const auto& r) { return writeRecord(r); }, record);
}

}  // namespace game
