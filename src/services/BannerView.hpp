#pragma once
#include <string>

namespace hh {

class AdvertisingService;
struct AdRequest;

// The standard banner at the bottom of the screen, made for one unit. Once
// destroyed it shows nothing again; a new banner takes its place.
class BannerView {
 public:
  BannerView(AdvertisingService& service, std::string unitId);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

 private:
  AdvertisingService& service_;
  std::string unitId_;
  bool destroyed_ = false;
};

}  // namespace hh
