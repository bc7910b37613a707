/*
 * Advances a wrapped phase by the frame time and shows it as an angle for the tail or a width for
 * the main rotor.
 */
#include "RotorSpin.hpp"

#include <cmath>

#include "platform/core/Mathf.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace hh {

void RotorSpin::Update() {
  if (kind == Kind::Tail) {
    phase_ = std::fmod(phase_ + kTailSpeed * Time::deltaTime(), 360.0f);
    transform().SetLocalAngle(phase_);
    return;
  }
  phase_ = std::fmod(phase_ + kMainSpeed * Mathf::kPi * Time::deltaTime(), 2.0f * Mathf::kPi);
  // |cos| peaks once per blade pass; a value of 0.5 rounds to step 2 of 3, so the width is 0.77.
  const float opening = std::round(std::fabs(std::cos(phase_)) * (kMainWidths - 1)) / (kMainWidths - 1);
  const float width = kMainNarrowest + (1.0f - kMainNarrowest) * opening;
  transform().SetLocalScale({width, 1.0f});
}

}  // namespace hh
