#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;

// The resting place of a heavy load: the first time the load is carried out of
// its area on the heavy-load hook, the stopper that held it in place goes.
class HeavyLoadGround : public Component {
 public:
  static constexpr const char* kCarriedTag = "Heli11";

  Ref<GameObject> stopper;  // set on the template
  bool used = false;

  void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace hh
