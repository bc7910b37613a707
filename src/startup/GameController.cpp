#include "GameController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

void GameController::Start() {
  GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag);
  globalFunctions = services->GetComponent<GlobalFunctions>();
  // The level has no menu to hand over.
  globalFunctions->InitializeGlobalFunctionsObject(mainCanvas.get(), goldText.get(), nullptr);
  // Shows the gold the level starts with, and saves; a change of 0 shows no overlay.
  globalFunctions->SetGoldText(0);
}

void GameController::Update() {
  if (!Input::GetKeyDown(Key::Back)) return;
  if (globalFunctions->HandleBackKey()) return;
  Exit();
}

void GameController::OptionsButton() { globalFunctions->InstantiateOptionsPanel(); }

void GameController::Exit() {
  // A second press before the switch must not queue the loading scene twice.
  if (leaving_) return;
  leaving_ = true;
  // A gold change still counting belongs to this scene's display.
  globalFunctions->StopGoldAnimation();
  // The level left is saved; the way back to the menu is not.
  Serializer::SaveData();
  SerializationData::currentData->currentLevel = kBackToMenu;
  SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace hh
