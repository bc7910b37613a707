#pragma once
#include "platform/core/Component.hpp"

namespace hh {

class TutorialManager;

// An area of a tutorial step: it tells the tutorial when the helicopter, the
// hook, the crate or the truck arrives (and, for the pit's two areas, when the
// crate leaves again). Placed under the tutorial's own object, it finds the
// tutorial up its parent chain.
class TutorialTrigger : public Component {
 public:
  int triggerNumber = 0;     // which step's area it is, 0..6
  bool triggerUsed = false;  // its one-time report has been made

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  TutorialManager* Tutorial();
};

}  // namespace hh
