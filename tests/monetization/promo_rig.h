#pragma once
// A small catalogue of promoted games and the promotion objects over it, as the menu
// scene makes them, for the cross-promotion tests.
#include <string>
#include <vector>

#include "content/Promotions.h"
#include "monetization/AdsList.h"
#include "monetization/PromoController.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"

namespace mwtest {

// Games 0 and 2 have a wide picture, 1 and 3 do not.
inline std::vector<game::AdsList> mixedCatalogue() {
  return {
      {"Alpha Haul", "icon/a", "wide/a", "com.example.alpha", "Haul it.", "4.1"},
      {"Bravo Bus", "icon/b", "", "com.example.bravo", "Drive it.", "4.2"},
      {"Charlie Crane", "icon/c", "wide/c", "com.example.charlie", "Lift it.", "4.3"},
      {"Delta Ferry", "icon/d", "", "com.example.delta", "Sail it.", "4.4"},
  };
}

inline std::vector<game::AdsList> squareOnlyCatalogue() {
  auto games = mixedCatalogue();
  for (auto& game : games) game.RectangleIcon.clear();
  return games;
}

// The promotion object with these games and no promotions of the image.
inline game::PromoController& promotionsWith(std::vector<game::AdsList> games) {
  game::content::Promotions promotions;
  promotions.games = std::move(games);
  return *engine::instantiate(promotions.prefab()).getComponent<game::PromoController>();
}

inline std::string storePage(const std::string& package) {
  return "https://play.google.com/store/apps/details?id=" + package;
}

inline std::vector<std::string> openedUrls() { return engine::Application::openedUrls(); }

// The values of every "Ads_Analysis" event so far, the probe's "Net_" results left out.
inline std::vector<std::string> adReports() {
  std::vector<std::string> values;
  for (const auto& event : engine::Analytics::eventsNamed("Ads_Analysis")) {
    const std::string& value = event.parameters.at(0).second;
    if (value.rfind("Net_", 0) != 0) values.push_back(value);
  }
  return values;
}

}  // namespace mwtest
