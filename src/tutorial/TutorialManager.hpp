#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;

// The guided first level. Until the tutorial itself is built this is the part
// the level session relies on: a reset at every level start and the two
// panels its back key looks at.
class TutorialManager : public Component {
 public:
  Ref<GameObject> tutorialPanel;     // the question whether to play the tutorial
  Ref<GameObject> tutorialEndPanel;  // the tutorial's closing panel

  void TutorialReset();
  void TutorialNoButton();
  void DestroyTutorialEndPanel();
};

}  // namespace hh
