/*
 * Builds the view and projection matrices for a camera from its transform and lens settings.
 */
#include "platform/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"
#include "platform/media/camera.h"

namespace engine {

CameraView CameraView::of(const Camera& camera, float aspect) {
  const Transform& transform = camera.transform();
  // Only position and rotation go in, so a scale on the transform cannot stretch the view.
  const glm::mat4 world =
      glm::translate(glm::mat4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
  // Flipping Z makes the camera's forward OpenGL's -Z.
  const glm::mat4 flip = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
  CameraView out;
  // The inverse brings a world point into camera space first, then the flip applies: a point 5
  // units ahead goes from z = 5 to z = -5, where glm::perspective expects it.
  out.view = flip * glm::inverse(world);
  out.projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect > 0 ? aspect : 1.0f,
                                    camera.nearClipPlane(), camera.farClipPlane());
  out.position = transform.position();
  return out;
}

}  // namespace engine
