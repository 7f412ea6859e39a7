/*
 * Builds the free-driving area, hidden under the levels manager, and its start points at the scene
 * root. Names tie the data together: the blocks are built first and kept by name, then each switch
 * looks up the blocks it shows and hides and the switch that follows it. FreemodeLevels gathers
 * the same blocks and switches in data order. Without free-driving data the area has its two
 * components and no content.
 */
#include "content/environment/FreeModeSets.h"

#include <map>
#include <string>

#include "content/builders/Markers.h"
#include "content/environment/PickupSets.h"
#include "content/environment/RouteArea.h"
#include "content/environment/WorldSetsArea.h"
#include "mission/CheckPointFreeMood.h"
#include "mission/FreeModeVehicleCreater.h"
#include "mission/Freemode.h"
#include "mission/FreemodeLevels.h"
#include "mission/Levelcheck.h"
#include "mission/LevelsManager.h"

namespace game::content {
namespace {

using Named = std::map<std::string, engine::Ref<engine::GameObject>>;

// The points come from the constant kFreeStarts, so they exist even when the environment has no
// free-driving data.
void buildStartPoints(engine::Scene& scene, LevelsManager& manager, const Ground& ground) {
  engine::GameObject& points = addRoot(scene, "FreeModeSpawnPoints");
  int i = 0;
  for (const Pose& pose : kFreeStarts) {
    addMarker(points, "Point" + std::to_string(++i), placeOnGround(ground, pose));
  }
  manager.freeModeSpawnPoint = &points;
}

void buildCheckpoints(engine::GameObject& area, const FreeDriving& free, const Ground& ground) {
  if (free.checkpoints.empty()) return;
  engine::GameObject& group = addChild(area, "CheckPoints");
  for (std::size_t i = 0; i < free.checkpoints.size(); ++i) {
    const RoutePoint& point = free.checkpoints[i];
    engine::GameObject& object =
        addGroundVolume(group, "CheckPoint" + std::to_string(i + 1), point.volume, ground);
    auto& checkpoint = object.addComponent<CheckPointFreeMood>();
    engine::GameObject& revive = addMarker(object, "Revive", {});
    const Pose pose = placeOnGround(ground, point.revive);
    // The revive pose is in world terms although the marker is the checkpoint's child, so it is
    // set through the world setter. With the checkpoint at x 100 and the revive point at x 95, a
    // local setter would put it near 195.
    revive.transform().setPositionAndRotation(pose.position, pose.rotation());
    checkpoint.target = &revive;
    checkpoint.pickMesh = &addMarker(object, "Mesh", {});
  }
}

Named buildBlocks(engine::GameObject& area, const FreeDriving& free, const SetContext& context,
                  FreemodeLevels& walk) {
  Named blocks;
  engine::GameObject& group = addChild(area, "Blocks");
  for (const FreeBlock& block : free.blocks) {
    engine::GameObject& object = addChild(group, block.name);
    buildWorldSets(object, block.sets, context);
    object.setActive(block.active);
    // Block names must be unique, as the map keeps the last object given for a name.
    blocks[block.name] = &object;
    walk.Levels.emplace_back(&object);
  }
  return blocks;
}

std::vector<engine::Ref<engine::GameObject>> pick(const Named& named,
                                                  const std::vector<std::string>& names) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  // A name that was not built makes at() throw, so a misspelt block stops the build instead of
  // leaving a switch with a gap.
  for (const std::string& name : names) objects.push_back(named.at(name));
  return objects;
}

void buildSwitches(engine::GameObject& area, const FreeDriving& free, const Named& blocks,
                   const Ground& ground, FreemodeLevels& walk) {
  engine::GameObject& group = addChild(area, "BlockSwitches");
  Named switches;
  for (const BlockSwitch& gate : free.switches) {
    engine::GameObject& object = addGroundVolume(group, gate.name, gate.volume, ground);
    switches[gate.name] = &object;
    walk.Blocks.emplace_back(&object);
  }
  // A second pass, because a switch may name as its next one that comes later in the list; by now
  // every switch object exists.
  for (const BlockSwitch& gate : free.switches) {
    engine::GameObject& object = *switches.at(gate.name);
    auto& check = object.addComponent<Levelcheck>();
    check.levelsOn = pick(blocks, gate.on);
    check.levelsOff = pick(blocks, gate.off);
    if (gate.next) check.nextBlock = switches.at(*gate.next);
    // Whatever follows another switch starts hidden: in a chain from A to B to C, just A is active
    // at first.
    if (free.isSomeonesNext(gate.name)) object.setActive(false);
  }
}

void buildFromData(engine::GameObject& area, const FreeDriving& free, const SetContext& context) {
  buildCheckpoints(area, free, context.ground);
  // buildPickups takes whole WorldSets, so the coins travel in one whose other sets stay empty.
  WorldSets coins;
  coins.coins = free.coins;
  buildPickups(area, coins, context);
  // Added before the blocks and switches, which append themselves to its lists.
  auto& walk = area.addComponent<FreemodeLevels>();
  Named blocks = buildBlocks(area, free, context, walk);
  buildSwitches(area, free, blocks, context.ground, walk);
}

}  // namespace

void buildFreeMode(engine::Scene& scene, LevelsManager& manager, const FreeDriving* free,
                   const SetContext& context) {
  engine::GameObject& area = addChild(manager.gameObject(), "FreeMode");
  area.setActive(false);
  manager.freeModeLevel = &area;
  area.addComponent<Freemode>().driveButtons = context.driving;
  area.addComponent<FreeModeVehicleCreater>();
  if (free) buildFromData(area, *free, context);
  buildStartPoints(scene, manager, context.ground);
}

}  // namespace game::content
