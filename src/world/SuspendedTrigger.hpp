#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class BoxCollider2D;

// The load spot of a suspended platform or a counterweight basket: while a
// load lies in it, the lose area it holds open is switched off. A spot with a
// latch (the basket's) keeps the area off for good once a load has lain in it
// that long, so that the player may take the load on to the next gate.
class SuspendedTrigger : public Component {
 public:
  Ref<BoxCollider2D> loseTrigger;  // template
  bool enableTrigger = false;      // kept for the template; nothing reads it
  float latchSeconds = 0.0f;       // template; 0: no latch, the area follows the load

  void OnTriggerEnter2D(Collider2D& other) override { Hold(other); }
  void OnTriggerStay2D(Collider2D& other) override { Hold(other); }
  void OnTriggerExit2D(Collider2D& other) override;

  bool latched() const { return latched_; }

 private:
  void Hold(Collider2D& other);

  bool holding_ = false;
  float heldSince_ = 0.0f;
  bool latched_ = false;
};

}  // namespace hh
