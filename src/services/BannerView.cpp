/*
 * Passes banner calls on to the advertising service until Destroy sets a flag that turns later
 * ones into no-ops.
 */
#include "BannerView.hpp"

#include "platform/services/AdvertisingService.hpp"

namespace hh {

BannerView::BannerView(AdvertisingService& service, std::string unitId)
    : service_(service), unitId_(std::move(unitId)) {}

void BannerView::LoadAd(const AdRequest& request) {
  if (!destroyed_) service_.RequestBanner(unitId_, request);
}

void BannerView::Show() {
  if (!destroyed_) service_.ShowBanner();
}

void BannerView::Hide() {
  if (!destroyed_) service_.HideBanner();
}

void BannerView::Destroy() {
  // DestroyBanner takes no unit, so a repeat could hit a newer view's banner.
  if (destroyed_) return;
  destroyed_ = true;
  service_.DestroyBanner();
}

}  // namespace hh
