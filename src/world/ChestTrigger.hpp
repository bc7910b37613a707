#pragma once
#include "platform/core/Component.hpp"

namespace hh {

class BoxCollider2D;
class Rigidbody2D;

// A chest that must never come down on dry land. Dropped into water it lets go
// of its solid shape and sinks slowly out of sight; touching the ground loses
// the level, and the chest lies where it fell on the wreck layer.
class ChestTrigger : public Component {
 public:
  // The layer of a chest that has come down on the ground: a wreck that marks
  // where the level was lost. It collides as before; nothing reads the layer.
  static constexpr int kWreckLayer = 11;
  static constexpr float kSinkDelay = 0.05f;
  static constexpr float kSinkGravity = 0.1f;
  // Water holds it back too: without drag the weak pull alone would have it
  // plunging within seconds. It settles at gravity x kSinkGravity / kSinkDrag.
  static constexpr float kSinkDrag = 2.0f;

  bool inWater = false;

  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void InWater();

 private:
  BoxCollider2D* FirstBox() const;

  Rigidbody2D* body_ = nullptr;
};

}  // namespace hh
