// The check that a record's member table lists the whole struct. Each record below gets
// its table wrong in one way; the real records are checked where they are defined.
#include "state/MemberTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "state/nrbf/DotNetList.h"

namespace game {
namespace {

struct Whole {
  std::int32_t id = 0;
  float speed = 0;
  std::optional<std::string> link;
  nrbf::DotNetList<Whole> list;
  bool locked = false;

  static constexpr auto members() {
    return MemberTable<Whole>{"Whole"}
        .add("id", &Whole::id)
        .add("speed", &Whole::speed)
        .add("link", &Whole::link)
        .add("list", &Whole::list)
        .add("locked", &Whole::locked);
  }
};

// A bool added behind another: the struct's size stays the same, its padding shrinks.
struct HiddenInPadding {
  std::int32_t id = 0;
  bool locked = false;
  bool upgraded = false;

  static constexpr auto members() {
    return MemberTable<HiddenInPadding>{"HiddenInPadding"}
        .add("id", &HiddenInPadding::id)
        .add("locked", &HiddenInPadding::locked);
  }
};
static_assert(sizeof(HiddenInPadding) == 2 * sizeof(std::int32_t));  // as without `upgraded`

struct MissingString {
  std::int32_t id = 0;
  std::optional<std::string> link;

  static constexpr auto members() {
    return MemberTable<MissingString>{"MissingString"}.add("id", &MissingString::id);
  }
};

struct Twice {
  std::int32_t id = 0;
  std::int32_t price = 0;

  static constexpr auto members() {
    return MemberTable<Twice>{"Twice"}.add("id", &Twice::id).add("price", &Twice::id);
  }
};

struct SameNameTwice {
  std::int32_t id = 0;
  std::int32_t price = 0;

  static constexpr auto members() {
    return MemberTable<SameNameTwice>{"SameNameTwice"}
        .add("id", &SameNameTwice::id)
        .add("id", &SameNameTwice::price);
  }
};

struct OutOfOrder {
  std::int32_t id = 0;
  float speed = 0;

  static constexpr auto members() {
    return MemberTable<OutOfOrder>{"OutOfOrder"}
        .add("speed", &OutOfOrder::speed)
        .add("id", &OutOfOrder::id);
  }
};

TEST(MemberTable, CoversAStructOnlyWhenItListsEveryMemberOnceInOrder) {
  EXPECT_TRUE(tableCoversRecord<Whole>());
  EXPECT_FALSE(tableCoversRecord<HiddenInPadding>());
  EXPECT_FALSE(tableCoversRecord<MissingString>());
  EXPECT_FALSE(tableCoversRecord<Twice>());
  EXPECT_FALSE(tableCoversRecord<SameNameTwice>());
  EXPECT_FALSE(tableCoversRecord<OutOfOrder>());
}

}  // namespace
}  // namespace game
