/*
 * Checks that the package list and the shared texts held by Host last no longer than a World: the
 * first world fills them in an inner scope, and the second, built after that scope ends, must find
 * both empty.
 */
#include <gtest/gtest.h>

#include "platform/device/host.h"
#include "platform/testkit/world.h"

namespace {

TEST(HostTest, RecordsSharesAndReportsInstalledPackagesUntilTheNextWorld) {
  {
    engine::testkit::World world;
    EXPECT_TRUE(engine::Host::installedPackages().empty());
    engine::Host::setInstalledPackages({"com.example.one", "com.example.two"});
    engine::Host::shareText("Subject", "Body");
    EXPECT_EQ(engine::Host::installedPackages().size(), 2u);
    ASSERT_EQ(engine::Host::shared().size(), 1u);
    EXPECT_EQ(engine::Host::shared()[0],
              std::make_pair(std::string("Subject"), std::string("Body")));
  }
  engine::testkit::World world;
  EXPECT_TRUE(engine::Host::installedPackages().empty());
  EXPECT_TRUE(engine::Host::shared().empty());
}

}  // namespace
