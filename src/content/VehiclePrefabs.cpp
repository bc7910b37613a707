#include "VehiclePrefabs.hpp"

namespace hh {

// Placeholders until the vehicles land.
std::array<Prefab, 6> VehiclePrefabs::Vehicles() { return {}; }

}  // namespace hh
