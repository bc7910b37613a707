#pragma once
#include <array>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Prefab.hpp"

namespace hh {

class ItemsManager;

// The level roots (one per level, from data/levels/), the grass and water
// strips with their goal flags, and the eighty scenery packages.
struct LevelPrefabs {
  // Hands the level builder every template and colour above.
  static void Furnish(ItemsManager& builder);
  static std::vector<Prefab> LevelRoots();
  static Prefab Grass();
  static Prefab GrassFlag();
  static Prefab Water();
  static Prefab WaterFlag();
  static std::vector<Prefab> BackgroundPackages();
  static std::array<Color, 8> GrassColors();
  static Color BlackObstacleColor();
};

}  // namespace hh
