/*
 * Passes load and show requests on to the advertising service until Destroy sets a one-way flag;
 * from then on both requests do nothing and IsLoaded answers false.
 */
#include "InterstitialAd.hpp"

#include "platform/services/AdvertisingService.hpp"

namespace hh {

InterstitialAd::InterstitialAd(AdvertisingService& service, std::string unitId)
    : service_(service), unitId_(std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& request) {
  if (!destroyed_) service_.LoadInterstitial(unitId_, request);
}

bool InterstitialAd::IsLoaded() const { return !destroyed_ && service_.IsInterstitialLoaded(); }

void InterstitialAd::Show() {
  if (IsLoaded()) service_.ShowInterstitial();
}

void InterstitialAd::Destroy() { destroyed_ = true; }

}  // namespace hh
