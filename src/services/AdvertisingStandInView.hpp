#pragma once
#include "platform/core/Component.hpp"

namespace hh {

class Button;
class Image;
class SimulatedAdvertising;
class Text;

// What a player would see of the local advertising stand-in: the banner strip
// while the banner is up, the full-screen advertisement with its close button,
// and the rewarded video counting down to its reward. It only mirrors the
// stand-in's state; with a real advertising service it stays hidden.
class AdvertisingStandInView : public Component {
 public:
  // Template.
  GameObject* banner = nullptr;
  GameObject* interstitial = nullptr;
  GameObject* rewarded = nullptr;
  Button* closeButton = nullptr;
  Text* countdown = nullptr;
  Image* progress = nullptr;  // fills as the video plays

  void Start() override;
  void LateUpdate() override;

 private:
  void ShowRewardedProgress();

  SimulatedAdvertising* standIn_ = nullptr;
  double rewardedLength_ = 0.0;  // seconds the video on show lasts
  int shownSecondsLeft_ = -1;
};

}  // namespace hh
