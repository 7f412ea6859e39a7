#pragma once

namespace game {

// Which back end receives the ad events; only the engine's service is wired.
enum class AnalyticsType : int { ENGINE = 0, FIREBASE = 1, FACEBOOK = 2, NONE = 3 };

}  // namespace game
