/*
 * Makes the prefab that owns the player's progress and checks it from both sides: a good
 * definition gives a working controller with a save file that survives a scene change, and a bad
 * one is refused. The refusals are table-driven, each case spoiling a single field of an otherwise
 * good definition and expecting the exact message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/ProgressPrefab.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/testkit/world.h"
#include "state/PlayerData.h"
#include "state/PlayerDataController.h"

using game::PlayerDataController;
using game::content::Catalogue;
using game::content::ProgressDef;
using game::content::progressPrefab;

namespace {

TEST(ProgressPrefab, BuildsTheOwnerOverItsDefaultsAndBothOutliveTheScene) {
  engine::testkit::World world;
  world.engine().registerScene("next", 1, [](engine::Scene&) {});
  // Uses a file name other than GameState.Gd, so the two file checks below can tell whether the
  // definition's name was really used.
  ProgressDef def{.catalogue = Catalogue::embedded(), .fileName = "/Other.Gd"};
  engine::GameObject& root = engine::instantiate(progressPrefab(def));

  auto* controller = root.getComponent<PlayerDataController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(PlayerDataController::Instance.get(), controller);
  // No step has run yet: the file is written while the prefab is being instantiated. The leading
  // slash of the name is not part of the file's name on disk.
  EXPECT_TRUE(std::filesystem::exists(world.dataDir() / "Other.Gd"));
  EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "GameState.Gd"));
  EXPECT_EQ(controller->playerData.CarsList.size(), def.catalogue.vehicles.size());

  engine::SceneManager::loadScene("next");
  world.step();
  ASSERT_EQ(engine::SceneManager::activeScene().name(), "next");
  // The same pointer as before the load, so the controller was carried over and not built again by
  // the new scene.
  EXPECT_EQ(PlayerDataController::Instance.get(), controller);
  EXPECT_NE(world.find("PlayerDataController/PlayerData/Car1"), nullptr);
}

struct BadDef {
  const char* name;
  std::function<void(ProgressDef&)> spoil;
  // Compared whole, so any change of wording in the check has to be repeated here.
  const char* message;
};
void PrintTo(const BadDef& c, std::ostream* os) { *os << c.name; }

class BadProgressDef : public ::testing::TestWithParam<BadDef> {};

TEST_P(BadProgressDef, IsRefusedWhenThePrefabIsMade) {
  engine::testkit::World world;
  ProgressDef def{.catalogue = Catalogue::embedded()};
  GetParam().spoil(def);
  try {
    // The result is dropped on purpose: the refusal has to come from making the prefab, before
    // anything is instantiated. An exception of another type isn't caught and fails the test too.
    progressPrefab(def);
    FAIL() << "accepted";
  } catch (const engine::UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The file name cases keep to one rule, a slash and then a plain name: no slash, nothing after it,
// a second folder, and a name that climbs out are each refused.
const BadDef kBad[] = {
    {"NoVehicles", [](ProgressDef& d) { d.catalogue.vehicles.clear(); },
     "ProgressDef.check: catalogue.vehicles is empty"},
    {"NoEnvironments", [](ProgressDef& d) { d.catalogue.environments.clear(); },
     "ProgressDef.check: catalogue.environments is empty"},
    {"NoLeadingSlash", [](ProgressDef& d) { d.fileName = "GameState.Gd"; },
     "ProgressDef.check: fileName 'GameState.Gd' must be '/' followed by a plain file name"},
    {"OnlyTheSlash", [](ProgressDef& d) { d.fileName = "/"; },
     "ProgressDef.check: fileName '/' must be '/' followed by a plain file name"},
    {"IntoAFolder", [](ProgressDef& d) { d.fileName = "/saves/GameState.Gd"; },
     "ProgressDef.check: fileName '/saves/GameState.Gd' must be '/' followed by a plain file "
     "name"},
    {"OutOfTheDataDirectory", [](ProgressDef& d) { d.fileName = "/.."; },
     "ProgressDef.check: fileName '/..' must be '/' followed by a plain file name"},
};

INSTANTIATE_TEST_SUITE_P(Content, BadProgressDef, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
