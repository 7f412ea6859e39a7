/*
 * Pins the bookkeeping that DotNetList does beside its items, a capacity and a version as in
 * .NET's List. Adding raises the version and may grow the capacity, while assigning to an entry
 * touches neither. A list can also be built with given values for both, as long as the capacity
 * holds the items.
 */
#include "state/nrbf/DotNetList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace game::nrbf {
namespace {

TEST(DotNetList, GrowsLikeDotNetAndCountsEveryAdd) {
  DotNetList<int> list;
  EXPECT_EQ(list.capacity(), 0);
  std::vector<int> capacities;
  for (int i = 0; i < 17; ++i) {
    list.add(i);
    capacities.push_back(list.capacity());
  }
  // The first add makes room for 4, and a full list doubles: the 5th add gives 8, the 9th 16 and
  // the 17th 32.
  EXPECT_EQ(capacities,
            (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 32}));
  EXPECT_EQ(list.version(), 17);
  EXPECT_EQ(list.size(), 17U);
}

TEST(DotNetList, KeepsWhatItWasReadWithAndChangingAnEntryIsNoChange) {
  DotNetList<int> list({1, 2, 3}, 41, 10);
  list[1] = 20;
  EXPECT_EQ(list.version(), 41);
  EXPECT_EQ(list.capacity(), 10);
  list.add(4);
  EXPECT_EQ(list.version(), 42);
  EXPECT_EQ(list.capacity(), 10);
  EXPECT_EQ(list.items(), (std::vector<int>{1, 20, 3, 4}));
}

TEST(DotNetList, VersionWrapsAroundAsAnUncheckedInt) {
  DotNetList<int> list({}, 2147483647, 0);
  list.add(1);
  // Written as a difference because 2147483648 does not fit an int, so its negation would not be
  // an int either.
  EXPECT_EQ(list.version(), -2147483647 - 1);
}

TEST(DotNetList, RefusesACapacityBelowItsSize) {
  EXPECT_THROW(DotNetList<int>({1, 2, 3}, 3, 2), std::invalid_argument);
  EXPECT_THROW(DotNetList<int>({}, 0, -1), std::invalid_argument);
}

}  // namespace
}  // namespace game::nrbf
