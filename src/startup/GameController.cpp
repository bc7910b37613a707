#include "GameController.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

void GameController::Update() {
  if (Input::GetKeyDown(Key::Back)) Exit();
}

void GameController::Exit() {
  // A second press before the switch must not queue the loading scene twice.
  if (leaving_) return;
  leaving_ = true;
  // The level left is saved; the way back to the menu is not.
  Serializer::SaveData();
  SerializationData::currentData->currentLevel = kBackToMenu;
  SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace hh
