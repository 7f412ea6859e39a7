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
using Kind = ClassLayout::Kind;

// The layouts of our saved classes, with their class descriptions for our own library
// built once.
struct Layouts {
  ClassLayout car{"PlayerCar",
                  {{"ID", Kind::Int32},
                   {"UnlockPrice", Kind::Int32},
                   {"UpgradePrice", Kind::Int32},
                   {"UpgradeLevel", Kind::Int32},
                   {"Speed", Kind::Single},
                   {"Acceleration", Kind::Single},
                   {"Control", Kind::Single},
                   {"N2O", Kind::Single},
                   {"isLocked", Kind::Boolean},
                   {"isFullyUpgraded", Kind::Boolean}}};
  ClassLayout environment{
      "PlayerEnvironment",
      {{"ID", Kind::Int32}, {"UnlockPrice", Kind::Int32}, {"isLocked", Kind::Boolean}}};
  ClassLayout playerData{"PlayerDataSerializeable",
                         {{"PlayerGold", Kind::Int32},
                          {"PlayerCash", Kind::Int32},
                          {"Rank", Kind::Int32},
                          {"xpoints", Kind::Int32},
                          {"CarsList", Kind::ListOf, "PlayerCar"},
                          {"envioronmentList", Kind::ListOf, "PlayerEnvironment"},
                          {"CurrentSelectedVehicle", Kind::Int32},
                          {"LastUnlockedVehicle", Kind::Int32},
                          {"CurrentMode", Kind::Int32},
                          {"CurrentEnvironment", Kind::Int32},
                          {"SelectedControl", Kind::Int32},
                          {"isSoundOn", Kind::Boolean},
                          {"isPromoClicked", Kind::Boolean},
                          {"adspurchased", Kind::Boolean},
                          {"purchasernum", Kind::Int32},
                          {"currentSelectLevel", Kind::Int32},
                          {"isRateUSDone", Kind::Boolean},
                          {"currentSelectLevelsnow", Kind::Int32},
                          {"LastUnlockedLevel", Kind::Int32},
                          {"LastUnlockedSnowMode", Kind::Int32},
                          {"SensivityValue", Kind::Single},
                          {"BestTime", Kind::Single},
                          {"isNotFirstTime", Kind::Boolean},
                          {"isHighQuality", Kind::Boolean},
                          {"isRemoveAds", Kind::Boolean}}};
  ClassLayout promoEntry{
      "PromoDataSerializeableScript",
      {{"Id", Kind::Int32}, {"gameLink", Kind::String}, {"isPromoClicked", Kind::Boolean}}};
  ClassLayout promo{"PromoDataSrialized",
                    {{"PromoListList", Kind::ListOf, "PromoDataSerializeableScript"}}};
  ClassLayout carList = ClassLayout::listOf("PlayerCar");
  ClassLayout environmentList = ClassLayout::listOf("PlayerEnvironment");
  ClassLayout promoList = ClassLayout::listOf("PromoDataSerializeableScript");

  std::shared_ptr<const nrbf::ClassInfo> carInfo = car.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> environmentInfo = environment.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> playerDataInfo = playerData.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> promoEntryInfo = promoEntry.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> promoInfo = promo.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> carListInfo = carList.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> environmentListInfo =
      environmentList.classInfo(kScriptLibrary);
  std::shared_ptr<const nrbf::ClassInfo> promoListInfo = promoList.classInfo(kScriptLibrary);

  // Each layout with its description for our own library.
  // Our classes as their records stand in our files.
  std::vector<nrbf::KnownRecord> known = {nrbf::KnownRecord::of(carInfo),
                                          nrbf::KnownRecord::of(environmentInfo),
                                          nrbf::KnownRecord::of(playerDataInfo),
                                          nrbf::KnownRecord::of(promoEntryInfo),
                                          nrbf::KnownRecord::of(promoInfo),
                                          nrbf::KnownRecord::of(carListInfo),
                                          nrbf::KnownRecord::of(environmentListInfo),
                                          nrbf::KnownRecord::of(promoListInfo)};

  std::array<std::pair<const ClassLayout*, const std::shared_ptr<const nrbf::ClassInfo>*>, 8> all()
      const {
    return {{{&car, &carInfo},
             {&environment, &environmentInfo},
             {&playerData, &playerDataInfo},
             {&promoEntry, &promoEntryInfo},
             {&promo, &promoInfo},
             {&carList, &carListInfo},
             {&environmentList, &environmentListInfo},
             {&promoList, &promoListInfo}}};
  }
};

const Layouts& layouts() {
  static const Layouts instance;
  return instance;
}

// --- Records to graphs -------------------------------------------------------------

// List<T> as .NET keeps it: _items of length capacity, nulls past the size, _size, _version.
template <class T, class Entry>
Value addList(Document& doc, const nrbf::DotNetList<T>& list,
              const std::shared_ptr<const nrbf::ClassInfo>& listClass, std::string_view entryClass,
              Entry makeEntry) {
  const nrbf::ClassInfo* listInfo = doc.addClass(listClass);
  nrbf::ArrayObject items = doc.newArray();
  items.lengths = {list.capacity()};
  items.elementType =
      nrbf::MemberType::ofClass(std::string(entryClass), std::string(kScriptLibrary));
  items.elements.assign(static_cast<std::size_t>(list.capacity()), nrbf::Null{});
  for (std::size_t i = 0; i < list.size(); ++i) {
    items.elements[i] = doc.addObject(makeEntry(list[i]));
  }
  const Value itemsRef = doc.addObject(std::move(items));
  return doc.addObject(
      doc.newClass(listInfo, {itemsRef, static_cast<std::int32_t>(list.size()), list.version()}));
}

// Our records' members in record order, each as its C++ value: the one listing that
// both the graph and the direct writer follow.
template <class F>
void forEachMember(const PlayerCar& c, F&& f) {
  f(c.ID), f(c.UnlockPrice), f(c.UpgradePrice), f(c.UpgradeLevel), f(c.Speed);
  f(c.Acceleration), f(c.Control), f(c.N2O), f(c.isLocked), f(c.isFullyUpgraded);
}

template <class F>
void forEachMember(const PlayerEnvironment& e, F&& f) {
  f(e.ID), f(e.UnlockPrice), f(e.isLocked);
}

template <class F>
void forEachMember(const PromoDataSerializeableScript& e, F&& f) {
  f(e.Id), f(e.gameLink), f(e.isPromoClicked);
}

template <class F>
void forEachMember(const PromoDataSrialized& r, F&& f) {
  f(r.PromoListList);
}

template <class F>
void forEachMember(const PlayerDataSerializeable& r, F&& f) {
  f(r.PlayerGold), f(r.PlayerCash), f(r.Rank), f(r.xpoints), f(r.CarsList);
  f(r.envioronmentList), f(r.CurrentSelectedVehicle), f(r.LastUnlockedVehicle);
  f(r.CurrentMode), f(r.CurrentEnvironment), f(r.SelectedControl), f(r.isSoundOn);
  f(r.isPromoClicked), f(r.adspurchased), f(r.purchasernum), f(r.currentSelectLevel);
  f(r.isRateUSDone), f(r.currentSelectLevelsnow), f(r.LastUnlockedLevel);
  f(r.LastUnlockedSnowMode), f(r.SensivityValue), f(r.BestTime), f(r.isNotFirstTime);
  f(r.isHighQuality), f(r.isRemoveAds);
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 does not deduce aggregates by itself

// The members of `record` as graph values. Each link is a string of its own, as
// separately made .NET strings are; lists are added by `addListOf`.
template <class T, class AddList>
nrbf::Values membersOf(Document& doc, const T& record, AddList addListOf) {
  nrbf::Values members(doc.memory());
  forEachMember(record, Overloaded{[&](const std::optional<std::string>& text) {
                                     members.push_back(text ? Value(doc.addString(*text))
                                                            : Value(nrbf::Null{}));
                                   },
                                   [&]<class E>(const nrbf::DotNetList<E>& list) {
                                     members.push_back(addListOf(list));
                                   },
                                   [&](auto value) { members.push_back(value); }});
  return members;
}

// A list whose entries hold no lists.
template <class T>
Value addFlatList(Document& doc, const nrbf::DotNetList<T>& list, const ClassLayout& listLayout,
                  const std::shared_ptr<const nrbf::ClassInfo>& listInfo,
                  const std::shared_ptr<const nrbf::ClassInfo>& entryInfo) {
  const nrbf::ClassInfo* entry = doc.addClass(entryInfo);
  const auto noLists = [](const auto&) { return Value(nrbf::Null{}); };
  return addList(doc, list, listInfo, listLayout.entry(), [&](const T& item) {
    return ClassObject{entry, membersOf(doc, item, noLists), 0};
  });
}

// --- Records straight to bytes ----------------------------------------------------

// The records of our classes as write() gives them, made from the layouts once. Our
// graphs name one library, which takes id 2 behind the root.
struct ClassRecords {
  static constexpr std::int32_t kLibraryId = 2;

  ClassRecords() {
    const Layouts& l = layouts();
    const std::pair<std::string_view, std::int32_t> library{kScriptLibrary, kLibraryId};
    const auto record = [&library](const auto& info, std::int32_t id) {
      return nrbf::classRecord(*info, id, {&library, 1});
    };
    const auto start = [&](const auto& rootInfo) {
      std::vector<std::uint8_t> bytes = nrbf::streamHeader(1);
      for (const auto& part :
           {nrbf::libraryRecord(kLibraryId, kScriptLibrary), record(rootInfo, 1)}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
      }
      return bytes;
    };
    playerData = start(l.playerDataInfo);
    promo = start(l.promoInfo);
    car = record(l.carInfo, 0);
    environment = record(l.environmentInfo, 0);
    promoEntry = record(l.promoEntryInfo, 0);
    carList = record(l.carListInfo, 0);
    environmentList = record(l.environmentListInfo, 0);
    promoList = record(l.promoListInfo, 0);
    for (const auto* bytes : {&playerData, &promo, &car, &environment, &promoEntry, &carList,
                              &environmentList, &promoList}) {
      largest = std::max(largest, bytes->size());
    }
  }

  // The stream up to the root's first member: header, library, the root's class.
  std::vector<std::uint8_t> playerData, promo;
  // The class records of the other objects, written with object id 0.
  std::vector<std::uint8_t> car, environment, promoEntry, carList, environmentList, promoList;
  std::size_t largest = 0;
};

const ClassRecords& classRecords() {
  static const ClassRecords instance;
  return instance;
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
    total += 5 + 3 * classRecords().largest + 13 + 5 * list.size() + 5 + 9 * list.size();
    for (const T& entry : list) {
      forEachMember(entry, *this);
    }
  }
};

// Writes our graphs without building them, in the records, order and ids write() gives
// them: root 1 and library 2, then every object and string takes the next id when it is
// first referred to, and objects follow breadth first.
class RecordWriter {
 public:
  template <class T>
  RecordWriter(const T& record, const std::vector<std::uint8_t>& start) {
    MemberBound bound;
    forEachMember(record, bound);
    bytes_.resize(start.size() + bound.total + 1);
    out_.at = bytes_.data();
    out_.putBytes(start);
  }

  void operator()(std::int32_t value) { out_.put(value); }
  void operator()(float value) { out_.put(value); }
  void operator()(bool value) { out_.put<std::uint8_t>(value ? 1 : 0); }
  void operator()(const std::optional<std::string>& text) {
    if (!text) {
      out_.put(nrbf::RecordType::ObjectNull);
      return;
    }
    out_.put(nrbf::RecordType::BinaryObjectString);
    out_.put(nextId_++);
    out_.putString(*text);
  }
  template <class T>
  void operator()(const nrbf::DotNetList<T>&) {
    out_.putReference(nextId_++);
  }

  // List<T> `id`: _items, _size, _version.
  template <class T>
  void list(const nrbf::DotNetList<T>& list, std::int32_t id,
            const std::vector<std::uint8_t>& record) {
    putClass(record, id);
    out_.putReference(nextId_++);
    out_.put(static_cast<std::int32_t>(list.size()));
    out_.put(list.version());
  }

  // The list's _items `id`, of its capacity; returns the id of its first entry.
  template <class T>
  std::int32_t items(const nrbf::DotNetList<T>& list, std::int32_t id, std::string_view entry) {
    out_.put(nrbf::RecordType::BinaryArray);
    out_.put(id);
    out_.put(nrbf::BinaryArrayType::Single);
    out_.put(std::int32_t{1});  // rank
    out_.put(list.capacity());
    out_.put(nrbf::BinaryType::Class);
    out_.putString(entry);
    out_.put(ClassRecords::kLibraryId);
    const std::int32_t first = nextId_;
    for (std::size_t i = 0; i < list.size(); ++i) {
      out_.putReference(nextId_++);
    }
    out_.putNulls(static_cast<std::size_t>(list.capacity()) - list.size());
    return first;
  }

  // The entries, ids from `first`: the first with its class, the others referring to it.
  template <class T>
  void entries(const nrbf::DotNetList<T>& list, std::int32_t first,
               const std::vector<std::uint8_t>& record) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::int32_t id = first + static_cast<std::int32_t>(i);
      if (i == 0) {
        putClass(record, id);
      } else {
        out_.put(nrbf::RecordType::ClassWithId);
        out_.put(id);
        out_.put(first);
      }
      forEachMember(list[i], *this);
    }
  }

  std::vector<std::uint8_t> finish() {
    out_.put(nrbf::RecordType::MessageEnd);
    bytes_.resize(static_cast<std::size_t>(out_.at - bytes_.data()));
    return std::move(bytes_);
  }

 private:
  // A class record made with id 0, for the object `id`.
  void putClass(const std::vector<std::uint8_t>& record, std::int32_t id) {
    out_.putBytes(record);
    std::memcpy(out_.at - record.size() + 1, &id, sizeof id);
  }

  std::vector<std::uint8_t> bytes_;
  nrbf::Cursor out_{nullptr};
  std::int32_t nextId_ = 3;
};

std::vector<std::uint8_t> writeRecord(const PlayerDataSerializeable& r) {
  const ClassRecords& c = classRecords();
  RecordWriter w(r, c.playerData);
  forEachMember(r, w);  // the lists become 3 and 4
  w.list(r.CarsList, 3, c.carList);
  w.list(r.envioronmentList, 4, c.environmentList);
  const Layouts& l = layouts();
  const std::int32_t cars = w.items(r.CarsList, 5, l.carList.entry());
  const std::int32_t environments = w.items(r.envioronmentList, 6, l.environmentList.entry());
  w.entries(r.CarsList, cars, c.car);
  w.entries(r.envioronmentList, environments, c.environment);
  return w.finish();
}

std::vector<std::uint8_t> writeRecord(const PromoDataSrialized& r) {
  const ClassRecords& c = classRecords();
  RecordWriter w(r, c.promo);
  forEachMember(r, w);  // the list becomes 3
  w.list(r.PromoListList, 3, c.promoList);
  w.entries(r.PromoListList, w.items(r.PromoListList, 4, layouts().promoList.entry()),
            c.promoEntry);
  return w.finish();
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
      for (const auto& [layout, info] : layouts().all()) {
        checked_.emplace_back(info->get(), layout);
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

  template <class T, class Entry>
  nrbf::DotNetList<T> list(const Value& value, const ClassLayout& listLayout,
                           const ClassLayout& entryLayout, std::size_t offset,
                           std::string_view what, Entry readEntry) {
    const ClassObject& list = object(value, listLayout, offset, what);
    const nrbf::ArrayObject* items = doc_.arrayAt(list.members[0]);
    if (items == nullptr || !isEntryArray(*items, entryLayout.entry())) {
      throw DecodeError(list.offset,
                        std::string(what) + " has no array of " + std::string(entryLayout.entry()));
    }
    const std::int32_t size = int32(list, 1);
    const std::int32_t capacity = items->lengths[0];
    if (size < 0 || size > capacity) {
      throw DecodeError(list.offset, std::string(what) + " size " + std::to_string(size) +
                                         " outside its capacity " + std::to_string(capacity));
    }
    std::vector<T> entries;
    entries.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
      entries.push_back(readEntry(object(items->elements[static_cast<std::size_t>(i)], entryLayout,
                                         items->offset, "a list entry")));
    }
    for (std::size_t i = static_cast<std::size_t>(size); i < items->elements.size(); ++i) {
      if (!std::holds_alternative<nrbf::Null>(items->elements[i])) {
        throw DecodeError(items->offset, std::string(what) + " holds an entry past its size");
      }
    }
    return nrbf::DotNetList<T>(std::move(entries), int32(list, 2), capacity);
  }

  static std::int32_t int32(const ClassObject& object, std::size_t member) {
    return get<std::int32_t>(object, member);
  }
  static float single(const ClassObject& object, std::size_t member) {
    return get<float>(object, member);
  }
  static bool boolean(const ClassObject& object, std::size_t member) {
    return get<bool>(object, member);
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

 private:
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

PlayerCar readCar(const ClassObject& car) {
  using R = RecordReader;
  return {R::int32(car, 0),   R::int32(car, 1),  R::int32(car, 2),  R::int32(car, 3),
          R::single(car, 4),  R::single(car, 5), R::single(car, 6), R::single(car, 7),
          R::boolean(car, 8), R::boolean(car, 9)};
}

PlayerEnvironment readEnvironment(const ClassObject& environment) {
  using R = RecordReader;
  return {R::int32(environment, 0), R::int32(environment, 1), R::boolean(environment, 2)};
}

PlayerDataSerializeable readPlayerData(RecordReader& reader, const ClassObject& root) {
  using R = RecordReader;
  const Layouts& l = layouts();
  PlayerDataSerializeable r;
  r.PlayerGold = R::int32(root, 0);
  r.PlayerCash = R::int32(root, 1);
  r.Rank = R::int32(root, 2);
  r.xpoints = R::int32(root, 3);
  r.CarsList =
      reader.list<PlayerCar>(root.members[4], l.carList, l.car, root.offset, "CarsList", readCar);
  r.envioronmentList =
      reader.list<PlayerEnvironment>(root.members[5], l.environmentList, l.environment, root.offset,
                                     "envioronmentList", readEnvironment);
  r.CurrentSelectedVehicle = R::int32(root, 6);
  r.LastUnlockedVehicle = R::int32(root, 7);
  r.CurrentMode = R::int32(root, 8);
  r.CurrentEnvironment = R::int32(root, 9);
  r.SelectedControl = R::int32(root, 10);
  r.isSoundOn = R::boolean(root, 11);
  r.isPromoClicked = R::boolean(root, 12);
  r.adspurchased = R::boolean(root, 13);
  r.purchasernum = R::int32(root, 14);
  r.currentSelectLevel = R::int32(root, 15);
  r.isRateUSDone = R::boolean(root, 16);
  r.currentSelectLevelsnow = R::int32(root, 17);
  r.LastUnlockedLevel = R::int32(root, 18);
  r.LastUnlockedSnowMode = R::int32(root, 19);
  r.SensivityValue = R::single(root, 20);
  r.BestTime = R::single(root, 21);
  r.isNotFirstTime = R::boolean(root, 22);
  r.isHighQuality = R::boolean(root, 23);
  r.isRemoveAds = R::boolean(root, 24);
  return r;
}

PromoDataSrialized readPromo(RecordReader& reader, const ClassObject& root) {
  const Layouts& l = layouts();
  PromoDataSrialized r;
  r.PromoListList = reader.list<PromoDataSerializeableScript>(
      root.members[0], l.promoList, l.promoEntry, root.offset, "PromoListList",
      [&reader](const ClassObject& entry) {
        return PromoDataSerializeableScript{RecordReader::int32(entry, 0), reader.string(entry, 1),
                                            RecordReader::boolean(entry, 2)};
      });
  return r;
}

const ClassObject& rootObject(const Document& doc) {
  const ClassObject* root = doc.classAt(doc.root);
  if (root == nullptr) {
    throw DecodeError(0, "the root is not a class object");
  }
  return *root;
}

SavedRecord fromRoot(const Document& doc, std::string_view expected) {
  const ClassObject& root = rootObject(doc);
  const std::string& name = root.classInfo->name;
  if (!expected.empty() && name != expected) {
    throw DecodeError(root.offset, "the root is " + name + ", not " + std::string(expected));
  }
  RecordReader reader(doc, root.classInfo->library);
  const Layouts& l = layouts();
  if (name == "PlayerDataSerializeable") {
    return readPlayerData(reader, reader.object(doc.root, l.playerData, root.offset, "the root"));
  }
  if (name == "PromoDataSrialized") {
    return readPromo(reader, reader.object(doc.root, l.promo, root.offset, "the root"));
  }
  throw DecodeError(root.offset, "the root class " + name + " is not a saved record");
}

Document buildDocument(const PlayerDataSerializeable& r, std::pmr::memory_resource* memory) {
  const Layouts& l = layouts();
  Document doc(memory);
  doc.objects.reserve(5 + r.CarsList.size() + r.envioronmentList.size());
  doc.classes.reserve(5);
  doc.root = doc.addObject(doc.newClass(doc.addClass(l.playerDataInfo), {}));
  nrbf::Values members =
      membersOf(doc, r,
                Overloaded{[&](const nrbf::DotNetList<PlayerCar>& cars) {
                             return addFlatList(doc, cars, l.carList, l.carListInfo, l.carInfo);
                           },
                           [&](const nrbf::DotNetList<PlayerEnvironment>& environments) {
                             return addFlatList(doc, environments, l.environmentList,
                                                l.environmentListInfo, l.environmentInfo);
                           }});
  std::get<ClassObject>(doc.objects[0]).members = std::move(members);
  return doc;
}

Document buildDocument(const PromoDataSrialized& r, std::pmr::memory_resource* memory) {
  const Layouts& l = layouts();
  Document doc(memory);
  doc.objects.reserve(3 + r.PromoListList.size());
  doc.strings.reserve(r.PromoListList.size());
  doc.classes.reserve(3);
  doc.root = doc.addObject(doc.newClass(doc.addClass(l.promoInfo), {}));
  nrbf::Values members =
      membersOf(doc, r, [&](const nrbf::DotNetList<PromoDataSerializeableScript>& list) {
        return addFlatList(doc, list, l.promoList, l.promoListInfo, l.promoEntryInfo);
      });
  std::get<ClassObject>(doc.objects[0]).members = std::move(members);
  return doc;
}

Document readDocument(std::span<const std::uint8_t> bytes, std::pmr::memory_resource* memory) {
  const nrbf::LayoutLookup lookup =
      [](std::string_view name,
         std::string_view library) -> std::shared_ptr<const nrbf::ClassInfo> {
    const Layouts& l = layouts();
    for (const auto& [layout, info] : l.all()) {
      if ((*info)->name == name && (*info)->library == library) {
        return *info;  // ours, the usual case
      }
    }
    for (const auto& [layout, info] : l.all()) {
      const std::string_view script =
          layout->isList() ? ClassLayout::listLibrary(name, layout->entry()) : library;
      if (layout->names(name, library, script)) {
        return layout->classInfo(script);
      }
    }
    return nullptr;
  };
  return nrbf::read(bytes, {lookup, layouts().known, memory});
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

SavedRecord fromDocument(const Document& doc) { return fromRoot(doc, {}); }

std::vector<std::uint8_t> encodeSave(const PlayerDataSerializeable& record) {
  return writeRecord(record);
}

PlayerDataSerializeable decodeSave(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return std::get<PlayerDataSerializeable>(
      fromRoot(readDocument(bytes, arena.get()), "PlayerDataSerializeable"));
}

std::vector<std::uint8_t> encodePromo(const PromoDataSrialized& record) {
  return writeRecord(record);
}

PromoDataSrialized decodePromo(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return std::get<PromoDataSrialized>(
      fromRoot(readDocument(bytes, arena.get()), "PromoDataSrialized"));
}

SavedRecord decodeRecord(std::span<const std::uint8_t> bytes) {
  Arena arena(graphBytes(bytes));
  return fromDocument(readDocument(bytes, arena.get()));
}

std::vector<std::uint8_t> encodeRecord(const SavedRecord& record) {
  return std::visit([](const auto& r) { return writeRecord(r); }, record);
}

}  // namespace game
