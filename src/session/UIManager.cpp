#include "UIManager.hpp"

namespace hh {

// Placeholder bodies until the level session lands.
void UIManager::Start() {}
void UIManager::Update() {}
const MethodTable* UIManager::Methods() const {
  static const MethodTable table = MethodTable("UIManager").Method("InstantiateLosePanel", &UIManager::InstantiateLosePanel);
  return &table;
}
void UIManager::RunOnStart() {}
void UIManager::SetTimerText() {}
void UIManager::LevelStart() {}
void UIManager::PreGameOver() {}
void UIManager::ExplodeVehicleEnd() {}
void UIManager::InstantiateWinPanel() {}
void UIManager::InstantiateLosePanel() {}
void UIManager::RestartButton() {}
void UIManager::NextLevelButton() {}
void UIManager::ExitButton() {}
void UIManager::PlayShortSound(int) {}
void UIManager::OptionsButton() {}
void UIManager::InstantiatePausePanel() {}
void UIManager::DestroyPausePanel() {}
void UIManager::InstantiateTipPanel() {}
void UIManager::DestroyTipPanel() {}
void UIManager::TutorialVideoButton() {}
void UIManager::ShowRewardedAd() {}
void UIManager::DestroyLosePanel() {}
void UIManager::DestroyWinPanel() {}
void UIManager::DestroyPanels() {}
void UIManager::InstantiateLoadingPanel() {}
Routine UIManager::WinStarsAnimation(int) { co_return; }

}  // namespace hh
