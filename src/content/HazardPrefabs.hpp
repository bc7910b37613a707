#pragma once
#include <array>

#include "platform/core/Prefab.hpp"

namespace hh {

class WorldArt;

// The constructions that stand in the vehicle's way until the player deals
// with them without lifts: the wall, the drawbridge, the chest and the heavy
// load, and the free templates built from them. Each function builds one
// template index of the level builder's constructions.
struct HazardPrefabs {
  static Prefab Wall(const WorldArt& art);               // constructions[1]
  static Prefab Drawbridge(const WorldArt& art);         // constructions[5]
  static Prefab HeavyLoadOnStand(const WorldArt& art);   // constructions[13]
  static Prefab HeavyLoadInCradle(const WorldArt& art);  // constructions[19]
  static Prefab ExplosivePair(const WorldArt& art);      // constructions[16]
  static Prefab JeepTrapBridge(const WorldArt& art);     // constructions[17]
};

}  // namespace hh
