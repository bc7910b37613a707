#pragma once
#include "platform/services/SettingsConsent.hpp"

namespace hh {

// The settings-file consent stand-in, counting how often it was asked.
class CountingConsent : public SettingsConsent {
 public:
  int IsEEA() const override {
    ++asked;
    return SettingsConsent::IsEEA();
  }
  mutable int asked = 0;
};

}  // namespace hh
