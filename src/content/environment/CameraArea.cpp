#include "content/environment/CameraArea.h"

#include "camera/Clock.h"
#include "camera/Helper.h"
#include "camera/IPool.h"
#include "camera/LayerCullingScript.h"
#include "camera/ScreenShotTaker.h"
#include "camera/ShakeManager.h"
#include "camera/SnowController.h"
#include "camera/WeatherEffcetManager.h"
#include "content/builders/Markers.h"
#include "content/environment/Paint.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/packages/vehicle/vehicle_camera.h"

namespace game::content {
namespace {

namespace shake = Tolvane::CameraShake;

constexpr int kSnowEnvironment = 2;
// Close enough to a checkpoint to find it without help.
constexpr float kArrowHideDistance = 12.0f;
// Up to this many shakes at once; two made up front.
constexpr int kShakesWarm = 2;
constexpr int kShakesMax = 6;

void addArrow(engine::GameObject& rig) {
  // Ahead of the camera, over the roof in the chase view.
  engine::GameObject& arrow = addMarker(rig, "Arrow", {.position = {0.0f, 0.3f, 5.5f}});
  auto& helper = arrow.addComponent<Helper>();
  helper.DistanceToHide = kArrowHideDistance;
  addChild(arrow, "Mesh")
      .addComponent<engine::MeshRenderer>("arrow", paint("Arrow", {1.0f, 0.8f, 0.1f, 1.0f}));
}

// The landslide's rumble: strong and rough, in over 0.1 s and out over 1 s.
void landslideProfile(shake::ShakeInfo& info) {
  info.ShakeDuration = 1.1f;
  // Over the shake's life: strong at once, strongest at the end of the fade-in, then dying.
  info.ShakeRange = engine::AnimationCurve{{0.0f, 0.4f}, {0.09f, 0.6f}, {1.0f, 0.0f}};
  info.ShakeRangeWeightX = engine::AnimationCurve{{-1.0f, -1.0f}, {1.0f, 1.0f}};
  info.ShakeRangeWeightY = engine::AnimationCurve{{-1.0f, -0.5f}, {1.0f, 0.5f}};
  info.ShakeRangeWeightZ = engine::AnimationCurve{{-1.0f, -0.2f}, {1.0f, 0.2f}};
  info.MinRotation = glm::vec3(1.0f);
  info.MaxRotation = glm::vec3(3.0f);
}

void addShakes(engine::Scene& scene, engine::Camera& camera) {
  engine::GameObject& root = addRoot(scene, "CameraShake");
  root.addComponent<shake::Clock>();
  auto& manager = root.addComponent<shake::ShakeManager>();
  manager.CameraTarget = &camera;
  landslideProfile(addChild(root, Landslider::kShakeProfile).addComponent<shake::ShakeInfo>());

  auto& pool = addRoot(scene, "ShakePool").addComponent<shake::IPool>();
  shake::IPoolEntry entry;
  entry.Name = "Shake";
  entry.Object = engine::Prefab("ShakeProcessor", [](engine::GameObject& processor) {
    processor.addComponent<shake::ShakeProcessor>();
  });
  entry.MinNumber = kShakesWarm;
  entry.MaxNumber = kShakesMax;
  pool.entries.push_back(std::move(entry));
}

void addSnow(engine::GameObject& rig, engine::Camera& camera) {
  engine::GameObject& curtain = addRoot(rig.scene(), "SnowCurtain");
  auto& snow = curtain.addComponent<SnowController>();
  snow.Camera = &camera;
  engine::GameObject& fall = addChild(curtain, "SnowFall");
  fall.addComponent<engine::ParticleSystem>().play();
  snow.RainFallParticleSystem = &fall;
}

void addWeather(engine::Scene& scene, engine::GameObject& rig) {
  auto& weather = addRoot(scene, "Weather").addComponent<WeatherEffcetManager>();
  weather.clearDaySkyBox = paint("ClearSky", glm::vec4(1.0f), "sky-clear");
  weather.rainyDaySkyBox = paint("RainySky", glm::vec4(1.0f), "sky-rain");
  // The rain falls around the camera; the sun's haze lies over the whole map.
  engine::GameObject& rain = addMarker(rig, "Rain", {.position = {0.0f, 20.0f, 5.0f}});
  rain.addComponent<engine::ParticleSystem>().play();
  weather.rainEffect = &rain;
  engine::GameObject& haze = addChild(weather.gameObject(), "SunHaze");
  haze.addComponent<engine::ParticleSystem>().play();
  weather.clearDayEffect = &haze;
}

}  // namespace

void buildCameras(engine::Scene& scene, int environment, const Play& play) {
  engine::GameObject& rig = play.camera->gameObject();
  auto* camera = rig.getComponent<engine::Camera>();
  rig.addComponent<LayerCullingScript>();
  rig.addComponent<ScreenShotTaker>();
  addArrow(rig);
  // The shakes show on the fixed cameras the cut-ins and the landslide cut to; the
  // vehicle camera places itself, and a shake from a place weighs by its distance.
  addShakes(scene, *camera);
  if (environment == kSnowEnvironment) {
    addSnow(rig, *camera);
  } else {
    addWeather(scene, rig);
  }
}

}  // namespace game::content
