#pragma once
// Empty objects: scene roots, groups and markers. Each refuses a name that paths could not
// reach: empty, with a '/', or already taken by a sibling.
#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Pose.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace game::content {

// An empty object at the root of scene.
engine::GameObject& addRoot(engine::Scene& scene, std::string name);
// An empty object under parent at its origin: a group of objects or widgets.
engine::GameObject& addChild(engine::GameObject& parent, std::string name);
// An empty object at a pose in parent's space: a start point, a target, a camera spot.
engine::GameObject& addMarker(engine::GameObject& parent, std::string name, Pose pose);

// addChild for the other helpers, whose errors name the helper through check.
engine::GameObject& addChild(engine::GameObject& parent, std::string name, const DefCheck& check);

}  // namespace game::content
