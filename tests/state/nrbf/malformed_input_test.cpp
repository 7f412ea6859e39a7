/*
 * Damages good fixtures and expects readRecordDocument to refuse each one with a DecodeError whose
 * offset lies within the input. One test cuts every listed fixture at every length. The other
 * swaps one byte pattern for another and also checks the reason given. The patterns are copied
 * from promo-two.Gd, so a change to that fixture must be carried over to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "state/fixture_files.h"
#include "state/SaveCodec.h"
#include "state/nrbf/DecodeError.h"

namespace game::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;
using game::testing::fixtureBytes;

const char* const kFixtures[] = {"save-default5.Gd", "save-empty-lists.Gd", "promo-two.Gd",
                                 "promo-shared.Gd",  "promo-untyped.Gd",    "mixed-graph.Gd"};

TEST(NrbfMalformed, EveryTruncationOfEveryFixtureIsADecodeError) {
  for (const char* name : kFixtures) {
    const Bytes bytes = fixtureBytes(name);
    // Starts with empty input and stops one byte short of the whole file, which would be valid.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
      // Only DecodeError is caught, so any other exception type ends the test as a failure.
      try {
        readRecordDocument(cut);
        ADD_FAILURE() << name << " cut to " << size << " bytes was accepted";
      } catch (const DecodeError& error) {
        // An offset equal to the size is allowed: it points just past the last byte, where the
        // missing data would have been.
        EXPECT_LE(error.offset(), size) << name << ": " << error.what();
      }
    }
  }
}

// One edit of a fixture: the first occurrence of `from` becomes `to`.
struct Mutation {
  const char* name;
  const char* fixture;
  // The two may differ in length; what follows them in the file then moves.
  Bytes from;
  Bytes to;
  const char* reason;  // part of the expected DecodeError reason
};

// GoogleTest finds this function through the namespace of Mutation and prints the case's name in
// place of the struct's raw bytes.
void PrintTo(const Mutation& mutation, std::ostream* out) { *out << mutation.name; }

class NrbfMalformedCases : public ::testing::TestWithParam<Mutation> {};

TEST_P(NrbfMalformedCases, AreRejectedWithTheirReason) {
  const Mutation& m = GetParam();
  Bytes bytes = fixtureBytes(m.fixture);
  const auto at = std::search(bytes.begin(), bytes.end(), m.from.begin(), m.from.end());
  ASSERT_NE(at, bytes.end()) << "pattern not in " << m.fixture;
  // Kept as a number because erase makes the iterator `at` invalid, and the insert below needs the
  // same place.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(m.from.size()));
  bytes.insert(bytes.begin() + offset, m.to.begin(), m.to.end());
  try {
    readRecordDocument(bytes);
    FAIL() << "accepted";
  } catch (const DecodeError& error) {
    EXPECT_NE(error.reason().find(m.reason), std::string::npos) << error.what();
    EXPECT_LE(error.offset(), bytes.size());
  }
}

// Patterns from promo-two.Gd: the header, the library record, the root's member list,
// the list's member types, the array of entries, and the two entries.
const Bytes kHeader{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
// Index 0 is the record type, which the cases replace with 21 and 19. The pattern stops after
// three letters of the name, so index 7 is the 'u' that InvalidUtf8 overwrites.
const Bytes kLibraryStart{0x0C, 2, 0, 0, 0, 0x41, 'M', 'u', 'd'};
// Index 0 is the low byte of the library id. Changing it to 7 names a library that the file does
// not declare.
const Bytes kRootTail{2, 0, 0, 0, 0x09, 3, 0, 0, 0};                // library id, list ref
// Index 6 is the first of the two primitive type bytes, the one for _size.
const Bytes kListTypes{'[', ']', 2, 0, 0, 0, 0x08, 0x08};           // _items lib, _size, _version
// ObjectMemberHoldsString replaces the five-byte reference at the front with an inline string "x"
// of id 9 and keeps both numbers.
const Bytes kListValues{0x09, 4, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};  // _items, _size, _version
// After the id come one byte for the shape, four for the rank and four for the length.
// BadArrayRank keeps the single shape but asks for rank 2.
const Bytes kArrayStart{0x07, 4, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0};  // id 4, single, length 4
// Two references and a run of two nulls fill the four slots exactly. With index 11 set to 3 the
// run would need a fifth slot. Index 6 is the id in the second reference.
const Bytes kElements{0x09, 5, 0, 0, 0, 0x09, 6, 0, 0, 0, 0x0D, 2};
// Index 1 is the object's id and index 5 the id of the earlier object whose class it shares. Index
// 13 is the null link, 14 the flag and 15 the message end, the last byte of the file.
const Bytes kSecondEntry{0x01, 6, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0x0A, 0x01, 0x0B};

// Takes the pattern by value, so the shared constant stays as it is for the other cases. The index
// must lie inside the pattern, as it is not checked.
Bytes with(Bytes bytes, std::size_t index, std::uint8_t value) {
  bytes[index] = value;
  return bytes;
}

// In kHeader, index 1 is the root id, 9 the major version and 13 the minor. The three lengths in
// RectangularLengthsOverflow are 2^20, 2^20 and 2^24; their product 2^64 wraps to 0 in 64 bits, so
// a check made only after multiplying would let it pass. In OverlongUtf8, C1 B5 spells 'u' (0x75)
// in two bytes where one is enough, and ED A0 80 in EncodedSurrogate would be U+D800, half of a
// surrogate pair. UTF-8 forbids both.
INSTANTIATE_TEST_SUITE_P(
    Promo, NrbfMalformedCases,
    ::testing::Values(
        Mutation{"NotAHeader", "promo-two.Gd", kHeader, with(kHeader, 0, 0x0C),
                 "not a serialization"},
        Mutation{"MajorVersion2", "promo-two.Gd", kHeader, with(kHeader, 9, 2),
                 "format version 2.0"},
        Mutation{"MinorVersion1", "promo-two.Gd", kHeader, with(kHeader, 13, 1),
                 "format version 1.1"},
        Mutation{"RootNotFound", "promo-two.Gd", kHeader, with(kHeader, 1, 77),
                 "root object id 77"},
        Mutation{"MethodCall", "promo-two.Gd", kLibraryStart, with(kLibraryStart, 0, 21),
                 "method call"},
        Mutation{"UnknownRecord", "promo-two.Gd", kLibraryStart, with(kLibraryStart, 0, 19),
                 "unknown record type 19"},
        Mutation{"NullAtTopLevel", "promo-two.Gd", kSecondEntry, with(kSecondEntry, 15, 0x0A),
                 "not allowed here"},
        Mutation{"MessageEndInsideObject", "promo-two.Gd", kSecondEntry,
                 with(kSecondEntry, 13, 0x0B), "inside an unfinished object"},
        Mutation{"MissingMessageEnd", "promo-two.Gd", kSecondEntry,
                 Bytes(kSecondEntry.begin(), kSecondEntry.end() - 1), "unexpected end of input"},
        Mutation{"DataAfterMessageEnd", "promo-two.Gd", kSecondEntry,
                 [] {
                   // The pattern ends the file, so the added zero lands behind the message end.
                   Bytes b = kSecondEntry;
                   b.push_back(0);
                   return b;
                 }(),
                 "after the message end"},
        Mutation{"DuplicateId", "promo-two.Gd", kSecondEntry, with(kSecondEntry, 1, 5),
                 "duplicate object id 5"},
        Mutation{"DanglingReference", "promo-two.Gd", kElements, with(kElements, 6, 99),
                 "unknown object id 99"},
        Mutation{"UnknownMetadata", "promo-two.Gd", kSecondEntry, with(kSecondEntry, 5, 9),
                 "metadata 9 not seen"},
        Mutation{"UnknownLibrary", "promo-two.Gd", kRootTail, with(kRootTail, 0, 7),
                 "unknown library id 7"},
        Mutation{"InvalidPrimitiveType", "promo-two.Gd", kListTypes, with(kListTypes, 6, 4),
                 "invalid primitive type 4"},
        Mutation{"NullRunPastTheEnd", "promo-two.Gd", kElements, with(kElements, 11, 3),
                 "does not fit"},
        Mutation{"NullRunOutsideArray",
                 "promo-two.Gd",
                 kSecondEntry,
                 {0x01, 6, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0x0D, 1, 0x01, 0x0B},
                 "outside an array"},
        Mutation{"StringMemberRefersToObject",
                 "promo-two.Gd",
                 kSecondEntry,
                 {0x01, 6, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0x09, 5, 0, 0, 0, 0x01, 0x0B},
                 "wrong kind"},
        Mutation{"ObjectMemberHoldsString",
                 "promo-two.Gd",
                 kListValues,
                 {0x06, 9, 0, 0, 0, 1, 'x', 2, 0, 0, 0, 2, 0, 0, 0},
                 "string where"},
        Mutation{"HugeStringLength",
                 "promo-two.Gd",
                 kLibraryStart,
                 {0x0C, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'M', 'u', 'd'},
                 "longer than the rest"},
        Mutation{"LengthPrefixTooLong",
                 "promo-two.Gd",
                 kLibraryStart,
                 {0x0C, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'M', 'u', 'd'},
                 "length prefix out of range"},
        Mutation{"HugeArrayLength",
                 "promo-two.Gd",
                 kArrayStart,
                 {0x07, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},
                 "larger than the input"},
        Mutation{"NegativeArrayLength",
                 "promo-two.Gd",
                 kArrayStart,
                 {0x07, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                 "negative array length"},
        Mutation{"RectangularLengthsOverflow",
                 "promo-two.Gd",
                 kArrayStart,
                 {0x07, 4, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0x10, 0, 0, 0, 0, 1},
                 "larger than the input"},
        Mutation{"BadArrayRank",
                 "promo-two.Gd",
                 kArrayStart,
                 {0x07, 4, 0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0},
                 "invalid array rank 2"},
        Mutation{"HugeMemberCount",
                 "promo-two.Gd",
                 {0x12, 'P', 'r', 'o', 'm', 'o', 'D', 'a', 't', 'a', 'S', 'r',
                  'i',  'a', 'l', 'i', 'z', 'e', 'd', 1,   0,   0,   0},
                 {0x12, 'P', 'r', 'o', 'm', 'o', 'D', 'a',  't',  'a',  'S', 'r',
                  'i',  'a', 'l', 'i', 'z', 'e', 'd', 0xFF, 0xFF, 0xFF, 0x7F},
                 "bad member count"},
        Mutation{"InvalidUtf8", "promo-two.Gd", kLibraryStart, with(kLibraryStart, 7, 0xFF),
                 "not valid UTF-8"},
        Mutation{
            "OverlongUtf8", "promo-two.Gd", {'M', 'u', 'd'}, {'M', 0xC1, 0xB5}, "not valid UTF-8"},
        Mutation{"InvalidUtf8MemberName",
                 "promo-two.Gd",
                 {0x02, 'I', 'd'},
                 {0x02, 0xC0, 'd'},
                 "not valid UTF-8"},
        Mutation{"InvalidUtf8TypeName",
                 "promo-two.Gd",
                 {',', ' ', 'M', 'u', 'd'},
                 {',', ' ', 0xFF, 'u', 'd'},
                 "not valid UTF-8"},
        Mutation{"InvalidUtf8ArrayElementType",
                 "promo-two.Gd",
                 {0x04, 0x1C, 'P', 'r', 'o'},
                 {0x04, 0x1C, 0xFF, 'r', 'o'},
                 "not valid UTF-8"},
        Mutation{"EncodedSurrogate",
                 "promo-two.Gd",
                 {'M', 'u', 'd'},
                 {0xED, 0xA0, 0x80},
                 "not valid UTF-8"}));

}  // namespace
}  // namespace game::nrbf
