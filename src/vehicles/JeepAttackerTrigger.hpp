#pragma once
#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"

namespace hh {

// On an attacking jeep: it stops for good, greyed out, once the level's jeep
// has run into it or it has run into a gap that stops attackers.
class JeepAttackerTrigger : public Component {
 public:
  static constexpr Color kStoppedColor{0.4f, 0.4f, 0.4f, 1.0f};
  // Wheels braked this hard bring the jeep to a stop within a few steps
  // instead of letting it roll on into the level jeep.
  static constexpr float kWheelBrakeDrag = 100.0f;

  bool isActive = true;  // cleared once it has been stopped

  void OnTriggerEnter2D(Collider2D& other) override;

  void StopJeep();
};

}  // namespace hh
