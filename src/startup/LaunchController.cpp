/*
 * Start schedules OpenMenu by its name, and the table returned by Methods ties that name to the
 * member that loads the menu scene.
 */
#include "LaunchController.hpp"

#include "platform/core/SceneManager.hpp"
#include "startup/SceneNames.hpp"

namespace hh {

void LaunchController::Start() { Invoke("OpenMenu", kSplashSeconds); }

void LaunchController::OpenMenu() { SceneManager::LoadScene(SceneNames::kMenu); }

const MethodTable* LaunchController::Methods() const {
  static const MethodTable table = MethodTable("LaunchController").Method("OpenMenu", &LaunchController::OpenMenu);
  return &table;
}

}  // namespace hh
