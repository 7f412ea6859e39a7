#include "content/world/Models.h"

#include <string>
#include <utility>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"

namespace game::content {

void check(const ModelDef& def) {
  DefCheck check("ModelDef");
  check.notEmpty("mesh", def.mesh);
  check.positive("size", def.size);
  check.pose("pose", def.pose);
}

engine::MeshRenderer& addModel(engine::GameObject& parent, std::string name, const ModelDef& def) {
  check(def);
  engine::GameObject& model =
      addChild(parent, std::move(name), DefCheck("Models", "addModel", &parent));
  def.pose.applyTo(model.transform());
  model.transform().setLocalScale(def.size);
  engine::Material look;
  look.colour = def.colour;
  return model.addComponent<engine::MeshRenderer>(def.mesh, std::move(look));
}

}  // namespace game::content
