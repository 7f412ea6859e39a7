/*
 * Puts together vehicles, dogs and arches out of simple stretched meshes. Each builder checks its
 * def, makes an unscaled root with group, and adds its parts through addModel, which sets pose,
 * scale and material for one mesh. Part sizes and places are mostly fractions of the def's overall
 * size, so a shape keeps its proportions when that size changes. dogCoat stands apart and only
 * looks up a colour by name. Nothing here adds colliders or bodies.
 */
#include "content/world/Models.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "content/DogKinds.h"
#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"

namespace game::content {
namespace {

constexpr glm::vec4 kGlass{0.14f, 0.19f, 0.24f, 1.0f};
constexpr glm::vec4 kTrim{0.16f, 0.16f, 0.17f, 1.0f};
constexpr glm::vec4 kHeadlamp{1.0f, 0.95f, 0.75f, 1.0f};
constexpr glm::vec4 kNose{0.08f, 0.07f, 0.07f, 1.0f};
constexpr glm::vec4 kTyre{0.12f, 0.12f, 0.13f, 1.0f};

// The root keeps its own scale, so parts beneath it do not stretch one another. The method name
// goes into the DefCheck, so a failure names the builder that was called and not this helper.
engine::GameObject& group(engine::GameObject& parent, std::string name, const char* method) {
  return addChild(parent, std::move(name), DefCheck("Models", method, &parent));
}

// Scales only red, green and blue and keeps alpha: 0.8 by 0.6 gives 0.48, while an alpha of 1
// stays 1.
glm::vec4 darker(glm::vec4 colour, float by) { return {glm::vec3(colour) * by, colour.a}; }

}  // namespace

void check(const ModelDef& def) {
  DefCheck check("ModelDef");
  check.notEmpty("mesh", def.mesh);
  check.positive("size", def.size);
  check.pose("pose", def.pose);
}

engine::MeshRenderer& addModel(engine::GameObject& parent, std::string name, const ModelDef& def) {
  check(def);
  engine::GameObject& model =
      addChild(parent, std::move(name), DefCheck("Models", "addModel", &parent));
  def.pose.applyTo(model.transform());
  // The size is the model's local scale, so an object put beneath the model would be stretched
  // with it. That is why composite shapes place their parts side by side under a group.
  model.transform().setLocalScale(def.size);
  engine::Material look;
  look.colour = def.colour;
  look.mainTexture = def.texture;
  return model.addComponent<engine::MeshRenderer>(def.mesh, std::move(look));
}

void check(const VehicleModelDef& def) {
  DefCheck check("VehicleModelDef");
  check.positive("shape.bodySize", def.shape.bodySize);
  check.finite("shape.bodyCenter", def.shape.bodyCenter);
  check.above("shape.wheelRadius", def.shape.wheelRadius, 0.0f);
}

// Returns the renderers in the order they are added, with the body first: nine parts, or thirteen
// with fixed wheels. The objects under vehicle hold the renderers; the list only points at them.
std::vector<engine::MeshRenderer*> addVehicleModel(engine::GameObject& vehicle, std::string name,
                                                   const VehicleModelDef& def) {
  check(def);
  engine::GameObject& root = group(vehicle, std::move(name), "addVehicleModel");
  const glm::vec3 size = def.shape.bodySize;
  const glm::vec3 centre = def.shape.bodyCenter;
  // The body sits above the wheels' middles, so the wheels show beneath it.
  const float bottom = centre.y - size.y * 0.15f;
  // With a size of 1 and a centre at height 1, the bottom is 0.85 and the top 1.5, so the body
  // drawn is 0.65 high and its middle lies at 1.175, not at the centre given.
  const float top = centre.y + size.y * 0.5f;
  const float bodyHeight = top - bottom;
  const float cabinHeight = size.y * 0.62f;
  // The cabin is 0.36 of the length and shifted forward by 0.08, so it runs from -0.10 to 0.26 of
  // the length about the centre. The bed sides end at -0.12, just behind it.
  const float cabinZ = centre.z + size.z * 0.08f;
  const float front = centre.z + size.z * 0.5f;
  const float back = centre.z - size.z * 0.5f;
  std::vector<engine::MeshRenderer*> parts;
  const auto part = [&](const char* part, const ModelDef& look) {
    parts.push_back(&addModel(root, part, look));
  };
  part("Body", {.size = {size.x * 0.94f, bodyHeight, size.z},
                .colour = def.colour,
                .pose = {.position = {centre.x, bottom + bodyHeight * 0.5f, centre.z}}});
  const glm::vec3 cabinAt{centre.x, top + cabinHeight * 0.5f, cabinZ};
  part("Cabin", {.size = {size.x * 0.84f, cabinHeight, size.z * 0.36f},
                 .colour = darker(def.colour, 0.9f),
                 .pose = {.position = cabinAt}});
  // Slightly wider and longer than the cabin, so the glass stands out of its faces instead of
  // flickering in the same plane. It is only 0.55 as high, which leaves cabin colour above as a
  // roof and below as a sill.
  part("Windows", {.size = {size.x * 0.86f, cabinHeight * 0.55f, size.z * 0.37f},
                   .colour = kGlass,
                   .pose = {.position = cabinAt + glm::vec3(0, cabinHeight * 0.05f, 0)}});
  for (float side : {-1.0f, 1.0f}) {
    // The middle is half the side's height above top, 0.125 against 0.25, so the side stands
    // exactly on the body.
    part(side < 0 ? "BedLeft" : "BedRight",
         {.size = {0.08f, size.y * 0.25f, size.z * 0.38f},
          .colour = darker(def.colour, 0.8f),
          .pose = {.position = {centre.x + side * size.x * 0.43f, top + size.y * 0.125f,
                                back + size.z * 0.19f}}});
    // Centred on the front face, so half of the 0.05 depth shows and the rest is sunk into the
    // body.
    part(side < 0 ? "LampLeft" : "LampRight",
         {.size = {size.x * 0.16f, size.y * 0.14f, 0.05f},
          .colour = kHeadlamp,
          .pose = {.position = {centre.x + side * size.x * 0.3f, top - size.y * 0.14f, front}},
          .texture = "glow"});
  }
  for (float end : {front, back}) {
    // The comparison is exact because end is a copy of front or back. The bumper is 0.14 deep and
    // its middle lies 0.03 outside the end, so it sticks out by 0.10 and is sunk 0.04 into the
    // body.
    part(end == front ? "FrontBumper" : "RearBumper",
         {.size = {size.x * 0.98f, size.y * 0.18f, 0.14f},
          .colour = kTrim,
          .pose = {.position = {centre.x, bottom + size.y * 0.09f,
                                end + (end == front ? 0.03f : -0.03f)}}});
  }
  if (def.fixedWheels) {
    const engine::vehicle::CarBuild& s = def.shape;
    for (float z : {1.0f, -1.0f}) {
      for (float x : {-1.0f, 1.0f}) {
        // Gives WheelFL, WheelFR, WheelRL and WheelRR. The wheels are placed from the root's
        // origin and not from bodyCenter, with the middle one radius up: a radius of 0.35 spans
        // heights 0 to 0.7 and touches the ground.
        const std::string wheel = std::string("Wheel") + (z > 0 ? "F" : "R") + (x < 0 ? "L" : "R");
        part(wheel.c_str(),
             {.mesh = "tyre",
              .size = {0.75f * s.wheelRadius, 2 * s.wheelRadius, 2 * s.wheelRadius},
              .colour = glm::vec4(1.0f),
              .pose = {.position = {x * s.track * 0.5f, s.wheelRadius, z * s.wheelBase * 0.5f}}});
      }
    }
  }
  return parts;
}

void check(const DogModelDef& def) {
  DefCheck check("DogModelDef");
  check.positive("size", def.size);
}

engine::GameObject& addDogModel(engine::GameObject& dog, std::string name, const DogModelDef& def) {
  check(def);
  engine::GameObject& root = group(dog, std::move(name), "addDogModel");
  const glm::vec3 s = def.size;
  const glm::vec4 dark = darker(def.coat, 0.6f);
  // Turns fractions of the dog's size into a position, with x from the middle, y from the ground
  // and z positive towards the head.
  const auto at = [&](float x, float y, float z) { return glm::vec3(x * s.x, y * s.y, z * s.z); };
  // The capsule is turned 90 degrees about x to lie along the dog, so its own y is the length and
  // its own z the height. That is why s.z and s.y change places in the size.
  addModel(root, "Body",
           {.mesh = "capsule",
            .size = {s.x * 0.75f, s.z * 0.72f, s.y * 0.36f},
            .colour = def.coat,
            .pose = {.position = at(0, 0.55f, -0.04f), .euler = {90, 0, 0}}});
  addModel(root, "Head",
           {.mesh = "sphere",
            .size = {s.x * 0.6f, s.y * 0.3f, s.z * 0.28f},
            .colour = def.coat,
            .pose = {.position = at(0, 0.82f, 0.3f)}});
  addModel(root, "Snout",
           {.size = {s.x * 0.3f, s.y * 0.13f, s.z * 0.16f},
            .colour = def.coat,
            .pose = {.position = at(0, 0.76f, 0.42f)}});
  // Pulled back by its own radius, so its tip ends flush with the snout, whose front is at 0.42 +
  // 0.08 = 0.5 of the length. The radius comes from the width, so a fraction of the length could
  // not express it.
  addModel(root, "Nose",
           {.mesh = "sphere",
            .size = glm::vec3(s.x * 0.14f),
            .colour = kNose,
            .pose = {.position = at(0, 0.8f, 0.5f) - glm::vec3(0, 0, s.x * 0.07f)}});
  for (float side : {-1.0f, 1.0f}) {
    // The tilt takes the sign of side, so the two ears mirror each other.
    addModel(root, side < 0 ? "EarLeft" : "EarRight",
             {.size = {s.x * 0.14f, s.y * 0.14f, s.z * 0.06f},
              .colour = dark,
              .pose = {.position = at(side * 0.22f, 0.93f, 0.26f), .euler = {0, 0, side * 20}}});
  }
  for (float z : {0.22f, -0.28f}) {
    for (float x : {-0.24f, 0.24f}) {
      // A leg is 0.48 of the height with its middle at 0.24, so it starts at the ground and ends
      // inside the body, whose underside is at about 0.37.
      addModel(root, std::string("Leg") + (z > 0 ? "F" : "R") + (x < 0 ? "L" : "R"),
               {.mesh = "cylinder",
                .size = {s.x * 0.2f, s.y * 0.48f, s.x * 0.2f},
                .colour = z < 0 ? def.coat : darker(def.coat, 0.92f),
                .pose = {.position = at(x, 0.24f, z)}});
    }
  }
  // The negative turn about x leans the upper end backwards, away from the head.
  addModel(root, "Tail",
           {.mesh = "cylinder",
            .size = {s.x * 0.1f, s.y * 0.34f, s.x * 0.1f},
            .colour = dark,
            .pose = {.position = at(0, 0.78f, -0.44f), .euler = {-40, 0, 0}}});
  return root;
}

// Coat and name are matched by position, so the two lists must keep the same order: the third name
// gives kCoats[2], the white one. A kind that is not listed gets the first coat, tan, and is not
// refused. The array takes its length from the names, so a coat too many does not compile.
glm::vec4 dogCoat(std::string_view kind) {
  static constexpr std::array<glm::vec4, kDogKindNames.size()> kCoats{{
      {0.80f, 0.60f, 0.40f, 1.0f},  // tan
      {0.20f, 0.17f, 0.15f, 1.0f},  // black
      {0.92f, 0.90f, 0.85f, 1.0f},  // white
      {0.55f, 0.33f, 0.18f, 1.0f},  // chestnut
      {0.62f, 0.62f, 0.64f, 1.0f},  // grey
      {0.90f, 0.75f, 0.45f, 1.0f},  // golden
      {0.42f, 0.28f, 0.20f, 1.0f},  // chocolate
  }};
  const auto named = std::find(kDogKindNames.begin(), kDogKindNames.end(), kind);
  return named == kDogKindNames.end()
             ? kCoats[0]
             : kCoats[static_cast<std::size_t>(named - kDogKindNames.begin())];
}

void check(const ArchDef& def) {
  DefCheck check("ArchDef");
  check.finite("width", def.width);
  check.above("width", def.width, 0.0f);
  check.finite("height", def.height);
  check.above("height", def.height, 0.0f);
}

engine::GameObject& addArchModel(engine::GameObject& parent, std::string name, const ArchDef& def) {
  check(def);
  engine::GameObject& root = group(parent, std::move(name), "addArchModel");
  constexpr float kThick = 0.35f;
  const glm::vec4 rim = darker(def.colour, 0.55f);
  // The posts' middles are def.width apart, so the clear gap is narrower by one thickness: a width
  // of 4 leaves 3.65 between them, and less at the feet, which are twice as thick.
  for (float side : {-1.0f, 1.0f}) {
    addModel(root, side < 0 ? "PostLeft" : "PostRight",
             {.mesh = "cylinder",
              .size = {kThick, def.height, kThick},
              .colour = def.colour,
              .pose = {.position = {side * def.width * 0.5f, def.height * 0.5f, 0}},
              .texture = "glow"});
    addModel(root, side < 0 ? "FootLeft" : "FootRight",
             {.mesh = "cylinder",
              .size = {kThick * 2, 0.3f, kThick * 2},
              .colour = rim,
              .pose = {.position = {side * def.width * 0.5f, 0.15f, 0}}});
  }
  // One thickness wider than def.width, so it ends level with the posts' outer sides. It is
  // centred on def.height, so its underside hangs lower by half of 0.49: a height of 3 leaves
  // about 2.75 to pass under.
  addModel(root, "Beam",
           {.size = {def.width + kThick, kThick * 1.4f, kThick},
            .colour = def.colour,
            .pose = {.position = {0, def.height, 0}},
            .texture = "glow"});
  return root;
}

}  // namespace game::content
