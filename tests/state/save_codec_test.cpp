/*
 * Checks the translation between the game's saved records and their binary files. Fixture files
 * are paired with records built in code and compared in both directions, bytes and JSON text
 * included. The layout tests turn a good record into a Document, damage one detail, write it out
 * and expect decodeSave() to name that detail in a DecodeError. List capacity and version are part
 * of the saved form, so the way a list is built shows in the bytes.
 */
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/fixture_files.h"
#include "state/SaveJson.h"
#include "state/nrbf/DecodeError.h"
#include "state/nrbf/Writer.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::testing::fixtureBytes;
using game::testing::fixtureJson;

// Must stay equal to the save-default5 fixture, value for value. The cars go in through add()
// because five additions also give the version and capacity that the file holds. For i = 2 the car
// gets 3, 10000, 3000, 0, 140, 30, 60, 40, true, false.
PlayerDataSerializeable defaultFive() {
  PlayerDataSerializeable r;
  r.PlayerGold = 500;
  r.PlayerCash = 2000;
  for (int i = 0; i < 5; ++i) {
    const int unlock[] = {0, 5000, 10000, 20000, 40000};
    r.CarsList.add(PlayerCar{i + 1, unlock[i], 1000 * (i + 1), 0, 100.0F + 20.0F * i,
                             20.0F + 5.0F * i, 50.0F + 5.0F * i, 30.0F + 5.0F * i, i > 0, false});
  }
  r.envioronmentList.add({1, 0, false});
  r.envioronmentList.add({2, 3000, true});
  r.envioronmentList.add({3, 6000, true});
  return r;
}

// The second entry has no link at all, which covers a null string next to a real one.
PromoDataSrialized promoTwo() {
  PromoDataSrialized r;
  r.PromoListList.add({1, "https://store.example/store/apps/details?id=com.example.one", false});
  r.PromoListList.add({2, std::nullopt, true});
  return r;
}

// `file` carries no extension because the tests append .Gd or .json to it. `values` is a function,
// so each use builds its own record.
struct Fixture {
  const char* file;
  std::function<SavedRecord()> values;
};

const std::vector<Fixture>& fixtures() {
  static const std::vector<Fixture> all = {
      {"save-default5", [] { return SavedRecord(defaultFive()); }},
      {"save-empty-lists", [] { return SavedRecord(PlayerDataSerializeable{}); }},
      {"promo-two", [] { return SavedRecord(promoTwo()); }},
  };
  return all;
}

TEST(SaveCodec, WritesEachFixtureByteForByteFromItsValues) {
  for (const Fixture& f : fixtures()) {
    EXPECT_EQ(encodeRecord(f.values()), fixtureBytes(std::string(f.file) + ".Gd")) << f.file;
  }
}

// The JSON comparison checks the decoded record by a second route, and the last two lines cover
// the typed decoders, which decodeRecord() callers don't go through directly.
TEST(SaveCodec, ReadsEachFixtureBackToItsValues) {
  for (const Fixture& f : fixtures()) {
    const SavedRecord record = decodeRecord(fixtureBytes(std::string(f.file) + ".Gd"));
    EXPECT_EQ(record, f.values()) << f.file;
    EXPECT_EQ(toJson(record), fixtureJson(std::string(f.file) + ".json")) << f.file;
  }
  EXPECT_EQ(decodeSave(fixtureBytes("save-default5.Gd")), defaultFive());
  EXPECT_EQ(decodePromo(fixtureBytes("promo-two.Gd")), promoTwo());
}

TEST(SaveCodec, ReadThenWrittenUnchangedGivesTheSameBytes) {
  for (const char* name : {"save-default5.Gd", "save-empty-lists.Gd", "promo-two.Gd"}) {
    const Bytes bytes = fixtureBytes(name);
    EXPECT_EQ(encodeRecord(decodeRecord(bytes)), bytes) << name;
  }
}

TEST(SaveCodec, ListsKeepTheVersionAndCapacityTheyWereReadWith) {
  // As if the game had added five entries and removed three: capacity 8, version 8.
  PromoDataSrialized promo;
  promo.PromoListList =
      nrbf::DotNetList<PromoDataSerializeableScript>({{1, "a", false}, {2, "b", true}}, 8, 8);
  const Bytes bytes = encodePromo(promo);
  PromoDataSrialized back = decodePromo(bytes);
  EXPECT_EQ(back.PromoListList.version(), 8);
  EXPECT_EQ(back.PromoListList.capacity(), 8);
  EXPECT_EQ(encodePromo(back), bytes);
  // The third entry fits into the eight slots, so capacity stays while the version counts one more
  // change.
  back.PromoListList.add({3, "c", false});
  EXPECT_EQ(back.PromoListList.version(), 9);
  EXPECT_EQ(back.PromoListList.capacity(), 8);
}

// The ninth car no longer fits into eight slots, so capacity doubles to 16, and nine additions
// make version 9. The floats include a very small value and one near the upper limit, which must
// come back exactly.
TEST(SaveCodec, GrownListsRoundTrip) {
  PlayerDataSerializeable r = defaultFive();
  for (int i = 6; i <= 9; ++i) {
    r.CarsList.add(PlayerCar{i, 1, 2, 3, 0.1F * i, -1.0F, 1e-30F, 3.4e38F, true, true});
  }
  ASSERT_EQ(r.CarsList.capacity(), 16);
  const PlayerDataSerializeable back = decodeSave(encodeSave(r));
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.CarsList.capacity(), 16);
  EXPECT_EQ(back.CarsList.version(), 9);
}

// Equal text doesn't make two entries share one string: the document read back holds two, and the
// writer must not merge them.
TEST(SaveCodec, EqualLinksStaySeparateStrings) {
  PromoDataSrialized r;
  const std::string link = "https://store.example/store/apps/details?id=com.example.same";
  r.PromoListList.add({1, link, false});
  r.PromoListList.add({2, link, false});
  const nrbf::Document doc = readRecordDocument(encodePromo(r));
  EXPECT_EQ(doc.strings.size(), 2U);
  EXPECT_EQ(decodePromo(encodePromo(r)), r);
}

// The two fixtures differ in how they are stored but must decode to the same record.
TEST(SaveCodec, ReadsFilesWrittenWithoutMemberTypes) {
  EXPECT_EQ(decodePromo(fixtureBytes("promo-untyped.Gd")),
            decodePromo(fixtureBytes("promo-shared.Gd")));
}

// A layout fault made in the graph of the default record, written and read back.
struct LayoutCase {
  const char* name;
  // Changes the document in place before it is written.
  std::function<void(nrbf::Document&)> spoil;
  // Text that must occur somewhere in the reason of the DecodeError.
  const char* reason;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

nrbf::ClassObject& rootOf(nrbf::Document& doc) {
  return std::get<nrbf::ClassObject>(doc.objects[std::get<nrbf::ObjectRef>(doc.root).index]);
}

// The class of `object`, copied so that it can be changed.
nrbf::ClassInfo& ownClass(nrbf::Document& doc, nrbf::ClassObject& object) {
  // Class descriptions are held by shared pointer, so editing one directly could change other
  // objects of that class too. The copy belongs to `object` alone, and edits made through the
  // returned reference after addClass() still reach the document because the pointer is shared.
  auto copy = std::make_shared<nrbf::ClassInfo>(*object.classInfo);
  object.classInfo = doc.addClass(copy);
  return *copy;
}

// Matches the beginning of the name, since a generic list's full name continues after its entry
// class. A name that matches nothing throws, so a case cannot pass without having changed
// anything.
nrbf::ClassObject& firstOf(nrbf::Document& doc, const std::string& className) {
  for (auto& object : doc.objects) {
    auto* c = std::get_if<nrbf::ClassObject>(&object);
    if (c != nullptr && c->classInfo->name.starts_with(className)) {
      return *c;
    }
  }
  throw std::runtime_error("no " + className);
}

// Member 0 of a list object refers to the array with its slots; member 1 is the number of slots in
// use.
nrbf::ArrayObject& carArray(nrbf::Document& doc) {
  const auto& list = firstOf(doc, "System.Collections.Generic.List`1[[PlayerCar");
  return std::get<nrbf::ArrayObject>(doc.objects[std::get<nrbf::ObjectRef>(list.members[0]).index]);
}

class SaveCodecLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SaveCodecLayout, IsRefused) {
  nrbf::Document doc = toDocument(defaultFive());
  GetParam().spoil(doc);
  // Stands outside the try block on purpose: the writer has to accept the damaged document, so
  // that the refusal comes from decoding. Cases therefore keep values and declared types
  // consistent with each other.
  const Bytes bytes = nrbf::write(doc);
  try {
    decodeSave(bytes);
    FAIL() << "accepted";
  } catch (const nrbf::DecodeError& error) {
    EXPECT_NE(error.reason().find(GetParam().reason), std::string::npos) << error.what();
  }
}

// All cases start from defaultFive(), whose car list has eight slots with five in use. Slots 5 to
// 7 must be null, so an entry in slot 7 is past the size, while a null in slot 1 is a missing
// entry.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveCodecLayout,
    ::testing::Values(
        LayoutCase{"OtherRootClass",
                   [](nrbf::Document& d) { ownClass(d, rootOf(d)).name = "Other"; },
                   "the root is Other, not PlayerDataSerializeable"},
        LayoutCase{"RootFromTheSystemLibrary",
                   [](nrbf::Document& d) { ownClass(d, rootOf(d)).library.clear(); },
                   "class PlayerDataSerializeable comes from the wrong library"},
        LayoutCase{"RenamedMember",
                   [](nrbf::Document& d) { ownClass(d, rootOf(d)).memberNames[2] = "rank"; },
                   "member 2 of PlayerDataSerializeable is rank, not Rank"},
        LayoutCase{"MemberOfAnotherType",
                   [](nrbf::Document& d) {
                     ownClass(d, rootOf(d)).memberTypes[2].primitive = nrbf::PrimitiveType::Single;
                     // The value changes along with the declared type; an integer left in a Single
                     // member would be refused by write() already.
                     rootOf(d).members[2] = 1.0F;
                   },
                   "member Rank of PlayerDataSerializeable has the wrong type"},
        LayoutCase{"MissingMember",
                   [](nrbf::Document& d) {
                     // Names, types and values each lose their last element, so the three stay the
                     // same length and 24 members remain.
                     auto& info = ownClass(d, rootOf(d));
                     info.memberNames.pop_back();
                     info.memberTypes.pop_back();
                     rootOf(d).members.pop_back();
                   },
                   "has 24 members, not 25"},
        LayoutCase{
            "EntryOfAnotherClass",
            [](nrbf::Document& d) { ownClass(d, firstOf(d, "PlayerCar")).name = "PlayerCat"; },
            "found class PlayerCat where PlayerCar is expected"},
        LayoutCase{"ListOfAnotherEntry",
                   [](nrbf::Document& d) {
                     // Only the declared type of CarsList changes, to that of the member after it;
                     // the reference still leads to the car list.
                     auto& info = ownClass(d, rootOf(d));
                     info.memberTypes[4] = info.memberTypes[5];
                   },
                   "member CarsList of PlayerDataSerializeable has the wrong type"},
        LayoutCase{"NullList", [](nrbf::Document& d) { rootOf(d).members[4] = nrbf::Null{}; },
                   "CarsList is not an object"},
        LayoutCase{"SizeBeyondCapacity",
                   [](nrbf::Document& d) {
                     // Nine is one more than the eight slots of the array.
                     firstOf(d, "System.Collections.Generic.List`1[[PlayerCar").members[1] =
                         std::int32_t{9};
                   },
                   "CarsList size 9 outside its capacity 8"},
        LayoutCase{"EntryPastTheSize",
                   [](nrbf::Document& d) { carArray(d).elements[7] = carArray(d).elements[0]; },
                   "holds an entry past its size"},
        LayoutCase{"NullEntry", [](nrbf::Document& d) { carArray(d).elements[1] = nrbf::Null{}; },
                   "a list entry is not an object"},
        LayoutCase{"ItemsOfAnotherElementType",
                   [](nrbf::Document& d) { carArray(d).elementType.className = "PlayerCat"; },
                   "CarsList has no array of PlayerCar"},
        LayoutCase{"StringRoot",
                   [](nrbf::Document& d) { d.root = d.addString("PlayerDataSerializeable"); },
                   "the root is not a class object"}));

// decodeRecord() chooses the record by the root class, while the typed decoders refuse a file
// holding the other record. The mixed-graph file is readable as a graph, so its refusal comes from
// the root class and not from damaged bytes.
TEST(SaveCodec, TellsTheRecordsApart) {
  EXPECT_TRUE(
      std::holds_alternative<PromoDataSrialized>(decodeRecord(fixtureBytes("promo-two.Gd"))));
  EXPECT_THROW(decodeSave(fixtureBytes("promo-two.Gd")), nrbf::DecodeError);
  EXPECT_THROW(decodePromo(fixtureBytes("save-default5.Gd")), nrbf::DecodeError);
  try {
    decodeRecord(fixtureBytes("mixed-graph.Gd"));
    FAIL() << "accepted";
  } catch (const nrbf::DecodeError& error) {
    EXPECT_EQ(error.reason(), "the root class MixedGraph is not a saved record");
  }
}

}  // namespace
}  // namespace game
