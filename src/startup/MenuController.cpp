#include "MenuController.hpp"

#include <string>

#include "platform/audio/AudioMixer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

void MenuController::Start() {
  GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag);
  globalFunctions = services->GetComponent<GlobalFunctions>();
  globalFunctions->InitializeGlobalFunctionsObject(mainCanvas.get(), goldText.get(), this);

  const SerializationData& record = *SerializationData::currentData;
  // The mixer keeps these across scenes; the menu is where a launch first sets them.
  if (AudioMixer* mixer = globalFunctions->audioMixer) {
    mixer->SetFloat(GlobalFunctions::kMusicParameter, record.musicVolume + kVolumeToDecibels);
    mixer->SetFloat(GlobalFunctions::kSoundsParameter, record.soundsVolume + kVolumeToDecibels);
  }
  goldText->text = std::to_string(record.gold);
}

void MenuController::Update() {
  // Nothing else answers the back key yet; with no panel open it does nothing.
  if (Input::GetKeyDown(Key::Back)) globalFunctions->HandleBackKey();
}

void MenuController::Play() {
  // A gold change still counting belongs to this scene's display.
  globalFunctions->StopGoldAnimation();
  // Choosing a level is a save moment, before the level is written in.
  Serializer::SaveData();
  SerializationData& record = *SerializationData::currentData;
  if (record.currentLevel < 0) record.currentLevel = kFirstLevel;
  SceneManager::LoadScene(SceneNames::kLoading);
}

void MenuController::InstantiateOptionsPanel() { globalFunctions->InstantiateOptionsPanel(); }

void MenuController::InstantiateSelectAdsPanel() {}

}  // namespace hh
