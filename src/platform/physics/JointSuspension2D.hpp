#pragma once

namespace hh {

// The spring of a wheel joint. A frequency of zero makes the suspension rigid.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;  // Hz
  float angle = 90.0f;     // degrees, world direction of travel when the joint connects
};

}  // namespace hh
