// The start-up probe against a server on loopback.
#include <gtest/gtest.h>

#include "ads_rig.h"
#include "support/loopback_server.h"

using engine::testkit::World;
using mwtest::LoopbackServer;

namespace {

// Probe results share the "Ads_Analysis" event with the ad reports and are told apart by their
// "Net_" prefix; adReports() keeps the other half. The key is the application version, 1.0.0 in a
// world without a settings file.
std::vector<std::string> probeResults() {
  std::vector<std::string> results;
  for (const auto& event : engine::Analytics::eventsNamed("Ads_Analysis")) {
    const std::string* value = event.parameter("1.0.0");
    if (value && value->rfind("Net_", 0) == 0) results.push_back(*value);
  }
  return results;
}

// The argument is the total since the world began, not the number of new results: a test waiting
// for its second probe passes 2.
bool probed(World& world, std::size_t results) {
  return mwtest::pumpUntil(world, [&] { return probeResults().size() >= results; });
}

TEST(InternetCheckTest, OnlyAnAnswerWithoutErrorStatusIsTheInternet) {
  struct Case {
    const char* name;
    // The refused case leaves this empty as well, but its probe goes to another URL and does not
    // reach this server.
    std::string reply;  // empty: the server never answers
    bool refused;
    bool online;
  };
  const Case cases[] = {
      {"200", LoopbackServer::status(200, "OK"), false, true},
      {"404", LoopbackServer::status(404, "Not Found"), false, false},
      {"500", LoopbackServer::status(500, "Internal Server Error"), false, false},
      {"refused", "", true, false},
      {"slower than the time-out", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.reply);
    World world;
    mwtest::probeAt(world, c.refused ? LoopbackServer::refusedUrl() : server.url());
    // Slowed down before the ads object is made, so the 1.0 checked below must have been set by
    // that object.
    engine::Time::setTimeScale(0.5f);
    // The limit is cut to 1 so that the case whose server never answers ends soon.
    auto parts = mwtest::makeAdsObject(
        world, [](mwtest::AdsParts& p) { p.probe.maxInternetCheckTimer = 1; });
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // set back when the probe is made
    ASSERT_TRUE(probed(world, 1));
    // Further frames let a surplus result or a late network start show up before the exact
    // comparisons.
    mwtest::pumpFrames(world, 6);
    EXPECT_EQ(parts.probe.isInternetAvailable, c.online);
    EXPECT_EQ(probeResults(), std::vector<std::string>{c.online ? "Net_True" : "Net_False"});
    EXPECT_TRUE(
        world.logContains(c.online ? "------Internet Available------" : "------No Internet------"));
    // The outcome of the probe decides the start of the ad network: a 404 gives "Net_False" and no
    // "initialize" call, a 200 gives "Net_True" and one.
    EXPECT_EQ(parts.probe.initializeMediation, c.online);
    EXPECT_EQ(mwtest::count(mwtest::network().calls(), "initialize"), c.online ? 1 : 0);
  }
}

TEST(InternetCheckTest, TheNetworkStartsOnceAndASuccessEndsTheProbesStillWaiting) {
  LoopbackServer server(LoopbackServer::status(200, "OK"));
  World world;
  mwtest::probeAt(world, server.url());
  auto parts = mwtest::makeAdsObject(world);
  parts.probe.CheckInternetAvailablity();  // a second probe beside the one made at awake
  ASSERT_TRUE(probed(world, 1));
  mwtest::pumpFrames(world, 6);
  EXPECT_EQ(probeResults().size(), 1u);  // the other probe was stopped

  // This probe succeeds as well, but the network is already running, so "initialize" must still be
  // logged just once.
  parts.probe.CheckInternetAvailablity();
  ASSERT_TRUE(probed(world, 2));
  mwtest::pumpFrames(world, 6);
  EXPECT_EQ(probeResults(), (std::vector<std::string>{"Net_True", "Net_True"}));
  EXPECT_EQ(mwtest::count(mwtest::network().calls(), "initialize"), 1);
  // Three requests stand against two results: the stopped probe had already sent its request but
  // reported nothing.
  EXPECT_EQ(server.requests(), 3);
}

TEST(InternetCheckTest, AFailedProbeLaterKeepsTheNetworkStarted) {
  LoopbackServer server(LoopbackServer::status(200, "OK"));
  World world;
  mwtest::probeAt(world, server.url());
  auto parts = mwtest::makeAdsObject(world);
  ASSERT_TRUE(mwtest::online(world));
  // The same address answers with an error from here on, so only the second probe fails.
  server.setReply(LoopbackServer::status(503, "Service Unavailable"));
  parts.probe.CheckInternetAvailablity();
  ASSERT_TRUE(probed(world, 2));
  // The failure clears this flag alone; the two checked next record that the network was started
  // and must stay set.
  EXPECT_FALSE(parts.probe.isInternetAvailable);
  EXPECT_TRUE(parts.mediation.isMediationInitialized);
  EXPECT_TRUE(parts.probe.initializeMediation);
}

}  // namespace
