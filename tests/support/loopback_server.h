/*
 * Binds a port the system picks, then accepts connections one at a time on its own thread until
 * the destructor stops it. The test thread shares the reply with that thread under a mutex, and
 * the stop flag and the counter through atomics. A held connection occupies the single thread, so
 * later ones wait in the listen queue.
 */
#pragma once
// A web server on loopback for web requests and the connectivity probe: answers every request with
// one canned reply, or holds it unanswered (reply empty), and counts the requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace mwtest {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the system for a free one; getsockname below reads back which
    // it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 8);
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the listening socket at once.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // Set first so that a held connection leaves its wait loop; the shutdown then wakes a blocked
    // accept, and join can return.
    stop_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // The length of 2 is that of the body "ok" and has to change with it.
  static std::string status(int code, const char* reason) {
    return "HTTP/1.1 " + std::to_string(code) + " " + reason +
           "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int requests() const { return requests_; }
  // Applies to replies taken from now on. A connection already held keeps its empty copy and stays
  // held.
  void setReply(std::string reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }

  // An address where nothing listens: a port that was free a moment ago.
  static std::string refusedUrl() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  }

 private:
  void serve() {
    while (!stop_) {
      int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) return;
      // Counted on accept, before anything is read, so a held request shows up in requests() too.
      ++requests_;
      char buffer[2048];
      (void)::recv(client, buffer, sizeof buffer, 0);
      std::string reply = currentReply();
      if (!reply.empty()) (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      while (reply.empty() && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ::close(client);
    }
  }
  std::string currentReply() {
    std::lock_guard lock(mutex_);
    return reply_;
  }
  std::mutex mutex_;
  std::string reply_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace mwtest
