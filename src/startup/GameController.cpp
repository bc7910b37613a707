#include "GameController.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "startup/LaunchOptions.hpp"
#include "startup/SceneNames.hpp"

namespace hh {

void GameController::Update() {
  if (Input::GetKeyDown(Key::Back)) Exit();
}

void GameController::Exit() {
  // A second press before the switch must not queue the loading scene twice.
  if (leaving_) return;
  leaving_ = true;
  LaunchOptions::SetCurrentLevel(LaunchOptions::kNoLevel);
  SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace hh
