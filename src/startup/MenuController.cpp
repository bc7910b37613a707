#include "MenuController.hpp"

#include "platform/core/SceneManager.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "startup/save/Serializer.hpp"

namespace hh {

void MenuController::Play() {
  // Choosing a level is a save moment, before the level is written in.
  Serializer::SaveData();
  SerializationData& record = *SerializationData::currentData;
  if (record.currentLevel < 0) record.currentLevel = kFirstLevel;
  SceneManager::LoadScene(SceneNames::kLoading);
}

}  // namespace hh
