#pragma once

namespace hh {

class AdvertisingService;
class AnalyticsService;
class ConsentSource;

// The outside services the game talks to, set by the runner (tests set fakes).
// Not owned here; each reads null until set.
class Services {
 public:
  static AdvertisingService* Advertising();
  static AnalyticsService* Analytics();
  static ConsentSource* Consent();

  static void SetAdvertising(AdvertisingService* service);
  static void SetAnalytics(AnalyticsService* service);
  static void SetConsent(ConsentSource* source);
};

}  // namespace hh
