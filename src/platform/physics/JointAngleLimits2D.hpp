#pragma once

namespace hh {

// Range of a hinge, in degrees of the joint's body relative to the connected one.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 0.0f;
};

}  // namespace hh
