#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class HelicopterActivator;

// The hook's catching area under a helicopter model.
class HandlerTrigger : public Component {
 public:
  bool canTakeLoad = false;
  bool canTakeHeavyLoad = false;
  Ref<HelicopterActivator> helicopterActivator;  // the shared driver, taken at start

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace hh
