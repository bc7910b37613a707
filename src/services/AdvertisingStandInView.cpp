#include "AdvertisingStandInView.hpp"

#include <cmath>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/SimulatedAdvertising.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace hh {

namespace {
constexpr const char* kCountdownPrefix = "Reward in ";
}  // namespace

void AdvertisingStandInView::Start() {
  standIn_ = dynamic_cast<SimulatedAdvertising*>(Services::Advertising());
  closeButton->onClick.AddListener([this] {
    if (standIn_) standIn_->DismissInterstitial();
  });
  LateUpdate();
}

// After the frame's updates, so that an advertisement the game asks for in
// this frame is drawn in this frame.
void AdvertisingStandInView::LateUpdate() {
  banner->SetActive(standIn_ && standIn_->IsBannerVisible());
  interstitial->SetActive(standIn_ && standIn_->IsShowingInterstitial());
  const bool video = standIn_ && standIn_->IsShowingRewarded();
  if (video && !rewarded->activeSelf()) {
    rewardedLength_ = standIn_->FullScreenSecondsLeft();
    shownSecondsLeft_ = -1;
  }
  rewarded->SetActive(video);
  if (video) ShowRewardedProgress();
}

void AdvertisingStandInView::ShowRewardedProgress() {
  const double left = standIn_->FullScreenSecondsLeft();
  progress->fillAmount = rewardedLength_ > 0.0 ? static_cast<float>(1.0 - left / rewardedLength_) : 1.0f;
  const int secondsLeft = static_cast<int>(std::ceil(left));
  if (secondsLeft == shownSecondsLeft_) return;  // the text only changes once a second
  shownSecondsLeft_ = secondsLeft;
  countdown->text = kCountdownPrefix + std::to_string(secondsLeft);
}

}  // namespace hh
