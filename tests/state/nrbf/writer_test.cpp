/*
 * Checks the bytes that write() makes from a Document, and the documents it refuses. Most tests
 * build a small graph through probe(), write it and look for an expected tail or pattern in the
 * output, which spares them from spelling out the header and class records. The fixture test
 * instead goes through the reader and demands the same bytes back.
 */
#include "state/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/fixture_files.h"
#include "state/SaveCodec.h"
#include "state/nrbf/Reader.h"

namespace game::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }

// The length goes into a single byte, which matches the format's variable-length prefix only for
// texts shorter than 128 bytes.
void appendString(Bytes& out, const std::string& text) {
  out.push_back(static_cast<std::uint8_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// The size test must come first: this form of std::equal takes its length from `tail` and would
// run past the front of a shorter `bytes`.
bool endsWith(const Bytes& bytes, const Bytes& tail) {
  return bytes.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), bytes.rbegin());
}

// A root of class "Probe" whose members are all of one declared type.
Document probe(const std::vector<Value>& members, MemberType type) {
  auto info = std::make_shared<ClassInfo>();
  info->name = "Probe";
  info->library = "Lib";
  for (std::size_t i = 0; i < members.size(); ++i) {
    info->memberNames.push_back("m" + std::to_string(i));
    info->memberTypes.push_back(type);
  }
  Document doc;
  doc.root =
      doc.addObject(ClassObject{doc.addClass(info), Values(members.begin(), members.end()), 0});
  return doc;
}

TEST(NrbfWriter, RewritesDotNetFilesByteForByte) {
  for (const char* name : {"save-default5.Gd", "save-empty-lists.Gd", "promo-two.Gd",
                           "promo-shared.Gd", "promo-untyped.Gd", "mixed-graph.Gd"}) {
    const Bytes bytes = game::testing::fixtureBytes(name);
    EXPECT_EQ(write(readRecordDocument(bytes)), bytes) << name;
  }
}

// Ids 1 and 2 are used up before the first string, so A starts at 3. Byte 0x06 introduces a string
// with its id, 0x09 a reference to an id already written, and 0x0B ends the message. Ids are four
// bytes, lowest first.
TEST(NrbfWriter, EveryLookupButAnImmediateRepeatTakesAnId) {
  // A, A, B, A, C: the second A repeats the lookup just made and costs nothing; the third
  // A is looked up after B and burns id 5, so C gets 6.
  const StringRef a{0};
  const StringRef b{1};
  const StringRef c{2};
  Document doc = probe({a, a, b, a, c}, MemberType::ofString());
  doc.strings = {"A", "B", "C"};
  Bytes tail;
  append(tail, {0x06, 3, 0, 0, 0});
  appendString(tail, "A");
  append(tail, {0x09, 3, 0, 0, 0});
  append(tail, {0x06, 4, 0, 0, 0});
  appendString(tail, "B");
  append(tail, {0x09, 3, 0, 0, 0});
  append(tail, {0x06, 6, 0, 0, 0});
  appendString(tail, "C");
  append(tail, {0x0B});
  EXPECT_TRUE(endsWith(write(doc), tail));
}

struct NullRun {
  std::size_t count;
  Bytes encoded;
};
void PrintTo(const NullRun& run, std::ostream* os) { *os << run.count << " nulls"; }

class NrbfWriterNullRuns : public ::testing::TestWithParam<NullRun> {};

// The same Entry stands at both ends of the array, so the nulls between them form one run with a
// known reference on either side. Searching for reference, run, reference proves that the run is
// neither split nor merged with anything else.
TEST_P(NrbfWriterNullRuns, FoldsRunsOfNullsAndReadsThemBack) {
  const NullRun& run = GetParam();
  Document doc = probe({}, MemberType{});
  auto entry = std::make_shared<ClassInfo>();
  entry->name = "Entry";
  entry->library = "Lib";
  const ObjectRef target = doc.addObject(ClassObject{doc.addClass(entry), {}, 0});
  ArrayObject array;
  // The declared length has to agree with the elements assigned below: the nulls plus the two
  // ends.
  array.lengths = {static_cast<std::int32_t>(run.count + 2)};
  array.elementType = MemberType::ofClass("Entry", "Lib");
  array.elements.assign(run.count + 2, Null{});
  array.elements.front() = target;
  array.elements.back() = target;
  const ObjectRef arrayRef = doc.addObject(array);
  // Object 0 is the root that probe() made. Replacing it in place keeps doc.root valid while its
  // class gains the `items` member.
  auto root = std::make_shared<ClassInfo>(*std::get<ClassObject>(doc.objects[0]).classInfo);
  root->memberNames = {"items"};
  root->memberTypes = {MemberType::ofClass("Entry[]", "Lib")};
  doc.objects[0] = ClassObject{doc.addClass(root), {arrayRef}, 0};

  const Bytes bytes = write(doc);
  Bytes pattern{0x09, 4, 0, 0, 0};
  pattern.insert(pattern.end(), run.encoded.begin(), run.encoded.end());
  append(pattern, {0x09, 4, 0, 0, 0});
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()), bytes.end());

  const Document back = read(bytes);
  const ArrayObject& items = *back.arrayAt(back.classAt(back.root)->members[0]);
  ASSERT_EQ(items.elements.size(), run.count + 2);
  EXPECT_EQ(std::count(items.elements.begin(), items.elements.end(), Value(Null{})),
            static_cast<std::ptrdiff_t>(run.count));
}

// One null has its own record, 0x0A. Up to 255 the count fits the single byte after 0x0D; from 256
// on 0x0E carries four bytes, lowest first, so 1000 = 0x03E8 becomes E8 03 00 00.
INSTANTIATE_TEST_SUITE_P(Lengths, NrbfWriterNullRuns,
                         ::testing::Values(NullRun{1, {0x0A}}, NullRun{2, {0x0D, 2}},
                                           NullRun{255, {0x0D, 255}},
                                           NullRun{256, {0x0E, 0, 1, 0, 0}},
                                           NullRun{1000, {0x0E, 0xE8, 0x03, 0, 0}}));

// Each case breaks one rule: a float in an Int32 member, a null Boolean, an object reference where
// a string is declared, string index 7 with an empty string table, a bare integer in a class
// member, and a root that is no object.
TEST(NrbfWriter, RefusesDocumentsThatContradictTheirTypes) {
  const std::vector<std::function<Document()>> cases = {
      [] { return probe({1.5F}, MemberType::ofPrimitive(PrimitiveType::Int32)); },
      [] { return probe({Null{}}, MemberType::ofPrimitive(PrimitiveType::Boolean)); },
      [] { return probe({ObjectRef{0}}, MemberType::ofString()); },
      [] { return probe({StringRef{7}}, MemberType::ofString()); },
      [] { return probe({std::int32_t{1}}, MemberType::ofClass("X", "Lib")); },
      [] {
        Document doc;
        doc.root = std::int32_t{5};
        return doc;
      },
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_THROW(write(cases[i]()), std::invalid_argument) << "case " << i;
  }
}

}  // namespace
}  // namespace game::nrbf
