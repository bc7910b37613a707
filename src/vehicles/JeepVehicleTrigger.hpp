#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// On the level's jeep: a load, an obstacle (an attacking jeep among them) or
// a ram that touches it loses the level and blows the jeep up.
class JeepVehicleTrigger : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hh
