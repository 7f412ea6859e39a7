/*
 * Probes the connection when the object awakes and again on each request, and reports every
 * finished probe to analytics. The first success also starts the ad network through the
 * MediationInitialization on the same object. A later probe that fails turns isInternetAvailable
 * back to false but leaves the network started.
 */
#include "monetization/InternetCheck.h"

#include "monetization/MediationInitialization.h"
#include "platform/ads/analytics.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/device/web_request.h"

namespace game {

void InternetCheck::awake() {
  Instance = this;
  engine::Time::setTimeScale(1.0f);
  CheckInternetAvailablity();
}

void InternetCheck::CheckInternetAvailablity() { startRoutine(probe()); }

engine::Routine InternetCheck::probe() {
  auto request = engine::WebRequest::get(engine::Settings::getString("connectivityProbe"),
                                         maxInternetCheckTimer);
  co_await request->wait();
  const engine::WebResponse& response = request->response();
  // An error status counts as no internet: a captive portal answers too.
  if (!response.ok || response.status >= 400) {
    engine::Debug::log("------No Internet------");
    isInternetAvailable = false;
  } else {
    found();
  }
  // Comes after found(), so the event carries this probe's own result.
  engine::Analytics::customEvent(
      "Ads_Analysis",
      {{engine::Application::version(), isInternetAvailable ? "Net_True" : "Net_False"}});
}

void InternetCheck::found() {
  isInternetAvailable = true;
  engine::Debug::log("------Internet Available------");
  stopAllRoutines();  // the other probes; this one finishes its step
  // Later successes stop here, so the network is not started twice.
  if (initializeMediation) return;
  auto* mediation = gameObject().getComponent<MediationInitialization>();
  if (!mediation) {
    engine::throwUsage("InternetCheck", "probe", &gameObject(),
                       "no MediationInitialization on the same object");
  }
  mediation->InitializeAdmobMediation();
  // Set after the call, so if starting throws, the next successful probe tries again.
  initializeMediation = true;
}

}  // namespace game
