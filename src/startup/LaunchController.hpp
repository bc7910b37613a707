#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// Shows the splash for a moment, then opens the menu.
class LaunchController : public Component {
 public:
  static constexpr float kSplashSeconds = 2.5f;

  void Start() override;
  const MethodTable* Methods() const override;

 private:
  void OpenMenu();
};

}  // namespace hh
