#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// The level scene's shell: leaving it, by the Back button or the back key,
// goes through the loading screen to the menu.
class GameController : public Component {
 public:
  static constexpr int kBackToMenu = -1;  // the loading scene's way back to the menu

  void Update() override;
  void Exit();

 private:
  bool leaving_ = false;
};

}  // namespace hh
