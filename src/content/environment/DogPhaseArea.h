#pragma once
#include <vector>

#include "content/Catalogue.h"
#include "content/Missions.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace game::content {

struct DogPhase {
  // In a dog mission one entry per dog index, where only the mission's dog is (a scene
  // has one walkable dog, which finds its camera rig when it first appears); otherwise
  // none, so handing control to the vehicle addresses no dog.
  std::vector<engine::Ref<engine::GameObject>> dogs;
  std::vector<engine::Ref<engine::GameObject>> parked;  // DogWalk/Parked<i>, one per vehicle
  engine::Ref<engine::GameObject> rig;                  // the dog's third-person camera
};

// What a dog mission starts with, hidden until the scene's controller places it: a parked
// copy of every vehicle with its entry volume and entry path, and, when the chosen
// mission is a dog mission, its dog with the camera that follows it (DogWalk/Dog). A crane
// mission has no dog walk (its crane loads the dog), so it gets no dog.
DogPhase buildDogPhase(engine::Scene& scene, const Catalogue& catalogue, const Mission* chosen);

}  // namespace game::content
