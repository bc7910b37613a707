/*
 * Keeps the shared service pointers in file-local globals that start null and read back as last
 * set.
 */
#include "Services.hpp"

namespace hh {

namespace {
AdvertisingService* gAdvertising = nullptr;
AnalyticsService* gAnalytics = nullptr;
ConsentSource* gConsent = nullptr;
}  // namespace

AdvertisingService* Services::Advertising() { return gAdvertising; }
AnalyticsService* Services::Analytics() { return gAnalytics; }
ConsentSource* Services::Consent() { return gConsent; }

// Plain assignment: null unregisters, and the service being replaced is not deleted.
void Services::SetAdvertising(AdvertisingService* service) { gAdvertising = service; }
void Services::SetAnalytics(AnalyticsService* service) { gAnalytics = service; }
void Services::SetConsent(ConsentSource* source) { gConsent = source; }

}  // namespace hh
