#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;

// A drawbridge: its two halves stand up on their hinges, held by frozen
// rotation, until a load is set into the trigger area between them; then both
// swing down across the gap under their own weight and the lose area goes.
// It stays open.
class BridgeTrigger : public Component {
 public:
  static constexpr const char* kLoadTag = "Load";

  Ref<Rigidbody2D> bridgeLeft;   // template
  Ref<Rigidbody2D> bridgeRight;  // template
  Ref<GameObject> loseTrigger;   // template

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool opened_ = false;
};

}  // namespace hh
