#include "TutorialManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

void TutorialManager::TutorialReset() {}

void TutorialManager::TutorialNoButton() {
  if (tutorialPanel) Destroy(tutorialPanel.get());
}

void TutorialManager::DestroyTutorialEndPanel() {
  if (tutorialEndPanel) Destroy(tutorialEndPanel.get());
}

}  // namespace hh
