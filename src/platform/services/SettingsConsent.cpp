/*
 * Maps the region setting to a consent code by exact, case-sensitive comparison.
 */
#include "SettingsConsent.hpp"

#include <string>

#include "platform/device/Settings.hpp"

namespace hh {

int SettingsConsent::IsEEA() const {
  const std::string region = Settings::GetString(kKey);
  if (region == kInsideValue) return kInsideEEA;
  if (region == kOutsideValue) return kOutsideEEA;
  // A misspelt region ends up unknown, not outside.
  return kUnknown;
}

}  // namespace hh
