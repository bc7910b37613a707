/*
 * Stands in for the advertising service in tests: a request for a banner, an interstitial or a
 * rewarded ad appends its kind and its nonPersonalised flag to one list, in call order, and the
 * other calls do nothing.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/services/AdvertisingService.hpp"

namespace hh {

// An advertising service that only notes what the game asked of it.
class RecordingAdvertising : public AdvertisingService {
 public:
  struct Request {
    std::string kind;
    bool nonPersonalised = false;
  };

  void Initialise(const std::string&) override {}
  void RequestBanner(const std::string&, const AdRequest& r) override { requests.push_back({"banner", r.nonPersonalised}); }
  void ShowBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  void LoadInterstitial(const std::string&, const AdRequest& r) override {
    requests.push_back({"interstitial", r.nonPersonalised});
  }
  // No ad ever counts as loaded, even after a request, so code that asks first finds nothing to
  // show.
  bool IsInterstitialLoaded() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewarded(const std::string&, const AdRequest& r) override { requests.push_back({"rewarded", r.nonPersonalised}); }
  bool IsRewardedLoaded() const override { return false; }
  void ShowRewarded() override {}

  std::vector<Request> requests;
};

}  // namespace hh
