#include "LevelPrefabs.hpp"

namespace hh {

// Placeholders until the level builder lands.
std::vector<Prefab> LevelPrefabs::LevelRoots() { return std::vector<Prefab>(100); }
Prefab LevelPrefabs::Grass() { return {}; }
Prefab LevelPrefabs::GrassFlag() { return {}; }
Prefab LevelPrefabs::Water() { return {}; }
Prefab LevelPrefabs::WaterFlag() { return {}; }
std::vector<Prefab> LevelPrefabs::BackgroundPackages() { return std::vector<Prefab>(80); }
std::array<Color, 8> LevelPrefabs::GrassColors() { return {}; }
Color LevelPrefabs::BlackObstacleColor() { return {}; }

}  // namespace hh
