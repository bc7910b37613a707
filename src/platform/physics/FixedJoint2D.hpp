#pragma once
#include "Joint2D.hpp"

namespace hh {

// Holds the connected body rigidly where it was, relative to this one, when
// the joint connected.
class FixedJoint2D : public Joint2D {
 protected:
  b2Joint* CreateJoint(b2World& world, const Frame& frame) override;
};

}  // namespace hh
