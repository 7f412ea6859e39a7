/*
 * Fills the Effects root from three constant tables: scrolling strips, swinging boards and still
 * props. Each row becomes a marker stood on the ground with a mesh and, if it moves, a component
 * that drives the movement. New scenery of a known kind needs just a new row, as buildEffects
 * walks the tables whole.
 */
#include "content/environment/EffectsArea.h"
#include "camera/Rotator.h"
#include "camera/UVScroll.h"
#include "content/builders/Markers.h"
#include "content/environment/Paint.h"
#include "content/world/WheelEffects.h"
#include "platform/media/mesh_renderer.h"

namespace game::content {
namespace {

struct ScrollDef {
  const char* name;
  Pose pose;
  const char* texture;
  glm::vec2 speed;  // texture widths per second
};

struct SwingDef {
  const char* name;
  Pose pose;
  float angle;   // degrees either side
  float period;  // seconds per radian
};

struct PropDef {
  const char* name;
  Pose pose;
  const char* mesh;
  int layer;
};

// The y of each position is a height above the land, not a world height. Where the surface is at
// 2, a strip with y 0.05 ends up at 2.05, just clear of the ground it would otherwise coincide
// with.
const ScrollDef kScrolling[] = {
    {"Stream", {.position = {-60.0f, 0.05f, -90.0f}, .euler = {0, 30, 0}}, "water", {0.0f, 0.4f}},
    {"Waterfall",
     {.position = {140.0f, 6.0f, 60.0f}, .euler = {-80, 0, 0}},
     "water",
     {0.0f, -1.2f}},
    {"MudRun", {.position = {40.0f, 0.05f, 120.0f}, .euler = {0, -45, 0}}, "mud", {0.05f, 0.1f}},
};

// A full swing is two pi radians, so a period of 0.6 takes about 3.8 seconds.
const SwingDef kSwinging[] = {
    {"InnSign", {.position = {12.0f, 3.0f, -180.0f}}, 12.0f, 0.6f},
    {"Lantern", {.position = {-90.0f, 3.5f, -140.0f}, .euler = {0, 90, 0}}, 8.0f, 0.4f},
    {"FarmSign", {.position = {70.0f, 3.0f, -30.0f}, .euler = {0, 180, 0}}, 15.0f, 0.8f},
};

const PropDef kProps[] = {
    {"TreeLineNorth", {.position = {0.0f, 0.0f, 190.0f}}, "tree-line", kFarSceneryLayer},
    {"TreeLineWest",
     {.position = {-190.0f, 0.0f, 0.0f}, .euler = {0, 90, 0}},
     "tree-line",
     kFarSceneryLayer},
    {"FencePosts", {.position = {20.0f, 0.0f, -160.0f}}, "fence", kSmallPropLayer},
    {"Crates", {.position = {-110.0f, 0.0f, -150.0f}}, "crates", kSmallPropLayer},
};

// Works on its own copy of the pose, so the constant row is untouched; the rotation passes through
// unchanged.
Pose standing(const Ground& ground, Pose pose) {
  pose.position = ground.onGround(pose.position);
  return pose;
}

void addScrolling(engine::GameObject& root, const Ground& ground, const ScrollDef& def) {
  engine::GameObject& strip = addMarker(root, def.name, standing(ground, def.pose));
  strip.addComponent<engine::MeshRenderer>("quad", paint(def.name, glm::vec4(1.0f), def.texture));
  auto& scroll = strip.addComponent<UVScroll>();
  scroll.scrollSpeed_X = def.speed.x;
  scroll.scrollSpeed_Y = def.speed.y;
}

void addSwinging(engine::GameObject& root, const Ground& ground, const SwingDef& def) {
  // The post stands; the board hangs from it and swings.
  engine::GameObject& post = addMarker(root, def.name, standing(ground, def.pose));
  // The mesh, the layer and the Rotator all go on this child, so the swing leaves the post's
  // grounded pose alone and the draw distance applies to the object that is drawn.
  engine::GameObject& board = addChild(post, "Board");
  board.setLayer(kSwingingPropLayer);
  board.addComponent<engine::MeshRenderer>("sign", paint(def.name));
  auto& swing = board.addComponent<Rotator>();
  swing._Angle = def.angle;
  swing._Period = def.period;
}

void addProp(engine::GameObject& root, const Ground& ground, const PropDef& def) {
  engine::GameObject& prop = addMarker(root, def.name, standing(ground, def.pose));
  prop.setLayer(def.layer);
  prop.addComponent<engine::MeshRenderer>(def.mesh, paint(def.name));
}

}  // namespace

void buildEffects(engine::Scene& scene, const Ground& ground) {
  engine::GameObject& root = addRoot(scene, "Effects");
  for (const ScrollDef& def : kScrolling) addScrolling(root, ground, def);
  for (const SwingDef& def : kSwinging) addSwinging(root, ground, def);
  for (const PropDef& def : kProps) addProp(root, ground, def);
  // Every vehicle's wheels, the player's and the opponents', leave their marks here.
  addSkidMarkManager(root);
}

}  // namespace game::content
