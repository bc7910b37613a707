/*
 * Start begins loading the destination scene and keeps the operation in load_; each Update then
 * turns the spinner and copies the operation's progress into the bar.
 */
#include "LoadingController.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "startup/LaunchOptions.hpp"
#include "startup/SceneNames.hpp"

namespace hh {

const char* LoadingController::Destination() {
  return LaunchOptions::hasLevel() ? SceneNames::kGame : SceneNames::kMenu;
}

void LoadingController::Start() {
  load_ = SceneManager::LoadSceneAsync(Destination());
  ShowProgress(0.0f);
}

void LoadingController::Update() {
  // Unscaled: a paused game left behind must not freeze the loading screen.
  if (spinner) spinner->SetLocalAngle(spinner->localAngle() + kTurnDegreesPerSecond * Time::unscaledDeltaTime());
  if (load_) ShowProgress(load_->progress);
}

void LoadingController::ShowProgress(float progress) {
  // The right anchor follows the progress, so 0.5 puts the bar's right edge at half its parent's
  // width.
  if (progressFill) progressFill->anchorMax.x = progress;
}

}  // namespace hh
