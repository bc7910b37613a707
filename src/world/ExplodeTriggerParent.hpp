#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;

// The common parent of two explosive parts that must both go before the lose
// area they guard together is switched off.
class ExplodeTriggerParent : public Component {
 public:
  Ref<GameObject> loseTrigger;  // template
  bool exploded = false;        // the first of the two has gone

  // Called by each part as it explodes.
  void CheckAndDestroyLoseTrigger();
};

}  // namespace hh
