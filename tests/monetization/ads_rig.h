#pragma once
// The persistent ads object as the menu makes it (scheduler, adapter, mediation and the
// connectivity probe on one object), built in a test world whose probe asks a loopback
// server, and the pumping that carries the network's answers into frames.
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "monetization/AdmobAdListener.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "monetization/VarnAnalysisManager.h"
#include "platform/ads/mobile_ads.h"
#include "platform/testkit/world.h"

namespace mwtest {

inline engine::ads::SimulatedNetwork& network() {
  return engine::ads::SimulatedNetwork::instance();
}

struct AdsParts {
  game::AdsManager& manager;
  game::AdmobAdListener& adapter;
  game::MediationInitialization& mediation;
  game::InternetCheck& probe;
};

// The probe of this world asks `url`; call before anything reads the settings.
inline void probeAt(engine::testkit::World& world, const std::string& url) {
  std::ofstream(world.dataDir() / "settings.json")
      << R"({"connectivityProbe": ")" << url << R"("})";
}

// The ads object with the Android ids "gp-…"; `configure` sets fields before it wakes.
inline AdsParts makeAdsObject(engine::testkit::World& world,
                              const std::function<void(AdsParts&)>& configure = {}) {
  engine::Engine::BuildScope scope(world.engine());
  world.scene().createObject("Analytics").addComponent<game::VarnAnalysisManager>();
  engine::GameObject& object = world.scene().createObject("AdsManager");
  AdsParts parts{object.addComponent<game::AdsManager>(),
                 object.addComponent<game::AdmobAdListener>(),
                 object.addComponent<game::MediationInitialization>(),
                 object.addComponent<game::InternetCheck>()};
  parts.manager.CrossPromotionTemplate =
      engine::Prefab("CrossPromotion", [](engine::GameObject&) {});
  game::AdmobAdListener& a = parts.adapter;
  a.gp_admobAppId = "gp-app";
  a.gp_admobBanner = "gp-banner";
  a.gp_admobStatic = "gp-static";
  a.gp_admobInterstitial = "gp-video";
  a.gp_admobRewarded = "gp-rewarded";
  a.gb_admobNativeBanner = "gp-native";
  a.ios_admobBanner = "ios-banner";
  if (configure) configure(parts);
  return parts;
}

// Frames paced by the wall clock, each after the network has answered what is due.
inline bool pumpUntil(engine::testkit::World& world, const std::function<bool()>& done,
                      double timeoutSeconds = 10.0) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    network().flush();
    world.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

inline void pumpFrames(engine::testkit::World& world, int frames) {
  for (int i = 0; i < frames; ++i) {
    network().flush();
    world.step();
  }
}

// Until the probe has found the internet and the network's start-up has settled.
inline bool online(engine::testkit::World& world) {
  bool found = pumpUntil(world, [] {
    return game::InternetCheck::Instance && game::InternetCheck::Instance->isInternetAvailable;
  });
  pumpFrames(world, 6);
  return found;
}

inline int count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace mwtest
