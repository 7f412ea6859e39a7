// GET requests against a server on loopback started by the test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/device/web_request.h"
#include "platform/testkit/world.h"

namespace {

// Answers each connection with `reply` (or holds it silently when reply is empty).
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 4);
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    thread_.join();
  }
  std::string url(const char* path = "/probe") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[1024];
      (void)::recv(client, buffer, sizeof buffer, 0);
      if (!reply_.empty()) (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      while (reply_.empty() && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ::close(client);
    }
  }
  std::string reply_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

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
  auto& f = world.scene().createObject("fetcher").addComponent<Fetcher>();
  f.url = std::move(url);
  f.timeout = timeout;
  return f;
}

// The network answers in wall-clock time, so frames are paced by the real clock.
bool stepUntilResumed(engine::testkit::World& world, const Fetcher& f) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!f.resumed && std::chrono::steady_clock::now() < deadline) {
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
  Fetcher& f = fetcher(world, server.url(), 0.3);
  ASSERT_TRUE(stepUntilResumed(world, f));
  EXPECT_FALSE(f.request->response().ok);
  EXPECT_FALSE(f.request->response().error.empty());
}

TEST(WebRequestTest, OnlyWebLinksAreFetched) {
  engine::testkit::World world;
  Fetcher& f = fetcher(world, "file:///etc/passwd", 1.0);
  world.step();
  world.step();
  ASSERT_TRUE(f.resumed);
  EXPECT_FALSE(f.request->response().ok);
  EXPECT_TRUE(f.request->response().body.empty());
}

}  // namespace
