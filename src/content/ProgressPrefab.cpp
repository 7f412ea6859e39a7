/*
 * Turns the catalogue's defaults and a save file name into the prefab of the progress owner. Both
 * progressPrefab overloads end in build, which adds the controller to the root, gives it the file
 * name and instantiates the player data prefab below the root's transform. The rules such a
 * definition must meet are in check, which reports a broken one through DefCheck.
 */
#include "content/ProgressPrefab.h"

#include "content/builders/DefCheck.h"
#include "content/builders/Prefabs.h"
#include "platform/core/engine.h"
#include "state/PlayerDataController.h"

namespace game::content {
namespace {

void build(engine::GameObject& root, const ProgressDef& def) {
  auto& controller = root.addComponent<PlayerDataController>();
  controller.fileName = def.fileName;
  controller.defaultPlayerDataObject =
      &engine::instantiate(def.catalogue.playerDataPrefab(), &root.transform());
}

// "/" and one name, so the file lands in the data directory itself.
bool isPlainFileName(std::string_view name) {
  if (name.size() < 2 || name[0] != '/') return false;
  std::string_view rest = name.substr(1);
  // The length is given because the view would otherwise end at the NUL and leave it out. "/a/b"
  // is refused for its second slash.
  constexpr std::string_view kSeparators("/\\\0", 3);
  return rest != "." && rest != ".." && rest.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace

void check(const ProgressDef& def) {
  DefCheck check("ProgressDef");
  // A new record selects vehicle 1 and environment 1.
  if (def.catalogue.vehicles.empty()) check.fail("catalogue.vehicles", "is empty");
  if (def.catalogue.environments.empty()) check.fail("catalogue.environments", "is empty");
  if (!isPlainFileName(def.fileName)) {
    check.fail("fileName", "'" + def.fileName + "' must be '/' followed by a plain file name");
  }
}

engine::Prefab progressPrefab(const ProgressDef& def) {
  return makePrefab("PlayerDataController", def, build);
}

engine::Prefab progressPrefab(const Catalogue& catalogue) {
  return progressPrefab(ProgressDef{.catalogue = catalogue});
}

}  // namespace game::content
