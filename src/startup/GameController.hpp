#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GlobalFunctions;
class RectTransform;
class Text;

// The level scene's shell: it hands its interface to the services object,
// shows the gold and offers the options. Leaving it, by the Back button or the
// back key, goes through the loading screen to the menu; the back key first
// closes the options panel when that is open.
class GameController : public Component {
 public:
  static constexpr int kBackToMenu = -1;  // the loading scene's way back to the menu

  Ref<RectTransform> mainCanvas;  // scene
  Ref<Text> goldText;             // scene
  Ref<GlobalFunctions> globalFunctions;

  void Start() override;
  void Update() override;
  void OptionsButton();
  void Exit();

 private:
  bool leaving_ = false;
};

}  // namespace hh
