/*
 * Builds two JSON documents, one of missions and one of free driving, that tests read as they
 * stand or change until one field is wrong. Each function parses its text anew on every call and
 * returns the result by value, so a change made in one test can't reach another. The vehicle count
 * is passed to the parser along with a document, and the vehicle numbers in the text stay below
 * it. The tests find entries by index, so reordering a list here changes what they look at.
 */
#pragma once
// Small missions with every kind of world set, for the schema and the scenes built from it:
// level 1 a clip-crane mission holding one set of each kind, level 2 a short survival run,
// level 3 a pick-up mission with a coin on the way, level 4 a working-crane mission with a coin of
// its own, level 5 a lap race with the finish gate. Levels 1 and 4 share environment 1.
#include <string>

#include <nlohmann/json.hpp>

namespace mission_sets {

// Vehicles are counted from 0, so 0 to 4 exist. The missions below use 0 and 1, and a test writes
// 5 to be just past the end.
inline constexpr std::size_t kVehicles = 5;

// Levels stand in order, so level n is at index n - 1 and errors in level 1 are named missions[0].
// Some fields of level 1 are left out on purpose: the crane's cameras, the landslide's message,
// the ramp's camera and the list of balls must all read as not given. The crane stands 30 from the
// start, and a test moves it to 5 to have it refused.
inline nlohmann::json missions() {
  return nlohmann::json::parse(R"({"missions": [
  {"level": 1, "environment": 1, "kind": "crane", "time": 120, "timed": false,
   "cargo": {"kind": "Fila_SV_IP_MX", "tolerance": 2}, "vehicle": 0, "dog": 0,
   "start": {"at": [0, 0, -200], "heading": 0},
   "crane": {"type": "clip", "at": [30, 0, -200], "heading": -90, "use": [true, false, true]},
   "finish": {"at": [0, 0, -100], "heading": 0, "revive": {"at": [0, 0, -100], "heading": 0}},
   "introCameras": [{"at": [0, 8, -215], "heading": 0, "pitch": 20}],
   "coins": [[0, 1, -190], [0, 1, -185]],
   "healthKits": [{"at": [3, 0, -185], "health": 40}],
   "water": [{"at": [70, 0, -150], "heading": 0, "size": [10, 2, 10]}],
   "landslides": [{"at": [-70, 0, -150], "heading": 0, "camera": false}],
   "ramps": [{"at": [-70, 0, -100], "heading": 0, "pitch": 15}],
   "switchCars": [{"at": [70, 0, -100], "heading": 0, "vehicle": 1}],
   "balls": [{"at": [70, 0, -50], "heading": 0, "showFor": "Vehicle1"}],
   "birdFlocks": [{"at": [-70, 0, -50], "heading": 0}],
   "glidingBirds": [{"at": [0, 0, -50], "heading": 0, "speed": 0.2}],
   "deer": [{"at": [-30, 0, -20], "heading": 0, "runs": [{"path": [[0, 0, 5], [0, 0, 15]]}]}],
   "sceneryCars": [{"at": [30, 0, -20], "heading": 0, "target": [0, 0, 20], "startAfter": 1}],
   "workers": [{"at": [0, 0, -20], "heading": 0, "points": [[0, 0, 0], [4, 0, 0]]}],
   "cutIns": [{"at": [0, 0, -150], "heading": 0, "flash": false}]},
  {"level": 2, "environment": 2, "kind": "survival", "time": 3, "timed": true,
   "cargo": {"kind": "Fila_SV_IP_MX", "tolerance": 2}, "vehicle": 0, "dog": 1,
   "start": {"at": [-100, 0, -150], "heading": 0},
   "finish": {"at": [-100, 0, 100], "heading": 0, "revive": {"at": [-100, 0, 100], "heading": 0}}},
  {"level": 3, "environment": 3, "kind": "pickup", "time": 120, "timed": true,
   "cargo": {"kind": "tatrasheepdog_sv_ip_mx", "tolerance": 3}, "vehicle": 0, "dog": 2,
   "start": {"at": [0, 0, -150], "heading": 0},
   "pickPoints": [{"at": [0, 0, -120], "heading": 0, "revive": {"at": [0, 0, -120], "heading": 0}}],
   "finish": {"at": [0, 0, -80], "heading": 0, "revive": {"at": [0, 0, -80], "heading": 0}},
   "coins": [[0, 1, -135]]},
  {"level": 4, "environment": 1, "kind": "crane", "time": 120, "timed": false,
   "cargo": {"kind": "Dalmatian_SV_IP_MX", "tolerance": 2}, "vehicle": 1, "dog": 3,
   "start": {"at": [0, 0, 100], "heading": 0},
   "crane": {"type": "working", "at": [-30, 0, 100], "heading": 90, "use": [false, true, false]},
   "finish": {"at": [0, 0, 200], "heading": 0, "revive": {"at": [0, 0, 200], "heading": 0}},
   "coins": [[0, 1, 110]]},
  {"level": 5, "environment": 2, "kind": "laps", "time": 300, "timed": false,
   "cargo": {"kind": "Fila_SV_IP_MX", "tolerance": 3}, "vehicle": 0, "dog": 1,
   "start": {"at": [0, 0, -40], "heading": 90},
   "pickPoints": [
     {"at": [40, 0, -40], "heading": 90, "revive": {"at": [40, 0, -40], "heading": 90}},
     {"at": [-40, 0, 40], "heading": -90, "revive": {"at": [-40, 0, 40], "heading": -90}}],
   "laps": {"laps": 3, "line": {"at": [-20, 0, -40], "heading": 90},
            "arming": {"at": [0, 0, 40], "heading": -90}},
   "finishGate": true}
]})");
}

// The names tie the parts together: on and off must name blocks of the same area, and next must
// name one of its switches. ToSouth at z 60 shows South, hides North and hands over to ToNorth;
// ToNorth at z -60 turns the blocks back and names no next. Only South is marked inactive.
inline nlohmann::json freeDriving() {
  return nlohmann::json::parse(R"({"environments": [
  {"environment": 1,
   "checkpoints": [{"at": [0, 0, 40], "heading": 0, "revive": {"at": [0, 0, 42], "heading": 0}}],
   "coins": [[0, 1, 20]],
   "blocks": [{"name": "North", "coins": [[0, 1, 80]]},
              {"name": "South", "active": false, "coins": [[0, 1, -80]]}],
   "blockSwitches": [
     {"name": "ToSouth", "at": [0, 0, 60], "heading": 0, "on": ["South"], "off": ["North"],
      "next": "ToNorth"},
     {"name": "ToNorth", "at": [0, 0, -60], "heading": 180, "on": ["North"], "off": ["South"]}]}
]})");
}

}  // namespace mission_sets
