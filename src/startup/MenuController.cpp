#include "MenuController.hpp"

#include "platform/core/SceneManager.hpp"
#include "startup/LaunchOptions.hpp"
#include "startup/SceneNames.hpp"

namespace hh {

void MenuController::Play() {
  if (!LaunchOptions::hasLevel()) LaunchOptions::SetCurrentLevel(kFirstLevel);
  SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace hh
