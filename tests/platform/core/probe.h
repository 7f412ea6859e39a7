/*
 * Gives the lifecycle tests a shared log: probes append to a Journal in the order the engine calls
 * them, and a test reads the lines or takes them.
 */
#pragma once
// A behaviour that records every callback it receives, as "name.callback".
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace mwtest {

class Journal {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Hands over the lines and leaves the journal empty, so a test can discard its setup.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
};

class Probe : public engine::Behaviour {
 public:
  Probe(std::string label, Journal& journal) : label_(std::move(label)), journal_(journal) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

 protected:
  void note(const char* callback) { journal_.add(label_ + "." + callback); }
  std::string label_;
  // Not owned: the journal must outlive the probe, including its onDestroy.
  Journal& journal_;
};

}  // namespace mwtest
