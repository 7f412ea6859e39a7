/*
 * Lays mud patches on the ground and slows the bodies that drive through them. For each patch,
 * buildMud creates a trigger box, hangs a MudDrag on it and gives it a disc mesh shaped to the
 * surface function. MudDrag then lives off the enter and exit callbacks: the first collider of a
 * body raises its drag and the last one to leave restores it, with held_ carrying the count
 * between the two.
 */
#include "content/places/Mud.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/builders/Markers.h"
#include "content/builders/Triggers.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game::content {
namespace {

constexpr int kRimPoints = 20;
constexpr float kLift = 0.04f;  // above the ground, under the road ribbons' 6 cm

// A disc that follows the ground: a centre, two rings, in the patch's space.
std::shared_ptr<const engine::TriangleMesh> patchMesh(
    const MudPatch& patch, const std::function<float(glm::vec2)>& surface, float base) {
  auto mesh = std::make_shared<engine::TriangleMesh>();
  auto vertex = [&](glm::vec2 offset) {
    const glm::vec2 p = patch.at + offset;
    // Heights are stored relative to base because the object itself stands at base; surface is
    // sampled at the map position, not the offset.
    mesh->vertices.emplace_back(offset.x, surface(p) + kLift - base, offset.y);
  };
  vertex({0, 0});
  for (float ring : {0.5f, 1.0f}) {
    for (int k = 0; k < kRimPoints; ++k) {
      const float angle = 6.2831853f * static_cast<float>(k) / kRimPoints;
      vertex(ring * patch.radius * glm::vec2(std::sin(angle), std::cos(angle)));
    }
  }
  // Vertex 0 is the centre, so ring 0 takes 1 to 20 and ring 1 takes 21 to 40. The modulo closes
  // the circle: ringAt(0, 20) is 1 again.
  auto ringAt = [](int ring, int k) {
    return static_cast<std::uint32_t>(1 + ring * kRimPoints + (k % kRimPoints));
  };
  for (int k = 0; k < kRimPoints; ++k) {
    // Wound so the faces look up (the points run clockwise seen from above).
    mesh->indices.insert(mesh->indices.end(), {0u, ringAt(0, k), ringAt(0, k + 1)});
    mesh->indices.insert(mesh->indices.end(), {ringAt(0, k), ringAt(1, k), ringAt(1, k + 1),
                                               ringAt(0, k), ringAt(1, k + 1), ringAt(0, k + 1)});
  }
  return mesh;
}

}  // namespace

// Drops entries whose body is gone before searching, so a null body matches nothing. The erase
// moves elements, so pointers from an earlier call are no longer valid.
MudDrag::Held* MudDrag::find(engine::Rigidbody* body) {
  std::erase_if(held_, [](const Held& h) { return !h.body; });
  for (Held& h : held_) {
    if (h.body.get() == body) return &h;
  }
  return nullptr;
}

void MudDrag::onTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body || body->isKinematic()) return;
  if (Held* held = find(body)) {
    ++held->colliders;
    return;
  }
  // The drag is saved before it is raised: a body with 0.1 goes to 0.35 under the default and
  // returns to 0.1.
  held_.push_back({.body = body, .colliders = 1, .ownDrag = body->drag()});
  body->setDrag(body->drag() + drag);
}

void MudDrag::onTriggerExit(engine::Collider& other) {
  Held* held = find(other.attachedRigidbody());
  if (!held || --held->colliders > 0) return;
  held->body->setDrag(held->ownDrag);
  held_.erase(held_.begin() + (held - held_.data()));
}

void buildMud(engine::GameObject& parent, const std::vector<MudPatch>& patches,
              const std::function<float(glm::vec2)>& surface, glm::vec4 colour) {
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const MudPatch& patch = patches[i];
    const float base = surface(patch.at);
    // For a radius of 5 the side is about 7.07, so the box's corners touch the rim and no trigger
    // reaches outside the drawn mud.
    const float across = 2.0f * patch.radius / std::sqrt(2.0f);  // the square inside the disc
    engine::BoxCollider& trigger =
        addTrigger(parent, "Mud" + std::to_string(i + 1),
                   {.size = {across, 3.0f, across},
                    .center = {0, 1.0f, 0},
                    .pose = {.position = {patch.at.x, base, patch.at.y}}});
    engine::GameObject& mud = trigger.gameObject();
    mud.addComponent<MudDrag>();
    engine::Material look;
    look.colour = colour;
    mud.addComponent<engine::MeshRenderer>(std::string(), std::move(look))
        .setCustomMesh(patchMesh(patch, surface, base));
  }
}

}  // namespace game::content
