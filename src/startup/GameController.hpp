#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// The level scene's shell: leaving it, by the Back button or the back key,
// goes through the loading screen to the menu.
class GameController : public Component {
 public:
  void Update() override;
  void Exit();

 private:
  bool leaving_ = false;
};

}  // namespace hh
