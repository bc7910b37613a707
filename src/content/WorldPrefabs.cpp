#include "WorldPrefabs.hpp"

namespace hh {

// Placeholders until the world objects land.
std::array<Prefab, 6> WorldPrefabs::Loads() { return {}; }
std::array<Prefab, 21> WorldPrefabs::Constructions() { return {}; }

}  // namespace hh
