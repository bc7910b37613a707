/*
 * Writes one settings text after another and checks the region answer read from each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../device/TempDataDir.hpp"
#include "platform/services/SettingsConsent.hpp"

namespace hh {
namespace {

TEST(SettingsConsentTest, RegionSettingMapsToInsideOutsideOrUnknown) {
  TempDataDir data;
  // The words are matched exactly: another case, an empty text, a number or a missing key means
  // unknown.
  const std::vector<std::pair<const char*, int>> cases = {
      {R"({"consentRegion": "eea"})", ConsentSource::kInsideEEA},
      {R"({"consentRegion": "outside"})", ConsentSource::kOutsideEEA},
      {"{}", ConsentSource::kUnknown},
      {R"({"consentRegion": "EEA"})", ConsentSource::kUnknown},
      {R"({"consentRegion": ""})", ConsentSource::kUnknown},
      {R"({"consentRegion": 1})", ConsentSource::kUnknown},
  };
  // One object serves all cases, so each call must see the newly written settings.
  SettingsConsent consent;
  for (auto [settings, expected] : cases) {
    data.WriteSettings(settings);
    EXPECT_EQ(consent.IsEEA(), expected) << settings;
  }
}

}  // namespace
}  // namespace hh
