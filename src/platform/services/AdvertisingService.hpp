#pragma once
#include <functional>
#include <string>

#include "platform/services/AdRequest.hpp"

namespace hh {

// Banner, interstitial and rewarded advertising as the game sees it. Loading is
// asynchronous: a Load call returns at once and Is...Loaded turns true later.
// The callbacks only ever run on the main loop, between two frames' updates,
// never from inside the call that caused them.
class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  virtual void Initialise(const std::string& appId) = 0;

  virtual void RequestBanner(const std::string& unitId, const AdRequest& request) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  // Does nothing unless one is loaded; a shown ad is used up.
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request) = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void ShowRewarded() = 0;

  // A rewarded ad was watched to the end; comes before onRewardedClosed.
  std::function<void(int amount)> onRewarded;
  std::function<void()> onRewardedClosed;
  std::function<void()> onInterstitialClosed;
};

}  // namespace hh
