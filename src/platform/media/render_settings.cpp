/*
 * Reads and writes the scene's look through static calls, each of which looks up the running
 * engine's RenderSettings afresh.
 */
#include "platform/media/render_settings.h"

#include "platform/core/engine.h"

namespace engine {

RenderSettings& RenderSettings::self() { return Engine::require().system<RenderSettings>(); }

// The reference points into the subsystem, so a later setSkybox() changes what its holder sees.
const Material& RenderSettings::skybox() { return self().skybox_; }
void RenderSettings::setSkybox(Material sky) { self().skybox_ = std::move(sky); }
glm::vec4 RenderSettings::ambientLight() { return self().ambientLight_; }
void RenderSettings::setAmbientLight(glm::vec4 colour) { self().ambientLight_ = colour; }
bool RenderSettings::fog() { return self().fog_; }
void RenderSettings::setFog(bool on) { self().fog_ = on; }
glm::vec4 RenderSettings::fogColour() { return self().fogColour_; }
void RenderSettings::setFogColour(glm::vec4 colour) { self().fogColour_ = colour; }
float RenderSettings::fogDensity() { return self().fogDensity_; }
// Stored as given; no range is applied here.
void RenderSettings::setFogDensity(float density) { self().fogDensity_ = density; }

}  // namespace engine
