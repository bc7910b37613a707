#pragma once
#include <string>

namespace hh {

class AdvertisingService;
struct AdRequest;

// One full-screen advertisement asked for under a unit. The service keeps a
// single full-screen slot; this object is the game's claim on it, so that a
// destroyed advertisement stays unusable even if the slot still holds one.
class InterstitialAd {
 public:
  InterstitialAd(AdvertisingService& service, std::string unitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

 private:
  AdvertisingService& service_;
  std::string unitId_;
  bool destroyed_ = false;
};

}  // namespace hh
