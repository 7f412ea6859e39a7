/*
 * Reads the optional world sets of a level or free-driving block from JSON into plain structs. For
 * every kind but the coins, readWorldSets goes through readList, which runs that kind's reader on
 * each array element. A reader names the keys it accepts before it takes its fields, and an
 * optional value that is absent stays unset. No state is kept between calls; the vehicle count is
 * handed down for the switch cars alone.
 */
#include "content/WorldSets.h"

#include <string>

#include "content/MissionFields.h"

namespace game::content {
namespace {

constexpr std::size_t kMaxCoins = 200;
constexpr std::size_t kMaxSets = 50;  // of each other kind, per level or block
constexpr float kMinSeconds = 0.5f;
constexpr float kMaxSeconds = 30.0f;
// A scenery car stops this far short of its target, so a nearer one never sets off.
constexpr float kCarStopShort = 2.0f;

// The element type is whatever the reader returns. The read(f) inside decltype is never evaluated,
// so naming the type reads nothing from the document.
template <class Read>
auto readList(const JsonFields& f, std::string_view key, std::size_t max, Read read) {
  using Set = decltype(read(f));
  std::vector<Set> sets;
  const std::size_t count = listSize(f, key, max);
  for (std::size_t i = 0; i < count; ++i) sets.push_back(read(f.element(key, i)));
  return sets;
}

template <class T, class Read>
void readOptional(const JsonFields& f, std::string_view key, std::optional<T>& value, Read read) {
  if (f.has(key)) value = read(key);
}

// The bounds are copied but f is held by reference, so the returned reader must not outlive f. The
// callers here pass it straight to readOptional, which uses it at once.
auto number(const JsonFields& f, float min, float max) {
  return [&f, min, max](std::string_view key) { return f.number(key, min, max); };
}
auto boolean(const JsonFields& f) {
  return [&f](std::string_view key) { return f.boolean(key); };
}

HealthKitSet readHealthKit(const JsonFields& f) {
  f.onlyKeys({"at", "health"});
  HealthKitSet kit;
  kit.at = readMapPoint(f, "at", f.array("at"));
  readOptional(f, "health", kit.health, number(f, 1.0f, 100.0f));
  return kit;
}

WaterSet readWater(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size"});
  WaterSet water;
  water.pose = readPlace(f);
  if (f.has("size")) water.size = readVector(f, "size", 0.5f, 100.0f);
  return water;
}

LandslideSet readLandslide(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "camera", "message", "messageSeconds", "cameraSeconds"});
  LandslideSet slide;
  slide.pose = readPlace(f);
  readOptional(f, "camera", slide.camera, boolean(f));
  readOptional(f, "message", slide.message, boolean(f));
  readOptional(f, "messageSeconds", slide.messageSeconds, number(f, kMinSeconds, kMaxSeconds));
  readOptional(f, "cameraSeconds", slide.cameraSeconds, number(f, kMinSeconds, kMaxSeconds));
  return slide;
}

RampSet readRamp(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "pitch", "camera"});
  RampSet ramp;
  ramp.pose = readPlace(f);
  readOptional(f, "pitch", ramp.pitch, number(f, 1.0f, 45.0f));
  if (f.has("camera")) ramp.camera = readCamera(f.object("camera"), Space::Set);
  return ramp;
}

SwitchCarSet readSwitchCar(const JsonFields& f, std::size_t vehicles) {
  f.onlyKeys({"at", "heading", "vehicle", "car"});
  SwitchCarSet set;
  set.pose = readPlace(f);
  // The cast comes before the subtraction, so an empty catalogue gives an upper bound of -1 that
  // no index meets, not a wrapped unsigned value. With 12 vehicles the range is 0 to 11.
  set.vehicle = f.integer("vehicle", 0, static_cast<int>(vehicles) - 1);
  if (f.has("car")) {
    JsonFields car = f.object("car");
    car.onlyKeys({"at", "heading"});
    // The position is relative to the set, so it is bounded by kSetReach and not by the map. The
    // heading becomes the turn about y, and the car gets no pitch or roll.
    set.car = Pose{.position = readVector(car, "at", -kSetReach, kSetReach),
                   .euler = {0.0f, car.number("heading", -360.0f, 360.0f), 0.0f}};
  }
  return set;
}

BallsSet readBalls(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "balls", "showFor"});
  BallsSet balls;
  balls.pose = readPlace(f);
  // Leaving the key out keeps the list empty, which selects the builder's own balls. A list that
  // is given needs at least one point, so an empty one can't pass for that default.
  if (f.has("balls")) balls.balls = readPoints(f, "balls", Space::Set, 1, 20);
  if (f.has("showFor")) {
    balls.showFor = f.text("showFor");
    if (balls.showFor->empty()) f.fail("showFor", "names the vehicle that shows the balls");
  }
  return balls;
}

BirdFlockSet readBirdFlock(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "birds"});
  BirdFlockSet flock;
  flock.pose = readPlace(f);
  if (f.has("birds")) flock.birds = readPoints(f, "birds", Space::Set, 1, 30);
  return flock;
}

GlidingBirdsSet readGlidingBirds(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "birds", "speed"});
  GlidingBirdsSet birds;
  birds.pose = readPlace(f);
  if (f.has("birds")) birds.birds = readPoints(f, "birds", Space::Set, 1, 30);
  readOptional(f, "speed", birds.speed, number(f, 0.0f, 5.0f));
  return birds;
}

DeerRun readDeerRun(const JsonFields& f) {
  f.onlyKeys({"path", "speed"});
  DeerRun run;
  // A run needs somewhere to start and somewhere to go, hence at least two points.
  run.path = readPoints(f, "path", Space::Set, 2, 50);
  readOptional(f, "speed", run.speed, number(f, 0.1f, 30.0f));
  return run;
}

DeerSet readDeer(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "runs"});
  DeerSet deer;
  deer.pose = readPlace(f);
  deer.runs = readList(f, "runs", 10, readDeerRun);
  // Deer have no default runs to fall back on, unlike the birds, so a missing list and an empty
  // one are both refused here.
  if (deer.runs.empty()) f.fail("runs", "needs at least one deer");
  return deer;
}

SceneryCarSet readSceneryCar(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "target", "speed", "startAfter"});
  SceneryCarSet car;
  car.pose = readPlace(f);
  car.target = readVector(f, "target", -kSetReach, kSetReach);
  // The target is in the car's own space, so its length is the distance to drive, height included.
  // (0, 0, 2) is exactly 2 and refused; (2, 0, 1) is about 2.24 and passes.
  if (glm::length(car.target) <= kCarStopShort) {
    f.fail("target", "must be more than " + std::to_string(kCarStopShort) +
                         " m away, or the car never sets off");
  }
  readOptional(f, "speed", car.speed, number(f, 0.1f, 40.0f));
  readOptional(f, "startAfter", car.startAfter, number(f, 0.0f, 600.0f));
  return car;
}

WorkerSet readWorker(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "points", "loop", "speed"});
  WorkerSet worker;
  worker.pose = readPlace(f);
  worker.points = readPoints(f, "points", Space::Set, 1, 50);
  readOptional(f, "loop", worker.loop, boolean(f));
  readOptional(f, "speed", worker.speed, number(f, 0.001f, 1.0f));
  return worker;
}

CutInSet readCutIn(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size", "camera", "flash"});
  CutInSet cut;
  cut.volume.pose = readPlace(f);
  // Volume's size is not optional as the water's is, so the default has to be set here, before the
  // key may replace it.
  cut.volume.size = {10.0f, 4.0f, 3.0f};
  if (f.has("size")) cut.volume.size = readVector(f, "size", 0.5f, 100.0f);
  if (f.has("camera")) cut.camera = readCamera(f.object("camera"), Space::Set);
  readOptional(f, "flash", cut.flash, boolean(f));
  return cut;
}

}  // namespace

// Must name the same keys as readWorldSets below, since callers take their known fields from it.
// The count is repeated in the header's declaration and has to change with it; a count larger than
// the list would leave empty keys at the end.
const std::array<std::string_view, 13> kWorldSetKeys{
    "coins",      "healthKits",   "water", "landslides",  "ramps",   "switchCars", "balls",
    "birdFlocks", "glidingBirds", "deer",  "sceneryCars", "workers", "cutIns"};

WorldSets readWorldSets(const JsonFields& f, std::size_t vehicles) {
  WorldSets sets;
  // A minimum of zero makes an empty coin list valid, with the same result as no list.
  if (f.has("coins")) sets.coins = readPoints(f, "coins", Space::Map, 0, kMaxCoins);
  sets.healthKits = readList(f, "healthKits", kMaxSets, readHealthKit);
  sets.water = readList(f, "water", kMaxSets, readWater);
  sets.landslides = readList(f, "landslides", kMaxSets, readLandslide);
  sets.ramps = readList(f, "ramps", kMaxSets, readRamp);
  // readList passes a reader nothing but the element, so the lambda carries the vehicle count
  // along.
  sets.switchCars = readList(f, "switchCars", kMaxSets, [vehicles](const JsonFields& e) {
    return readSwitchCar(e, vehicles);
  });
  sets.balls = readList(f, "balls", kMaxSets, readBalls);
  sets.birdFlocks = readList(f, "birdFlocks", kMaxSets, readBirdFlock);
  sets.glidingBirds = readList(f, "glidingBirds", kMaxSets, readGlidingBirds);
  sets.deer = readList(f, "deer", kMaxSets, readDeer);
  sets.sceneryCars = readList(f, "sceneryCars", kMaxSets, readSceneryCar);
  sets.workers = readList(f, "workers", kMaxSets, readWorker);
  sets.cutIns = readList(f, "cutIns", kMaxSets, readCutIn);
  return sets;
}

}  // namespace game::content
