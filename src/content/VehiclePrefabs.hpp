#pragma once
#include <array>

#include "platform/core/Prefab.hpp"

namespace hh {

// The level vehicles by template index: three trucks, the jeep, the ship, the train.
struct VehiclePrefabs {
  static std::array<Prefab, 6> Vehicles();
};

}  // namespace hh
