// GET requests against a server on loopback started by the test.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/device/web_request.h"
#include "platform/testkit/world.h"
#include "support/loopback_server.h"

namespace {

using mwtest::LoopbackServer;

// Runs one request inside a routine: start launches fetch, which stores the request and then
// suspends on wait(). Once resumed is true, the test can read the response through request.
struct Fetcher : engine::Behaviour {
  std::string url;
  double timeout = 2.0;
  std::shared_ptr<engine::WebRequest> request;
  bool resumed = false;
  void start() override { startRoutine(fetch()); }
  engine::Routine fetch() {
    request = engine::WebRequest::get(url, timeout);
    co_await request->wait();
    resumed = true;
  }
};

Fetcher& fetcher(engine::testkit::World& world, std::string url, double timeout) {
  // The url and timeout are filled in after addComponent returns. That is early enough because
  // start, which reads them through fetch, doesn't run until a later step.
  auto& f = world.scene().createObject("fetcher").addComponent<Fetcher>();
  f.url = std::move(url);
  f.timeout = timeout;
  return f;
}

// The network answers in wall-clock time, so frames are paced by the real clock.
bool stepUntilResumed(engine::testkit::World& world, const Fetcher& f) {
  // Caps the wait well above the longest request timeout used here, 2 s, so a routine that never
  // resumes fails the test and doesn't hang it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!f.resumed && std::chrono::steady_clock::now() < deadline) {
    // Without the pause the loop would race through frames while the network had no time to
    // answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.step();
  }
  return f.resumed;
}

TEST(WebRequestTest, ARoutineResumesWithTheResponse) {
  LoopbackServer server("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
  engine::testkit::World world;
  engine::Time::setTimeScale(0.001f);  // real-time work goes on while the game is paused
  Fetcher& f = fetcher(world, server.url(), 2.0);
  ASSERT_TRUE(stepUntilResumed(world, f));
  EXPECT_TRUE(f.request->response().ok);
  EXPECT_EQ(f.request->response().status, 204);
}

TEST(WebRequestTest, ASilentServerTimesOut) {
  LoopbackServer server("");
  engine::testkit::World world;
  // At 0.3 s the request gives up long before the ten-second cap of the loop, so resuming here
  // comes from the request's own timeout.
  Fetcher& f = fetcher(world, server.url(), 0.3);
  ASSERT_TRUE(stepUntilResumed(world, f));
  EXPECT_FALSE(f.request->response().ok);
  EXPECT_FALSE(f.request->response().error.empty());
}

TEST(WebRequestTest, OnlyWebLinksAreFetched) {
  engine::testkit::World world;
  // A refused link still yields a finished request with a failed response, so the waiting routine
  // resumes as it would after any other failure.
  Fetcher& f = fetcher(world, "file:///etc/passwd", 1.0);
  // Plain steps are enough, since a refusal has no network answer to wait for.
  world.step();
  world.step();
  ASSERT_TRUE(f.resumed);
  EXPECT_FALSE(f.request->response().ok);
  EXPECT_TRUE(f.request->response().body.empty());
}

}  // namespace
