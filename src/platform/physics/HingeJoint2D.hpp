#pragma once
#include "Joint2D.hpp"
#include "JointAngleLimits2D.hpp"
#include "JointMotor2D.hpp"

namespace hh {

// A pin: this body turns about the anchor relative to the connected body (or
// the world), e.g. a drawbridge or a gate. Angles are this body's turn since
// the joint connected, positive counter-clockwise; the motor turns this body.
class HingeJoint2D : public Joint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool value);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D limits);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace hh
