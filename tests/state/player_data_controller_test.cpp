/*
 * Runs PlayerDataController in a test world and checks how it creates, loads, extends, rescues and
 * saves the player record. Each start() puts a defaults object in place and then a progress object
 * pointing at it, so a second start() within a test acts as a later launch over the same
 * GameState.Gd. Tests plant bytes in that file between launches, then compare the controller's
 * record and the bytes on disk, since several rules concern what must not be written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "content/Catalogue.h"
#include "platform/device/application.h"
#include "platform/testkit/world.h"
#include "state/PlayerData.h"
#include "state/PlayerDataController.h"
#include "state/SaveCodec.h"
#include "state/full_disk.h"

using game::PlayerDataController;
using game::PlayerDataSerializeable;

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes around the controller, so a test can plant any content, valid or not, before the next
// start().
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A scene with the defaults object of `vehicles` cars and the progress object.
class ProgressFixture : public ::testing::Test {
 protected:
  std::filesystem::path savePath() const { return world.dataDir() / "GameState.Gd"; }

  // Only grows the list: a count at or below the embedded one changes nothing. Each extra car
  // copies the last one, takes the next number as its ID and is marked fully upgraded, which lets
  // a test recognise it after a migration.
  game::content::Catalogue catalogue(std::size_t vehicles = 5) const {
    game::content::Catalogue c = game::content::Catalogue::embedded();
    while (c.vehicles.size() < vehicles) {
      game::PlayerCar extra = c.vehicles.back();
      extra.ID = static_cast<int>(c.vehicles.size()) + 1;
      extra.isFullyUpgraded = true;
      c.vehicles.push_back(extra);
    }
    return c;
  }

  // `spoil` changes the defaults before the progress object wakes.
  PlayerDataController& start(std::size_t vehicles = 5,
                              const std::function<void(game::PlayerData&)>& spoil = {}) {
    // The defaults must exist, and be spoiled if asked, before the progress object is
    // instantiated, because loading has already happened when that call returns.
    engine::GameObject& defaults = engine::instantiate(catalogue(vehicles).playerDataPrefab());
    if (spoil) spoil(*defaults.getComponent<game::PlayerData>());
    engine::Prefab progress("PlayerDataController", [&](engine::GameObject& root) {
      // Set while the prefab is being built; after instantiate() it would come too late for the
      // first load.
      root.addComponent<PlayerDataController>().defaultPlayerDataObject = &defaults;
    });
    return *engine::instantiate(progress).getComponent<PlayerDataController>();
  }

  // gtest constructs a new fixture for each test, so tests share no world, while the start() calls
  // inside one test share its data folder.
  engine::testkit::World world;
};

TEST_F(ProgressFixture, FirstRunBuildsTheDefaultsAndSavesThem) {
  PlayerDataController& controller = start();
  EXPECT_EQ(PlayerDataController::Instance.get(), &controller);
  game::content::Catalogue c = catalogue();
  const PlayerDataSerializeable& record = controller.playerData;
  EXPECT_EQ(record.PlayerGold, c.startingCoins);
  EXPECT_EQ(record.PlayerCash, c.startingCash);
  ASSERT_EQ(record.CarsList.size(), c.vehicles.size());
  for (std::size_t i = 0; i < c.vehicles.size(); ++i) {
    EXPECT_EQ(record.CarsList[i].isFullyUpgraded, c.vehicles[i].isFullyUpgraded);
    EXPECT_EQ(record.CarsList[i].UnlockPrice, c.vehicles[i].UnlockPrice);
  }
  EXPECT_EQ(record.envioronmentList.size(), 3u);
  ASSERT_TRUE(std::filesystem::exists(savePath()));
  EXPECT_EQ(game::decodeSave(readBytes(savePath())), record);
  // The progress object survives scene loads.
  EXPECT_EQ(&controller.gameObject().scene(), &world.engine().persistentScene());
}

TEST_F(ProgressFixture, SavingTwiceWritesIdenticalFiles) {
  PlayerDataController& controller = start();
  controller.Save();
  auto first = readBytes(savePath());
  controller.Save();
  EXPECT_EQ(readBytes(savePath()), first);
}

// Gold is set to 4321 so that the loaded value can't be mistaken for the starting coins. Cars 1 to
// 5 come from the save and 6 to 8 from the defaults: index 7 holds ID 8, and index 5 is the first
// one added, hence fully upgraded.
TEST_F(ProgressFixture, NewCatalogueVehiclesJoinAnOlderSaveWithoutSaving) {
  PlayerDataSerializeable older = start().playerData;  // five vehicles on disk
  older.PlayerGold = 4321;
  writeBytes(savePath(), game::encodeSave(older));
  auto onDisk = readBytes(savePath());

  PlayerDataController& controller = start(8);
  ASSERT_EQ(controller.playerData.CarsList.size(), 8u);
  EXPECT_EQ(controller.playerData.PlayerGold, 4321);
  EXPECT_EQ(controller.playerData.CarsList[7].ID, 8);
  EXPECT_TRUE(controller.playerData.CarsList[5].isFullyUpgraded);
  EXPECT_EQ(readBytes(savePath()), onDisk);  // until the next save
}

TEST_F(ProgressFixture, AMigrationThatFailsHalfwayLeavesTheLoadedRecordWhole) {
  const PlayerDataSerializeable older = start().playerData;  // five vehicles on disk
  auto onDisk = readBytes(savePath());
  // Eight defaults whose seventh is gone: the sixth would join, then the seventh fails.
  PlayerDataController& controller =
      start(8, [](game::PlayerData& defaults) { defaults.CarsList[6] = {}; });
  EXPECT_EQ(controller.playerData, older);
  EXPECT_EQ(readBytes(savePath()), onDisk);
  // start() returned normally although the migration failed; called directly, the same step
  // reports its failure by throwing. The record must be untouched both times, so the sixth car may
  // not remain as a half-done result.
  EXPECT_THROW(controller.HandleIncreamentData(), std::exception);
  EXPECT_EQ(controller.playerData, older);
}

// Differences in this direction are left alone: eight stored cars against five defaults are not
// cut down, and two stored environments against three are not filled up.
TEST_F(ProgressFixture, MoreVehiclesThanTheDefaultsAndFewerEnvironmentsLoadUnchanged) {
  PlayerDataSerializeable stored = start(8).playerData;
  stored.envioronmentList = {};
  stored.envioronmentList.add({1, 0, false});
  stored.envioronmentList.add({2, 10, true});
  writeBytes(savePath(), game::encodeSave(stored));
  PlayerDataController& controller = start(5);
  EXPECT_EQ(controller.playerData, stored);
}

TEST_F(ProgressFixture, UnreadableSavesAreKeptAsideAndTheDefaultsWritten) {
  PlayerDataSerializeable valid = start().playerData;
  auto good = game::encodeSave(valid);
  const std::vector<std::uint8_t> cases[] = {
      {},                                                  // empty
      {good.begin(), good.begin() + 40},                   // truncated
      {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'},  // foreign
  };
  // Each one kept under its own name, none replacing the one before.
  const char* keptAs[] = {".unreadable", ".unreadable.1", ".unreadable.2"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    writeBytes(savePath(), cases[i]);
    // Every round is a new launch over the bytes just planted. The defaults are written back at
    // once, so the following round has to spoil the file again.
    PlayerDataController& controller = start();
    EXPECT_EQ(controller.playerData, valid);
    EXPECT_EQ(game::decodeSave(readBytes(savePath())), valid);
    std::filesystem::path kept = savePath().string() + keptAs[i];
    EXPECT_EQ(readBytes(kept), cases[i]);
    EXPECT_TRUE(world.logContains("GameState.Gd" + std::string(keptAs[i])));
  }
}

TEST_F(ProgressFixture, AFailedSaveThrowsKeepsTheOldFileAndTheChanges) {
  PlayerDataController& controller = start();
  auto before = readBytes(savePath());
  controller.playerData.PlayerGold = 77;
  // The folder does not exist, so the write fails, while savePath() still names the earlier file
  // and its bytes can be compared.
  controller.fileName = "/missing-folder/GameState.Gd";
  EXPECT_THROW(controller.Save(), std::exception);
  EXPECT_EQ(controller.playerData.PlayerGold, 77);
  EXPECT_EQ(readBytes(savePath()), before);
  EXPECT_NE(controller.saveError().find("missing-folder"), std::string::npos);
  controller.fileName = "/GameState.Gd";
  controller.Save();
  // A save that succeeds clears the error left by the one before.
  EXPECT_EQ(controller.saveError(), "");
}

TEST_F(ProgressFixture, AFirstSaveThatCannotBeWrittenLeavesTheGameRunningOnTheDefaults) {
  world.engine().registerScene("next", 1, [](engine::Scene&) {});
  // The full disk lasts only for this lambda's scope, so it covers the first save inside start()
  // and is gone afterwards. The explicit return type keeps the result a reference; a deduced one
  // would try to copy the controller.
  PlayerDataController& controller = [&]() -> PlayerDataController& {
    game::testing::FullDisk full;
    return start();
  }();
  EXPECT_EQ(&controller.gameObject().scene(), &world.engine().persistentScene());
  EXPECT_EQ(controller.playerData.CarsList.size(), catalogue().vehicles.size());
  EXPECT_FALSE(controller.saveError().empty());
  EXPECT_TRUE(world.logContains(controller.filePath().string() + ": cannot be written"));

  engine::SceneManager::loadScene("next");
  world.step();
  // Has to stop the test on failure, since `controller` would refer to a destroyed object if the
  // scene load had removed it.
  ASSERT_EQ(PlayerDataController::Instance.get(), &controller);
  controller.Save();  // room on the disk again
  EXPECT_EQ(controller.saveError(), "");
  EXPECT_EQ(game::decodeSave(readBytes(controller.filePath())), controller.playerData);
}

}  // namespace
