/*
 * Runs each GET on its own worker thread and delivers the answer on the main thread.
 * WebRequest::get refuses other schemes at once, or passes the request to WebRequests::start,
 * whose worker fetches into a local response and posts a task that fills the request and then sets
 * done_. Routines in wait() watch that flag, while endFrame joins the workers that have finished.
 */
#include "platform/device/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/engine.h"

namespace engine {
namespace {

void initialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this for each piece of the body, so it appends; returning any count but the one
// received would abort the transfer.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

bool isWebLink(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

WebResponse fetch(const std::string& url, double timeoutSeconds) {
  WebResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "cannot start a request";
    return response;
  }
  // curl takes a time-out of 0 as no limit, so the value is held to at least 1 ms and rounded up:
  // 0 seconds becomes 1, 2.5 becomes 2500.
  auto timeoutMs = static_cast<long>(std::ceil(std::max(timeoutSeconds, 0.001) * 1000.0));
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed, so their targets need the same scheme limit as the first URL.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
  CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
    // A transfer that breaks off midway may have left part of a body; a failed response carries
    // only its error.
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  response.ok = true;
  return response;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::get(std::string url, double timeoutSeconds) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
  if (!isWebLink(request->url_)) {
    request->done_ = true;
    request->response_.error = "only http and https links are fetched";
    return request;
  }
  Engine::require().system<WebRequests>().start(request, timeoutSeconds);
  return request;
}

RoutineAwaiter WebRequest::wait() const {
  return waitUntil([self = shared_from_this()] { return self->done_; });
}

WebRequests::~WebRequests() {
  for (Worker& worker : workers_) worker.thread.join();  // each ends within its time-out
}

void WebRequests::start(std::shared_ptr<WebRequest> request, double timeoutSeconds) {
  initialiseCurl();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // Copied before the request is moved into the thread, so that the worker has a URL of its own to
  // read.
  std::string url = request->url_;
  std::thread thread([request = std::move(request), url, timeoutSeconds, finished]() mutable {
    WebResponse response = fetch(url, timeoutSeconds);
    // Only the main thread touches the request object.
    MainThreadQueue::post([request, response = std::move(response)]() mutable {
      request->response_ = std::move(response);
      request->done_ = true;
    });
    // Set only after the post, so a reader that sees true with acquire knows the answer is already
    // queued; running() relies on this order.
    finished->store(true, std::memory_order_release);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

std::size_t WebRequests::running() const {
  return static_cast<std::size_t>(
      std::count_if(workers_.begin(), workers_.end(),
                    [](const Worker& w) { return !w.finished->load(std::memory_order_acquire); }));
}

void WebRequests::endFrame() {
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.finished->load(std::memory_order_acquire)) return false;
    // The flag is the worker's last step, so this join hardly waits. It must come before the
    // erase, because destroying a joinable std::thread terminates the program.
    worker.thread.join();
    return true;
  });
}

}  // namespace engine
