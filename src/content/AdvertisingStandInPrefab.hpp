#pragma once

namespace hh {

class GameObject;

// The pictures of the local advertising stand-in, on a canvas above every
// scene's interface: a banner strip along the bottom, a full-screen
// advertisement with its close button ("AdCloseButton") and a rewarded video
// with a countdown ("RewardCountdown"). The advertisements are made up.
class AdvertisingStandInPrefab {
 public:
  // Above any scene's canvas and panels.
  static constexpr int kSortingOrder = 1000;

  static void Build(GameObject& root);

 private:
  static GameObject& BuildBanner(GameObject& canvas);
  static GameObject& BuildInterstitial(GameObject& canvas, GameObject*& closeButton);
  static GameObject& BuildRewarded(GameObject& canvas, GameObject*& countdown, GameObject*& progress);
};

}  // namespace hh
