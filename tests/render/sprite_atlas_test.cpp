// The sprite atlas against the real scenes: every picture they name, as built and as their
// components switch them later, has a tile painted for it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "content/GameContent.h"
#include "content/Promotions.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "menus/LevelUIController.h"
#include "menus/MainMenuManager.h"
#include "menus/SettingMenuManger.h"
#include "mission/GameOverMenuManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "monetization/PromoClickController.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_atlas.h"
#include "platform/testkit/world.h"
#include "platform/ui/image.h"
#include "state/MConstants.h"

namespace {

using game::MConstants;

void add(std::set<std::string>& ids, const std::vector<std::string>& more) {
  for (const std::string& id : more) ids.insert(id);
}

// Every sprite id an object below root shows or keeps to show later, inactive ones too.
void collect(engine::GameObject& root, std::set<std::string>& ids) {
  for (auto* image : root.getComponentsInChildren<engine::Image>(true)) ids.insert(image->sprite());
  for (auto* s : root.getComponentsInChildren<game::SettingMenuManger>(true)) {
    add(ids, s->TiltSprite);
    add(ids, s->SteeringSprite);
    add(ids, s->buttonsSprite);
  }
  for (auto* c : root.getComponentsInChildren<game::LevelUIController>(true))
    add(ids, c->starsSpriteList);
  for (auto* c : root.getComponentsInChildren<game::GameOverMenuManager>(true))
    add(ids, c->starsSpriteList);
  for (auto* c : root.getComponentsInChildren<game::MainMenuManager>(true))
    add(ids, c->promoSpriteList);
  for (auto* c : root.getComponentsInChildren<game::PromoClickController>(true))
    add(ids, c->promoSpriteList);
}

void collectLoaded(std::set<std::string>& ids) {
  engine::Engine& engine = engine::Engine::require();
  for (engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (engine::GameObject* root : scene->rootObjects()) collect(*root, ids);
  }
}

TEST(SpriteAtlasTest, EverySpriteTheScenesUseHasATile) {
  engine::testkit::World world;
  std::ofstream(world.dataDir() / "settings.json")
      << R"({"connectivityProbe": "http://127.0.0.1:9/"})";
  engine::instantiate(engine::Prefab("Analytics", [](engine::GameObject& root) {
    root.addComponent<game::EngineAnalyticsScript>();
  }));
  const auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);

  std::set<std::string> ids;
  engine::SceneManager::loadScene(MConstants::MenuScene);
  world.step();
  world.step();
  collectLoaded(ids);
  for (int level : {1, 2, 3}) {  // one in each environment
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
    MConstants::CurrentLevelNumber = level;
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    world.step();
    world.step();
    collectLoaded(ids);
  }
  // The other games' pictures reach the widgets only from the promotion data.
  const game::content::Promotions promotions = game::content::Promotions::embedded();
  for (const auto& game : promotions.games) ids.insert({game.Icon, game.RectangleIcon});
  add(ids, promotions.pictures());
  ids.erase("");  // a panel without a picture draws no tile

  ASSERT_GT(ids.size(), 30u);  // the walk reached the scenes' widgets
  engine::SpriteAtlas atlas;
  for (const std::string& id : ids) EXPECT_TRUE(atlas.knows(id)) << "no tile for '" << id << "'";
}

// Whether any pixel of the tile is painted.
bool painted(const engine::SpriteAtlas& atlas, const engine::SpriteTile& tile) {
  const engine::RgbaPicture& picture = atlas.picture();
  const int x0 = static_cast<int>(tile.uvMin.x * static_cast<float>(picture.width));
  const int y0 = static_cast<int>(tile.uvMin.y * static_cast<float>(picture.height));
  const int x1 = static_cast<int>(tile.uvMax.x * static_cast<float>(picture.width));
  const int y1 = static_cast<int>(tile.uvMax.y * static_cast<float>(picture.height));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (picture.at(x, y).a > 128) return true;
    }
  }
  return false;
}

TEST(SpriteAtlasTest, TilesArePaintedApartAndAnUnknownIdIsNeutralWithOneWarning) {
  engine::testkit::World world;
  engine::SpriteAtlas atlas;
  std::set<std::pair<float, float>> corners;
  for (const std::string& id : engine::SpriteAtlas::spriteIds()) {
    const engine::SpriteTile tile = atlas.tile(id);
    EXPECT_TRUE(painted(atlas, tile)) << id;
    EXPECT_TRUE(corners.insert({tile.uvMin.x, tile.uvMin.y}).second) << id << " shares a tile";
    EXPECT_GT(tile.uvMax.x, tile.uvMin.x);
    EXPECT_LE(tile.uvMax.y, 1.0f);
  }
  // A family shares one tile and tells its members apart by tint.
  const engine::SpriteTile a = atlas.tile("promo/icon/a"), b = atlas.tile("promo/icon/b");
  EXPECT_EQ(a.uvMin, b.uvMin);
  EXPECT_NE(a.tint, b.tint);
  EXPECT_FALSE(atlas.knows("promo/icon/"));  // the prefix alone names no game

  const engine::SpriteTile neutral = atlas.tile("no-such-sprite");
  EXPECT_TRUE(painted(atlas, neutral));
  EXPECT_FALSE(corners.contains({neutral.uvMin.x, neutral.uvMin.y}));
  atlas.tile("no-such-sprite");
  int warnings = 0;
  for (const std::string& line : world.logLines())
    warnings += line.find("no-such-sprite") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
