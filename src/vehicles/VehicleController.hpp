#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;

// On every vehicle template: the smoke that shows once the vehicle has blown up.
class VehicleController : public Component {
 public:
  Ref<GameObject> smoke;  // template; inactive until the vehicle explodes
};

}  // namespace hh
