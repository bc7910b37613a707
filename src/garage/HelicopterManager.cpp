#include "HelicopterManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/ui/Text.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/save/SerializationData.hpp"
#include "text/Item.hpp"

namespace hh {

void HelicopterManager::Start() {
  if (GameObject* services = gameObject().runtime().FindWithTag(GlobalFunctions::kTag))
    globalFunctions = services->GetComponent<GlobalFunctions>();
  currentHelicopter = SerializationData::currentData->currentHelicopter;
}

void HelicopterManager::OpenHelicoptersGarage() {
  if (backButton) backButton->SetActive(true);
}

void HelicopterManager::CloseHelicoptersGarage() {
  PlayClick();
  if (backButton) backButton->SetActive(false);
}

void HelicopterManager::AfterLanguageChange() {
  if (backButton)
    if (Text* label = backButton->GetComponentInChildren<Text>(true)) label->text = Item::back;
}

void HelicopterManager::DestroyBuyPanel() { ClosePanel(buyPanel); }

void HelicopterManager::DestroyNoMoneyPanel() { ClosePanel(noMoneyPanel); }

void HelicopterManager::ClosePanel(Ref<GameObject>& panel) {
  PlayClick();
  if (panel) Destroy(panel.get());
  panel = nullptr;
}

void HelicopterManager::PlayClick() {
  if (globalFunctions) globalFunctions->PlayButtonSound(kClickSound);
}

}  // namespace hh
