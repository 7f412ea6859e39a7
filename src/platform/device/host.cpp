/*
 * Keeps the package list and the shared texts in one process-wide state behind a mutex. The
 * getters return copies made under the lock, so a caller can go on reading while another thread
 * writes. A callback handed to ProcessReset during static initialisation empties both lists.
 */
#include "platform/device/host.h"

#include <mutex>

#include "platform/core/process_reset.h"

namespace engine {
namespace {

struct HostState {
  std::mutex mutex;
  std::vector<std::string> installed;
  std::vector<std::pair<std::string, std::string>> shared;
};

HostState& state() {
  // Built on first use, so a static initialiser that calls in early still finds it constructed.
  static HostState host;
  return host;
}

const bool registered = ProcessReset::add([] {
  HostState& host = state();
  std::lock_guard lock(host.mutex);
  host.installed.clear();
  host.shared.clear();
});

}  // namespace

std::vector<std::string> Host::installedPackages() {
  (void)registered;
  HostState& host = state();
  std::lock_guard lock(host.mutex);
  return host.installed;
}

void Host::setInstalledPackages(std::vector<std::string> packages) {
  HostState& host = state();
  std::lock_guard lock(host.mutex);
  host.installed = std::move(packages);
}

void Host::shareText(const std::string& subject, const std::string& body) {
  HostState& host = state();
  std::lock_guard lock(host.mutex);
  host.shared.emplace_back(subject, body);
}

std::vector<std::pair<std::string, std::string>> Host::shared() {
  HostState& host = state();
  std::lock_guard lock(host.mutex);
  return host.shared;
}

}  // namespace engine
