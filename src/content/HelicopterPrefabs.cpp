#include "HelicopterPrefabs.hpp"

namespace hh {

// Placeholders until the models land.
std::vector<Prefab> HelicopterPrefabs::Models() { return std::vector<Prefab>(12); }
std::vector<Color> HelicopterPrefabs::Palette() { return {}; }
Prefab HelicopterPrefabs::SpecialAbilityButton() { return {}; }

}  // namespace hh
