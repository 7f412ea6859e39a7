/*
 * Turns the free-driving JSON into checked areas and answers small questions about them.
 * parseFreeDriving reads the entries one by one through readArea, which reads blocks and switches
 * and gathers their names as it goes. Those name lists serve twice: to refuse a repeated name, and
 * in checkNames to refuse a switch that refers to something absent. A problem ends the whole read
 * with a DataError, so a caller gets a complete list or nothing.
 */
#include "content/FreeDriving.h"

#include <algorithm>

#include "content/MissionFields.h"

namespace game::content {
namespace {

// Caps the blocks, the block switches and the names in one on or off list alike.
constexpr std::size_t kMaxBlocks = 20;
constexpr std::size_t kMaxCoins = 200;

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> readNames(const JsonFields& f, std::string_view key) {
  std::vector<std::string> names;
  const std::size_t count = listSize(f, key, kMaxBlocks);
  for (std::size_t i = 0; i < count; ++i) {
    const nlohmann::json& name = f.array(key)[i];
    // Names the element in the error, such as on[2] for the third name.
    const std::string field = std::string(key) + "[" + std::to_string(i) + "]";
    if (!name.is_string() || name.get<std::string>().empty()) f.fail(field, "expected a name");
    names.push_back(name.get<std::string>());
  }
  return names;
}

// taken grows with each accepted name, so the second use of a name is the one reported.
std::string readName(const JsonFields& f, std::vector<std::string>& taken) {
  std::string name = f.text("name");
  if (name.empty()) f.fail("name", "expected a name");
  if (contains(taken, name)) f.fail("name", "'" + name + "' is used twice");
  taken.push_back(name);
  return name;
}

FreeBlock readBlock(const JsonFields& f, std::size_t vehicles, std::vector<std::string>& names) {
  std::vector<std::string_view> keys{"name", "active"};
  keys.insert(keys.end(), kWorldSetKeys.begin(), kWorldSetKeys.end());
  f.onlyKeys(keys);
  FreeBlock block;
  block.name = readName(f, names);
  if (f.has("active")) block.active = f.boolean("active");
  block.sets = readWorldSets(f, vehicles);
  return block;
}

// Names in on, off and next are not looked up here; checkNames does that once the whole area is
// read.
BlockSwitch readSwitch(const JsonFields& f, std::vector<std::string>& names) {
  f.onlyKeys({"name", "at", "heading", "size", "on", "off", "next"});
  BlockSwitch gate;
  gate.name = readName(f, names);
  gate.volume.pose = readPlace(f);
  if (f.has("size")) gate.volume.size = readVector(f, "size", 0.5f, 100.0f);
  gate.on = readNames(f, "on");
  gate.off = readNames(f, "off");
  if (f.has("next")) gate.next = f.text("next");
  return gate;
}

// Every name a switch uses must be a block (on, off) or a switch (next).
void checkNames(const JsonFields& f, const FreeDriving& area,
                const std::vector<std::string>& blocks, const std::vector<std::string>& switches) {
  // Switches were stored in file order, so index i also finds the JSON entry to blame.
  for (std::size_t i = 0; i < area.switches.size(); ++i) {
    const BlockSwitch& gate = area.switches[i];
    JsonFields e = f.element("blockSwitches", i);
    // Pointers are looped over so that the address tells which list, on or off, the bad name came
    // from.
    for (const auto* list : {&gate.on, &gate.off}) {
      for (const std::string& name : *list) {
        if (!contains(blocks, name))
          e.fail(list == &gate.on ? "on" : "off", "'" + name + "' is not a block");
      }
    }
    if (gate.next && !contains(switches, *gate.next))
      e.fail("next", "'" + *gate.next + "' is not a block switch");
  }
}

FreeDriving readArea(const JsonFields& f, std::size_t vehicles) {
  f.onlyKeys({"environment", "checkpoints", "coins", "blocks", "blockSwitches"});
  FreeDriving area;
  area.environment = f.integer("environment", 1, 3);
  area.checkpoints = readRoutePoints(f, "checkpoints");
  if (f.has("coins")) area.coins = readPoints(f, "coins", Space::Map, 0, kMaxCoins);
  // Blocks and switches keep separate name lists, so a block and a switch may share a name.
  std::vector<std::string> blocks;
  const std::size_t blockCount = listSize(f, "blocks", kMaxBlocks);
  for (std::size_t i = 0; i < blockCount; ++i)
    area.blocks.push_back(readBlock(f.element("blocks", i), vehicles, blocks));
  std::vector<std::string> switches;
  const std::size_t switchCount = listSize(f, "blockSwitches", kMaxBlocks);
  for (std::size_t i = 0; i < switchCount; ++i)
    area.switches.push_back(readSwitch(f.element("blockSwitches", i), switches));
  // Must follow both loops: a switch may name a next that stands later in the file.
  checkNames(f, area, blocks, switches);
  return area;
}

}  // namespace

bool FreeDriving::isSomeonesNext(std::string_view name) const {
  // A switch without a next never matches, as an empty optional is unequal to a name.
  return std::any_of(switches.begin(), switches.end(),
                     [name](const BlockSwitch& gate) { return gate.next == name; });
}

std::vector<glm::vec3> FreeDriving::drivingLine() const {
  std::vector<glm::vec3> line;
  for (const RoutePoint& point : checkpoints) line.push_back(point.volume.pose.position);
  return line;
}

std::vector<FreeDriving> parseFreeDriving(std::string_view json, const std::string& file,
                                          std::size_t vehicles) {
  nlohmann::json document = parseJson(json, file);
  JsonFields root(file, document);
  root.onlyKeys({"environments"});
  std::vector<FreeDriving> areas;
  // A missing list counts as 0 and gives no areas.
  const std::size_t count = listSize(root, "environments", 3);
  for (std::size_t i = 0; i < count; ++i) {
    JsonFields entry = root.element("environments", i);
    FreeDriving area = readArea(entry, vehicles);
    for (const FreeDriving& other : areas) {
      if (other.environment == area.environment)
        entry.fail("environment", "environment " + std::to_string(area.environment) + " twice");
    }
    areas.push_back(std::move(area));
  }
  return areas;
}

}  // namespace game::content
