#pragma once
#include "platform/services/ConsentSource.hpp"

namespace hh {

// The region from Settings "consentRegion": "eea" inside, "outside" outside,
// anything else or nothing unknown. Read at every call, so a reloaded settings
// file takes effect at once.
class SettingsConsent : public ConsentSource {
 public:
  static constexpr const char* kKey = "consentRegion";
  static constexpr const char* kInsideValue = "eea";
  static constexpr const char* kOutsideValue = "outside";

  int IsEEA() const override;
};

}  // namespace hh
