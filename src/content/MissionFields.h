#pragma once
// The field readers the parts of the mission files share. Every failure is a DataError
// naming the file, the field and the reason.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/JsonFields.h"
#include "content/MapPlaces.h"

namespace game::content {

// list is the value of key (or of one of its elements, key then naming it).
glm::vec3 readVector(const JsonFields& f, std::string_view key, const nlohmann::json& list,
                     float min, float max);
glm::vec3 readVector(const JsonFields& f, std::string_view key, float min, float max);
// A point on the map: [x, height above the ground, z].
glm::vec3 readMapPoint(const JsonFields& f, std::string_view key, const nlohmann::json& list);
// Between min and max points under key: on the map, or offsets in a set's space.
enum class Space { Map, Set };
std::vector<glm::vec3> readPoints(const JsonFields& f, std::string_view key, Space space,
                                  std::size_t min, std::size_t max);

// A place on the map: "at" [x, height above the ground, z] and a heading in degrees;
// the caller names the object's other keys.
Pose readPlace(const JsonFields& f);
// An object that is only a place.
Pose readPose(const JsonFields& f);
// "at", "heading" and an optional "pitch" (positive looks down), on the map or in a set's
// space.
Pose readCamera(const JsonFields& f, Space space);
Volume readVolume(const JsonFields& f);
RoutePoint readRoutePoint(const JsonFields& f);
std::vector<RoutePoint> readRoutePoints(const JsonFields& f, std::string_view key);

// The number of elements under key when it is there, refused above max; 0 without it.
std::size_t listSize(const JsonFields& f, std::string_view key, std::size_t max);

}  // namespace game::content
