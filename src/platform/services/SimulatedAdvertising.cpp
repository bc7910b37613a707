/*
 * Plays the life of an ad as a small state machine, one slot per kind. A request moves a slot to
 * Loading, and the next Pump answers it with Loaded or Empty. Showing a loaded full-screen ad
 * moves it to Showing with a closing time, and the first Pump at or after that time empties the
 * slot and runs the callbacks. The banner does not enter Showing: its visibility combines a
 * separate wish flag with a loaded slot. Unless Pump is called regularly, loads stay pending and
 * ads stay up.
 */
#include "SimulatedAdvertising.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/device/Settings.hpp"

namespace hh {

namespace {

constexpr const char* kAdsAvailableKey = "adsAvailable";
constexpr const char* kRewardedAvailableKey = "rewardedAvailable";
constexpr const char* kRewardedWatchedKey = "rewardedWatched";
constexpr const char* kRewardedAmountKey = "rewardedAmount";
constexpr const char* kShowSecondsKey = "adShowSeconds";
// Frame times summed in floating point land a hair short of the due time.
constexpr double kDueTolerance = 1e-6;

// A callback may replace itself while it runs; call a copy.
template <class F, class... Args>
void Call(const F& callback, Args... args) {
  if (!callback) return;
  F copy = callback;
  copy(args...);
}

}  // namespace

// Without a runtime the time stays at 0, so an ad with a positive showing time does not come due
// by itself.
double SimulatedAdvertising::Now() { return Runtime::HasCurrent() ? Runtime::Current().clock().unscaledTime : 0.0; }

void SimulatedAdvertising::Initialise(const std::string& appId) {
  initialised_ = true;
  log_.push_back("initialised app=" + appId);
}

void SimulatedAdvertising::Request(Slot& slot, const std::string& unitId, const AdRequest& request) {
  // Going back to Loading here would lose the pending close and its callbacks. A slot that is
  // already Loaded does start over, and reads as not loaded until the next Pump.
  if (slot.state == State::Showing) {
    log_.push_back(std::string(slot.kind) + " request ignored: showing");
    return;
  }
  slot.state = State::Loading;
  slot.nonPersonalised = request.nonPersonalised;
  log_.push_back(std::string(slot.kind) + " requested unit=" + unitId + " npa=" + Flag(request.nonPersonalised));
}

void SimulatedAdvertising::RequestBanner(const std::string& unitId, const AdRequest& request) {
  Request(banner_, unitId, request);
}

void SimulatedAdvertising::ShowBanner() {
  // Only records the wish, so this may come before the load has answered; the banner then becomes
  // visible once loaded.
  bannerWanted_ = true;
  log_.push_back("banner shown");
}

void SimulatedAdvertising::HideBanner() {
  // The slot keeps its loaded banner, so showing it again needs no new request.
  bannerWanted_ = false;
  log_.push_back("banner hidden");
}

void SimulatedAdvertising::DestroyBanner() {
  bannerWanted_ = false;
  // Also drops a load still pending, since Pump answers only slots in Loading.
  banner_.state = State::Empty;
  log_.push_back("banner destroyed");
}

bool SimulatedAdvertising::IsBannerVisible() const { return bannerWanted_ && banner_.state == State::Loaded; }

void SimulatedAdvertising::LoadInterstitial(const std::string& unitId, const AdRequest& request) {
  Request(interstitial_, unitId, request);
}

bool SimulatedAdvertising::IsInterstitialLoaded() const { return interstitial_.state == State::Loaded; }

void SimulatedAdvertising::ShowInterstitial() { Show(interstitial_); }

void SimulatedAdvertising::LoadRewarded(const std::string& unitId, const AdRequest& request) {
  Request(rewarded_, unitId, request);
}

bool SimulatedAdvertising::IsRewardedLoaded() const { return rewarded_.state == State::Loaded; }

void SimulatedAdvertising::ShowRewarded() { Show(rewarded_); }

bool SimulatedAdvertising::IsShowingFullScreen() const {
  return interstitial_.state == State::Showing || rewarded_.state == State::Showing;
}

void SimulatedAdvertising::Show(Slot& slot) {
  if (slot.state != State::Loaded) {
    log_.push_back(std::string(slot.kind) + " not loaded");
    return;
  }
  // Only one full-screen ad shows at a time. The refused one stays Loaded and can be shown later.
  if (IsShowingFullScreen()) {
    log_.push_back(std::string(slot.kind) + " ignored: another ad is showing");
    return;
  }
  slot.state = State::Showing;
  const int settingSeconds = Settings::GetInt(kShowSecondsKey, 0);
  // A positive setting wins over showSeconds_: with 3 set, an ad shown at time 10 closes at 13.
  // Zero or a negative value falls back to showSeconds_.
  slot.closesAt = Now() + (settingSeconds > 0 ? settingSeconds : showSeconds_);
  log_.push_back(std::string(slot.kind) + " shown npa=" + Flag(slot.nonPersonalised));
}

double SimulatedAdvertising::FullScreenSecondsLeft() const {
  const Slot* showing = IsShowingInterstitial() ? &interstitial_ : IsShowingRewarded() ? &rewarded_ : nullptr;
  if (!showing) return 0.0;
  const double left = showing->closesAt - Now();
  // An ad past its time stays Showing until the next Pump, so the difference can be negative.
  return left > 0.0 ? left : 0.0;
}

void SimulatedAdvertising::DismissInterstitial() {
  if (!IsShowingInterstitial()) return;
  // Moving the closing time to now makes the next Pump close the ad along the same path as one
  // that ran out.
  interstitial_.closesAt = Now();
  log_.push_back("interstitial dismissed");
}

void SimulatedAdvertising::Answer(Slot& slot, bool available) {
  // A failed load runs no callback; the game can only notice that the slot does not become loaded.
  slot.state = available ? State::Loaded : State::Empty;
  log_.push_back(std::string(slot.kind) + (available ? " loaded" : " failed"));
}

bool SimulatedAdvertising::IsDue(const Slot& slot, double now) const {
  return slot.state == State::Showing && now + kDueTolerance >= slot.closesAt;
}

void SimulatedAdvertising::Pump() {
  // Loads asked for by the callbacks below answer at the next pump, as they
  // would over a network. Settings are only consulted when a load answers, so
  // an idle frame costs nothing.
  if (banner_.state == State::Loading || interstitial_.state == State::Loading || rewarded_.state == State::Loading) {
    // A load that answers before Initialise was called fails, whatever the settings say.
    const bool adsAvailable = initialised_ && Settings::GetBool(kAdsAvailableKey, true);
    if (banner_.state == State::Loading) Answer(banner_, adsAvailable);
    if (interstitial_.state == State::Loading) Answer(interstitial_, adsAvailable);
    if (rewarded_.state == State::Loading)
      Answer(rewarded_, adsAvailable && Settings::GetBool(kRewardedAvailableKey, true));
  }

  const double now = Now();
  if (IsDue(interstitial_, now)) CloseInterstitial();
  if (IsDue(rewarded_, now)) CloseRewarded();
}

void SimulatedAdvertising::CloseInterstitial() {
  // Emptied before the callback runs, so that the callback can request the next ad; while Showing,
  // the request would be ignored.
  interstitial_.state = State::Empty;
  log_.push_back("interstitial closed");
  Call(onInterstitialClosed);
}

void SimulatedAdvertising::CloseRewarded() {
  rewarded_.state = State::Empty;
  // An ad closed early skips the reward but still reports its closing below. A watched one reports
  // the reward first, then the closing.
  if (Settings::GetBool(kRewardedWatchedKey, true)) {
    const int amount = Settings::GetInt(kRewardedAmountKey, kDefaultRewardAmount);
    log_.push_back("rewarded earned amount=" + std::to_string(amount));
    Call(onRewarded, amount);
  }
  log_.push_back("rewarded closed");
  Call(onRewardedClosed);
}

}  // namespace hh
