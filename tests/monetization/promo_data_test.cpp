/*
 * Checks how the saved promotion list is started, stored and recovered. The fixture builds a
 * defaults object with two entries and then a controller pointing at it, which fills playerData
 * from the stored file or, failing that, from the defaults. Tests prepare the disk before calling
 * start(), then compare playerData with the decoded file. They cover a first run, a later start, a
 * disk that refuses the write and a file that cannot be decoded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "monetization/PromoData.h"
#include "monetization/PromoDataController.h"
#include "platform/device/application.h"
#include "platform/testkit/world.h"
#include "state/SaveCodec.h"
#include "state/full_disk.h"

using game::PromoDataController;

namespace {

// A file that is missing or cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PromoFixture : public ::testing::Test {
 protected:
  // Each call makes new defaults and a new controller in the same world, so a second call stands
  // for a later start over the same data directory.
  PromoDataController& start() {
    engine::Prefab defaults("PromoData", [](engine::GameObject& root) {
      auto& data = root.addComponent<game::PromoData>();
      // The two entries differ in each field: id 1 has a link and is not clicked, id 2 has none
      // and is clicked. A codec that lost the absent link or the flag would show.
      for (int id : {1, 2}) {
        auto& entry = root.scene()
                          .createObject("Promo" + std::to_string(id), &root.transform())
                          .addComponent<game::PromoDataScript>();
        entry.Id = id;
        entry.gameLink =
            id == 1 ? std::optional<std::string>("https://store.example/one") : std::nullopt;
        entry.isPromoClicked = id == 2;
        data.PromoListList.emplace_back(&entry);
      }
    });
    engine::GameObject& defaultsObject = engine::instantiate(defaults);
    // Captures a local by reference, which holds because the prefab is instantiated before start()
    // returns.
    engine::Prefab owner("PromoDataController", [&](engine::GameObject& root) {
      root.addComponent<PromoDataController>().defaultPlayerDataObject = &defaultsObject;
    });
    return *engine::instantiate(owner).getComponent<PromoDataController>();
  }
  std::filesystem::path path() const { return world.dataDir() / "Promodata.Gd"; }

  engine::testkit::World world;
};

TEST_F(PromoFixture, FirstRunWritesEveryDefaultEntry) {
  PromoDataController& controller = start();
  EXPECT_EQ(PromoDataController::Instance.get(), &controller);
  const auto& list = controller.playerData.PromoListList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].gameLink, "https://store.example/one");
  EXPECT_FALSE(list[1].gameLink.has_value());
  EXPECT_TRUE(list[1].isPromoClicked);
  EXPECT_EQ(game::decodePromo(readBytes(path())), controller.playerData);
}

TEST_F(PromoFixture, AStoredFileIsReadAndLogged) {
  PromoDataController& first = start();
  // The default for this entry is false, so a true in the second controller can only have come
  // from the file.
  first.playerData.PromoListList[0].isPromoClicked = true;
  first.Save();
  PromoDataController& second = start();
  EXPECT_TRUE(second.playerData.PromoListList[0].isPromoClicked);
  EXPECT_TRUE(world.logContains("Path " + path().string()));
}

TEST_F(PromoFixture, AFirstSaveThatCannotBeWrittenLeavesTheGameRunningOnTheDefaults) {
  world.engine().registerScene("next", 1, [](engine::Scene&) {});
  // The lambda limits the full disk to the start: the guard ends on return and later writes
  // succeed. The return type is spelled out because a deduced one would drop the reference.
  PromoDataController& controller = [&]() -> PromoDataController& {
    game::testing::FullDisk full;
    return start();
  }();
  // The failed write must not cut the rest of the set-up short. Had the object not reached the
  // persistent scene, the scene change below would destroy it.
  EXPECT_EQ(&controller.gameObject().scene(), &world.engine().persistentScene());
  EXPECT_EQ(controller.playerData.PromoListList.size(), 2u);
  EXPECT_FALSE(controller.saveError().empty());
  EXPECT_TRUE(world.logContains(controller.filePath().string() + ": cannot be written"));

  engine::SceneManager::loadScene("next");
  world.step();
  ASSERT_EQ(PromoDataController::Instance.get(), &controller);
  controller.Save();  // room on the disk again
  // A successful save also clears the error kept from the failed one.
  EXPECT_EQ(controller.saveError(), "");
  EXPECT_EQ(game::decodePromo(readBytes(controller.filePath())), controller.playerData);
}

TEST_F(PromoFixture, AnUnreadableFileIsKeptAside) {
  // The temporary stream closes with the statement, so the seven bytes are on disk before the
  // controller looks for its file.
  std::ofstream(path(), std::ios::binary) << "garbage";
  PromoDataController& controller = start();
  EXPECT_EQ(controller.playerData.PromoListList.size(), 2u);
  // The old bytes are kept unchanged under a second name, while the game goes on with the two
  // defaults.
  EXPECT_EQ(readBytes(path().string() + ".unreadable"),
            (std::vector<std::uint8_t>{'g', 'a', 'r', 'b', 'a', 'g', 'e'}));
}

}  // namespace
