#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The train levels' own construction.
struct TrainPrefabs {
  // constructions[20]; `coal` is the coal load's template (loads[5]).
  static Prefab CoalTower(const WorldArt& art, const Prefab& coal);
};

}  // namespace hh
