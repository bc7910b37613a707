#pragma once
#include "platform/core/Component.hpp"

namespace hh {

// Turns a rotor's picture about its hub. Seen from the side a main rotor only
// narrows and widens as its blades come round; a tail rotor faces the player
// and turns in the picture's plane.
class RotorSpin : public Component {
 public:
  enum class Kind { Main, Tail };
  // Blade passes a second for the main rotor, degrees a second for the tail.
  static constexpr float kMainSpeed = 14.0f;
  static constexpr float kTailSpeed = 1500.0f;
  // The narrowest the main rotor looks, as a share of its span.
  static constexpr float kMainNarrowest = 0.3f;
  // The main rotor shows one of a few widths: at this speed a blade pass
  // lasts about four frames anyway, and a handful of sizes stay in the
  // picture cache where a width that changes every frame would be drawn
  // from its vector file again each time.
  static constexpr int kMainWidths = 4;

  Kind kind = Kind::Main;

  void Update() override;

 private:
  float phase_ = 0.0f;
};

}  // namespace hh
