#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class BoxCollider2D;

// The load spot of a suspended platform or a counterweight basket: while a
// load lies in it, the lose area it holds open is switched off.
class SuspendedTrigger : public Component {
 public:
  Ref<BoxCollider2D> loseTrigger;  // template
  bool enableTrigger = false;      // kept for the template; nothing reads it

  void OnTriggerEnter2D(Collider2D& other) override { Hold(other); }
  void OnTriggerStay2D(Collider2D& other) override { Hold(other); }
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  void Hold(Collider2D& other);
};

}  // namespace hh
