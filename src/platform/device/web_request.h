#pragma once
// HTTP(S) GET with a time-out, run off the main thread. The result lands on the main
// thread through the main-thread queue; routines wait for it with co_await wait().
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/subsystem.h"

namespace engine {

struct WebResponse {
  bool ok = false;  // a response arrived (any HTTP status)
  long status = 0;  // HTTP status code, 0 without a response
  std::string body;
  std::string error;  // why there was no response
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  // Only http and https links are fetched; anything else fails without a request.
  static std::shared_ptr<WebRequest> get(std::string url, double timeoutSeconds);

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  const WebResponse& response() const { return response_; }
  // co_await request->wait(): resumes the routine once the response has landed; the
  // wait keeps the request alive.
  RoutineAwaiter wait() const;

 private:
  friend class WebRequests;
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  std::string url_;
  bool done_ = false;  // main thread only
  WebResponse response_;
};

// The worker threads of the running requests; joined as they finish and at shutdown.
class WebRequests final : public Subsystem {
 public:
  ~WebRequests() override;
  void start(std::shared_ptr<WebRequest> request, double timeoutSeconds);
  void endFrame() override;
  // Requests still being fetched; once it reads 0 every answer is in the main-thread queue.
  std::size_t running() const;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::vector<Worker> workers_;
};

}  // namespace engine
