#pragma once

namespace hh {

// A joint motor: the connected body turns at motorSpeed (degrees per second,
// positive counter-clockwise) relative to the other, as far as maxMotorTorque allows.
struct JointMotor2D {
  float motorSpeed = 0.0f;
  float maxMotorTorque = 10000.0f;
};

}  // namespace hh
