/*
 * Start sets the caption and starts the LoadScene coroutine, which loads the scene that NextScene
 * picks from the save record and turns the picture once a frame until the load is done. The record
 * has to exist before Start runs, because NextScene reads it.
 */
#include "LoadingManager.hpp"

#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "startup/SceneNames.hpp"
#include "startup/save/SerializationData.hpp"
#include "text/Item.hpp"

namespace hh {

void LoadingManager::Start() {
  if (loadingText) loadingText->text = Item::loading;
  StartCoroutine("LoadScene");
}

const char* LoadingManager::NextScene() {
  return SerializationData::currentData->currentLevel < 0 ? SceneNames::kMenu : SceneNames::kGame;
}

float LoadingManager::TurnedAngle(float angle, float progress) {
  // Progress 0.45 gives c = 0.5 and a turn of -10 degrees for this frame; from 0.9 on the turn
  // stays at -20.
  float c = Mathf::Clamp01(progress / kReadyProgress);
  return angle + kTurnDegreesAtReady * c;
}

Routine LoadingManager::LoadScene() {
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(NextScene());
  while (!load->isDone) {
    if (loadingImage) {
      Transform& picture = loadingImage->gameObject().transform();
      picture.SetLocalAngle(TurnedAngle(picture.localAngle(), load->progress));
    }
    co_await NextFrame{};
  }
}

const MethodTable* LoadingManager::Methods() const {
  static const MethodTable table = MethodTable("LoadingManager").Coroutine("LoadScene", &LoadingManager::LoadScene);
  return &table;
}

}  // namespace hh
