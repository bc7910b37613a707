#pragma once
#include <string>
#include <vector>

#include "platform/core/EngineModule.hpp"
#include "platform/services/AdvertisingService.hpp"

namespace hh {

// Advertising played out locally, for desktop builds, headless runs and tests.
// Nothing is shown and nothing leaves the machine; what the game asked for is
// written to Log(). Settings decide the outcome of each load when it answers:
//   "adsAvailable"     (default true)  false makes every load fail
//   "rewardedAvailable" (default true) false makes rewarded loads fail
//   "rewardedWatched"  (default true)  false: the player closes rewarded ads early
//   "rewardedAmount"   (default 1)     what a watched rewarded ad pays
//   "adShowSeconds"    (default 1)     whole seconds a full-screen ad stays up
// As with a real network, answers come later: loads answer at the next Pump, a
// full-screen ad closes once its showing time of unscaled game time has passed
// (the game may pause itself meanwhile), and callbacks run only inside Pump.
// Added to the runtime as a module, it pumps once a frame before the updates.
class SimulatedAdvertising : public AdvertisingService, public EngineModule {
 public:
  static constexpr double kDefaultShowSeconds = 1.0;
  static constexpr int kDefaultRewardAmount = 1;

  void Initialise(const std::string& appId) override;

  void RequestBanner(const std::string& unitId, const AdRequest& request) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  void LoadInterstitial(const std::string& unitId, const AdRequest& request) override;
  bool IsInterstitialLoaded() const override;
  void ShowInterstitial() override;

  void LoadRewarded(const std::string& unitId, const AdRequest& request) override;
  bool IsRewardedLoaded() const override;
  void ShowRewarded() override;

  // Delivers whatever has become due: load answers, then ads closing.
  void Pump();
  void PollInput() override { Pump(); }

  bool IsBannerVisible() const;
  bool IsShowingFullScreen() const;
  bool IsShowingInterstitial() const { return interstitial_.state == State::Showing; }
  bool IsShowingRewarded() const { return rewarded_.state == State::Showing; }
  // Until the full-screen ad on show closes by itself; 0 when none shows.
  double FullScreenSecondsLeft() const;
  // The player pressed the close button of the full-screen ad. Like a real
  // one, it reports its closing later: at the next pump.
  void DismissInterstitial();
  void SetShowSeconds(double seconds) { showSeconds_ = seconds; }
  const std::vector<std::string>& Log() const { return log_; }

 private:
  enum class State { Empty, Loading, Loaded, Showing };
  struct Slot {
    const char* kind;
    State state = State::Empty;
    bool nonPersonalised = false;
    double closesAt = 0.0;
  };

  void Request(Slot& slot, const std::string& unitId, const AdRequest& request);
  void Show(Slot& slot);
  void Answer(Slot& slot, bool available);
  void CloseInterstitial();
  void CloseRewarded();
  bool IsDue(const Slot& slot, double now) const;
  static double Now();
  static std::string Flag(bool value) { return value ? "1" : "0"; }

  Slot banner_{"banner"};
  Slot interstitial_{"interstitial"};
  Slot rewarded_{"rewarded"};
  bool initialised_ = false;
  bool bannerWanted_ = false;
  double showSeconds_ = kDefaultShowSeconds;
  std::vector<std::string> log_;
};

}  // namespace hh
