#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// An area the level's vehicle must not enter. The level is lost the first time
// the vehicle enters; with kExplodes the vehicle also blows up, to the sound of
// the area's own audio source.
class LoseTrigger : public Component {
 public:
  static constexpr int kExplodes = 1;

  int type = 0;            // kExplodes: the vehicle blows up; otherwise it only stops
  bool activated = false;  // fired already, or made harmless by a layout
  bool isJeep = false;     // also stops the jeep's attackers

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hh
