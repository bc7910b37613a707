#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class JeepTrigger;

// The speed area of a jeep trigger construction: the first time the level's
// jeep drives in, the construction's attacking jeep gets 1.6 times the speed.
class JeepSpeedTrigger : public Component {
 public:
  bool isActive = false;  // fired already
  Ref<JeepTrigger> jeepTrigger;  // template

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hh
