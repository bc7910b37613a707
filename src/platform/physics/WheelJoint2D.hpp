#pragma once
#include "Joint2D.hpp"
#include "JointMotor2D.hpp"
#include "JointSuspension2D.hpp"

namespace hh {

// A wheel: the connected body spins freely about the anchor and slides on a
// sprung axis along the suspension angle. Put it on the vehicle body with the
// wheel as connectedBody. A negative motor speed turns the wheel clockwise,
// which rolls a vehicle on the ground to the right.
class WheelJoint2D : public Joint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool value);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  JointSuspension2D suspension() const { return suspension_; }
  void SetSuspension(JointSuspension2D suspension);

  float jointSpeed() const;        // degrees per second, wheel relative to body
  float jointTranslation() const;  // along the suspension axis

 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

 private:
  void ApplySpringTo(b2Joint* joint) const;

  bool useMotor_ = false;
  JointMotor2D motor_;
  JointSuspension2D suspension_;
};

}  // namespace hh
