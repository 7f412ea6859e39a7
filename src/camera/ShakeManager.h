#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "camera/Clock.h"
#include "camera/ClockTarget.h"
#include "camera/ShakeInfo.h"
#include "camera/ShakeProcessor.h"
#include "camera/ShakeResult.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"

namespace Tolvane::CameraShake {

// Starts, pauses and stops named shakes and, once a frame, folds the running ones into
// one result for the camera. The profiles are the ShakeInfos under its object; the
// processors come from the pool entry "Shake".
class ShakeManager : public ClockTarget {
 public:
  // The running processors of one profile, in the order they were started.
  struct ProcessorList {
    std::string name;
    std::vector<engine::Ref<ShakeProcessor>> processors;
  };

  static inline engine::Ref<ShakeManager> I;
  engine::Ref<engine::Camera> CameraTarget;  // the main camera when not set
  CameraShake::ShakeResult ShakeResult;      // reused every frame
  std::vector<engine::Ref<ShakeInfo>> ShakeInfos;
  std::map<std::string, engine::Ref<ShakeInfo>, std::less<>> ShakeInfoDict;
  // By profile name, in the order the names were first used.
  std::vector<ProcessorList> ShakeProcessors;
  engine::Ref<Clock> ShakeClock;  // the Clock on this object when not set

  void awake() override;
  void start() override;
  void lateUpdate() override;

  // Valid until the next call. The shakes move on once a frame however many fixed
  // cameras ask, and when none does (lateUpdate asks then).
  CameraShake::ShakeResult& UpdateAndGetShakeResult();

  // Null, with an error line, for an unknown profile; null when the pool is exhausted.
  ShakeProcessor* AddShake(const std::string& shakeInfoName);
  ShakeProcessor* AddShake(glm::vec3 position, const std::string& shakeInfoName);
  void RemoveShake(ShakeProcessor& shakeProcessor);

  void Stop();
  void Pause() override;
  void Continue() override;
  void SetPaused(bool paused);
  void Stop(std::string_view shakeInfoName);
  void Pause(std::string_view shakeInfoName);
  void Continue(std::string_view shakeInfoName);
  void SetPaused(std::string_view shakeInfoName, bool paused);

 private:
  ShakeInfo* profile(const std::string& shakeInfoName) const;
  ShakeProcessor* startShake(ShakeInfo& info, const std::string& shakeInfoName);
  ProcessorList& listFor(const std::string& shakeInfoName);
  template <class Fn>
  void forEachRunning(Fn&& fn);
  template <class Fn>
  void forEachRunning(std::string_view shakeInfoName, Fn&& fn);

  int foldedFrame_ = -1;  // the frame the result was last folded in
};

}  // namespace Tolvane::CameraShake
