/*
 * Reads fixtures into a Document and checks the object graph that comes out. Members and array
 * elements are Values: either plain data or references, which classAt, arrayAt and stringAt follow
 * to the object itself. Comparing two references therefore asks whether they lead to the same
 * object, not whether the contents are alike. The last test shows that a file without member types
 * needs readRecordDocument, since read alone does not know the layouts.
 */
#include "state/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "state/fixture_files.h"
#include "state/SaveCodec.h"
#include "state/nrbf/DecodeError.h"

namespace game::nrbf {
namespace {

using game::testing::fixtureBytes;

// Names and values are parallel lists, so the index of the name finds the value. An unknown name
// throws, which fails the test instead of checking some other member. The result refers into the
// object and is valid only as long as its document.
const Value& member(const ClassObject& object, std::string_view name) {
  const auto& names = object.classInfo->memberNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      return object.members[i];
    }
  }
  throw std::out_of_range("no member " + std::string(name));
}

TEST(NrbfReader, ResolvesReferencesIncludingForwardOnes) {
  const Document doc = read(fixtureBytes("promo-two.Gd"));
  const ClassObject* root = doc.classAt(doc.root);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->classInfo->name, "PromoDataSrialized");
  EXPECT_EQ(root->classInfo->library, kScriptLibrary);

  // The list is referenced before its record appears.
  const ClassObject* list = doc.classAt(member(*root, "PromoListList"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->classInfo->isSystem());
  EXPECT_EQ(member(*list, "_size"), Value(std::int32_t{2}));
  const ArrayObject* items = doc.arrayAt(member(*list, "_items"));
  ASSERT_NE(items, nullptr);
  // The list counts 2 entries but its array has 4 slots: the spare capacity is stored too, as
  // nulls at the end.
  ASSERT_EQ(items->elements.size(), 4U);
  EXPECT_EQ(items->elementType,
            MemberType::ofClass("PromoDataSerializeableScript", std::string(kScriptLibrary)));
  EXPECT_EQ(items->elements[2], Value(Null{}));
  EXPECT_EQ(items->elements[3], Value(Null{}));

  const ClassObject* first = doc.classAt(items->elements[0]);
  const ClassObject* second = doc.classAt(items->elements[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->classInfo, second->classInfo);  // the second record only names the first
  EXPECT_EQ(*doc.stringAt(member(*first, "gameLink")),
            "https://store.example/store/apps/details?id=com.example.one");
  EXPECT_EQ(member(*second, "gameLink"), Value(Null{}));
  EXPECT_EQ(member(*second, "isPromoClicked"), Value(true));
}

TEST(NrbfReader, ReadsEveryPrimitiveTypeAndArrayRecord) {
  const Document doc = read(fixtureBytes("mixed-graph.Gd"));
  const ClassObject& g = *doc.classAt(doc.root);
  EXPECT_EQ(member(g, "flag"), Value(true));
  EXPECT_EQ(member(g, "u8"), Value(std::uint8_t{200}));
  EXPECT_EQ(member(g, "s8"), Value(std::int8_t{-100}));
  EXPECT_EQ(member(g, "letter"), Value(Char{0x20AC}));
  // A Decimal holds an index into the document's strings, where its digits are kept as text, so no
  // rounding can occur.
  EXPECT_EQ(doc.strings[std::get<Decimal>(member(g, "money")).text], "12345.678");
  EXPECT_EQ(member(g, "f64"), Value(std::numbers::pi));
  EXPECT_EQ(member(g, "f32"), Value(1.5F));
  EXPECT_EQ(member(g, "i16"), Value(std::int16_t{-30000}));
  EXPECT_EQ(member(g, "u16"), Value(std::uint16_t{60000}));
  // The limits of the 32-bit and 64-bit types show a wrong width or a lost sign, which small
  // numbers would hide.
  EXPECT_EQ(member(g, "i32"), Value(std::numeric_limits<std::int32_t>::min()));
  EXPECT_EQ(member(g, "u32"), Value(std::numeric_limits<std::uint32_t>::max()));
  EXPECT_EQ(member(g, "i64"), Value(std::numeric_limits<std::int64_t>::min()));
  EXPECT_EQ(member(g, "u64"), Value(std::numeric_limits<std::uint64_t>::max()));
  EXPECT_EQ(member(g, "span"), Value(TimeSpan{-1234567}));
  // 2001-02-03 04:05:06 in ticks, with the UTC kind in the top bits.
  EXPECT_EQ(member(g, "when"), Value(DateTime{631167699060000000ULL | (1ULL << 62)}));

  EXPECT_EQ(*doc.stringAt(member(g, "text")), "gr\u00FC\u00DFe \U0001F415");
  // Compares the references, so a second copy of the same text would fail here.
  EXPECT_EQ(member(g, "sameText"), member(g, "text"));  // one string, referenced twice
  EXPECT_EQ(member(g, "noText"), Value(Null{}));
  // A boxed number comes out as the plain value, with no object around it.
  EXPECT_EQ(member(g, "boxed"), Value(std::int32_t{42}));
  EXPECT_EQ(*doc.stringAt(member(g, "boxedText")), "boxed");
  EXPECT_EQ(member(g, "nothing"), Value(Null{}));
  EXPECT_EQ(member(g, "sameCar"), member(g, "car"));

  const ArrayObject& chars = *doc.arrayAt(member(g, "chars"));
  // A Char is one UTF-16 unit. U+1F415 lies beyond 16 bits and becomes the pair D83D and DC15, so
  // four characters give five elements.
  const Values expectedChars{Char{'a'}, Char{0x20AC}, Char{0xD83D}, Char{0xDC15}, Char{'z'}};
  EXPECT_EQ(chars.elements, expectedChars);  // the dog is one UTF-8 sequence, two chars
  EXPECT_EQ(doc.arrayAt(member(g, "bytes"))->elements,
            (Values{std::uint8_t{0}, std::uint8_t{255}}));
  EXPECT_EQ(doc.arrayAt(member(g, "doubles"))->elements, (Values{0.5, -1e300}));

  const ArrayObject& strings = *doc.arrayAt(member(g, "strings"));
  EXPECT_EQ(strings.elementType.binaryType, BinaryType::String);
  ASSERT_EQ(strings.elements.size(), 5U);
  EXPECT_EQ(*doc.stringAt(strings.elements[3]), "y");
  EXPECT_EQ(strings.elements[4], Value(Null{}));

  const ArrayObject& objects = *doc.arrayAt(member(g, "objects"));
  EXPECT_EQ(objects.elementType.binaryType, BinaryType::Object);
  ASSERT_EQ(objects.elements.size(), 7U);
  EXPECT_EQ(objects.elements[0], Value(std::int32_t{1}));
  EXPECT_EQ(*doc.stringAt(objects.elements[1]), "two");
  EXPECT_EQ(objects.elements[3], Value(3.0));
  // Equal references again: the array holds the very car that the member `car` refers to, and
  // further down the same text.
  EXPECT_EQ(objects.elements[4], member(g, "car"));
  EXPECT_EQ(objects.elements[6], member(g, "text"));

  const ArrayObject& sparse = *doc.arrayAt(member(g, "sparse"));
  // Objects stand at both ends with a null before the last. If a null run were counted wrongly,
  // the final object would not land on 299.
  ASSERT_EQ(sparse.elements.size(), 300U);
  EXPECT_NE(doc.classAt(sparse.elements[0]), nullptr);
  EXPECT_NE(doc.classAt(sparse.elements[299]), nullptr);
  EXPECT_EQ(sparse.elements[298], Value(Null{}));

  const ArrayObject& grid = *doc.arrayAt(member(g, "grid"));
  EXPECT_EQ(grid.shape, BinaryArrayType::Rectangular);
  // The allocator is spelled out because == does not compare vectors with different allocator
  // types.
  EXPECT_EQ(grid.lengths, (std::pmr::vector<std::int32_t>{2, 3}));
  // The grid is stored flat, row by row. In 2 rows of 3, index 5 is 1 * 3 + 2, the last cell.
  EXPECT_EQ(grid.elements[5], Value(std::int32_t{6}));
  EXPECT_EQ(doc.arrayAt(member(g, "jagged"))->shape, BinaryArrayType::Jagged);
}

TEST(NrbfReader, ClassesWithoutMemberTypesNeedAKnownLayout) {
  const auto bytes = fixtureBytes("promo-untyped.Gd");
  try {
    // Without types the reader cannot tell how many bytes each member takes, so it has to stop
    // instead of guessing.
    read(bytes);
    FAIL() << "read without layouts";
  } catch (const DecodeError& error) {
    EXPECT_NE(error.reason().find("without member types"), std::string::npos) << error.what();
  }
  const Document doc = readRecordDocument(bytes);
  const ClassObject& root = *doc.classAt(doc.root);
  // The member types are filled in from the known layout, but the class still records that the
  // stream lacked them. A writer needs this to leave them out again.
  EXPECT_FALSE(root.classInfo->typesInStream);
  EXPECT_EQ(root.classInfo->memberTypes[0].binaryType, BinaryType::SystemClass);
}

}  // namespace
}  // namespace game::nrbf
