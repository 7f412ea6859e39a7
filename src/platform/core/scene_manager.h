#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// Scene loading by name or build index. A load completes at the end of the frame (of the
// next frame when asked for between frames); an asynchronous one a frame later. A name or
// index that was never registered is a UsageError at once, so the mistake shows where it
// was made.
class SceneManager {
 public:
  static void registerScene(std::string name, int buildIndex, std::function<void(Scene&)> build);
  static void loadScene(std::string_view name);
  static void loadScene(int buildIndex);
  static void loadSceneAsync(std::string_view name);
  static Scene& activeScene();
  static bool isLoading();
};

}  // namespace engine
